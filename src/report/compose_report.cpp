#include "report/compose_report.h"

#include "report/report_composer.h"
#include "report/report_sections.h"

ComposedReport composeReport(const PdfAssetsPtr& assets, const ReportState& state,
                             ReportLang lang) {
    ReportComposer composer(assets, state, lang);
    return composer.compose(&buildReportBlocks);
}
