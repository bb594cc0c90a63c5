#pragma once

#include <QByteArray>

#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"

// Composes the report in `lang` and returns the PDF bytes, for export and for files. Reads only
// its arguments; safe to run on any thread, also while other compositions run. Errors
// (AppError) reach the caller.
QByteArray buildReportPdf(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang);
