#pragma once

#include "models/report_lang.h"
#include "models/report_state.h"
#include "pdf/pdf_assets.h"
#include "report/composed_report.h"

// Lays the report out in `lang` as pages. Reads only its arguments; safe to run on any thread,
// also while other compositions run. Errors (AppError) reach the caller.
ComposedReport composeReport(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang);
