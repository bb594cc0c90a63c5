/*
 * Runs one composition from start to end. The footer comes first because the body height follows
 * from it, and pages must be final before `laidOutPages` reads them. `blocks` has to outlive
 * `pages`, which only point into it.
 */
#include "report/report_composer.h"

#include <stdexcept>

ReportComposer::ReportComposer(PdfAssetsPtr assets, const ReportState& state, ReportLang lang,
                               std::shared_ptr<TextLayoutCache> textCache)
    : ReportContext(std::move(assets), state, lang, std::move(textCache)) {}

ReportComposer::~ReportComposer() = default;

ComposedReport ReportComposer::compose(const BlockBuilder& buildBlocks) {
    if (built_) {
        throw std::logic_error("a ReportComposer composes one report");
    }
    built_ = true;
    measureFooter();
    std::vector<ReportBlock> blocks = buildBlocks(*this);
    measureBlocks(blocks);
    std::vector<Page> pages = paginate(blocks);
    breathe(pages);
    ComposedReport report = laidOutPages(pages);
    layoutContext_->compositionEnded();
    return report;
}
