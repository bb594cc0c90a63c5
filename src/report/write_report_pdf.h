#pragma once

#include <QByteArray>

#include "report/composed_report.h"

// Writes the composed pages as an A4 PDF with its text layer, images in full and document
// information.
QByteArray writeReportPdf(const ComposedReport& report);
