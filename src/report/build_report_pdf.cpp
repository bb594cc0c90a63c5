#include "report/build_report_pdf.h"

#include "report/report_composer.h"
#include "report/report_sections.h"

QByteArray buildReportPdf(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang,
                          std::optional<double> previewDpi) {
    ReportComposer composer(assets, state, lang);
    return composer.build(&buildReportBlocks, previewDpi);
}
