#include "report/build_report_pdf.h"

#include "report/report_pdf.h"
#include "report/report_sections.h"

QByteArray buildReportPdf(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang,
                          std::optional<double> previewDpi) {
    ReportPdf pdf(assets, state, lang);
    return pdf.build(&buildReportBlocks, previewDpi);
}
