#pragma once

#include <QString>

#include "models/report_state.h"

// A report file read by ReportFiles::openReportFiles.
struct OpenedReport {
    // The file's name, the last component of its path.
    QString fileName;
    ReportState state;
};
