/*
 * Starts the picture decoding and then has a ReportComposer lay out the blocks that
 * buildReportBlocks supplies.
 */
#include "report/compose_report.h"

#include "report/report_composer.h"
#include "report/report_sections.h"

void decodePicturesAhead(const ReportState& state) {
    QStringList urls;
    for (const MapSlot& map : state.maps) {
        // Slots without a picture add no URL.
        if (map.image) {
            urls.append(map.image->url);
        }
    }
    if (state.signature) {
        urls.append(state.signature->url);
    }
    PdfImage::decodeAhead(urls);
}

ComposedReport composeReport(const PdfAssetsPtr& assets, const ReportState& state, ReportLang lang,
                             std::shared_ptr<TextLayoutCache> textCache) {
    // Comes before composing so that the workers can decode while the text is being laid out.
    decodePicturesAhead(state);
    ReportComposer composer(assets, state, lang, std::move(textCache));
    return composer.compose(&buildReportBlocks);
}
