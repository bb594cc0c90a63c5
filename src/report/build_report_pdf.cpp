/*
 * Chains the two stages of an export, layout and then writing, and keeps no state.
 */
#include "report/build_report_pdf.h"

#include "report/compose_report.h"
#include "report/write_report_pdf.h"

QByteArray buildReportPdf(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang) {
    return writeReportPdf(composeReport(assets, state, lang));
}
