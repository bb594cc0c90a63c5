// Filling out pages: spare space goes to the gaps above sections, the sign-off sinks to the foot.
#include "report/report_composer.h"

namespace {

constexpr qreal kMaxStretchGap = 33.75;
constexpr qreal kMinChange = 3;
constexpr qreal kMaxKeep = 25.5;

}  // namespace

// Works page by page on finished pagination: blocks change their position here, not their page.
// Old overrides are cleared first so that the spare space is measured with the natural gaps.
void ReportComposer::breathe(std::vector<Page>& pages) {
    for (Page& page : pages) {
        for (ReportBlock* b : page) {
            b->gapOverride.reset();
        }
        reflow(page);
        std::vector<ReportBlock*> stretchPoints;
        for (size_t i = 1; i < page.size(); ++i) {
            if (page[i]->sectionStart || page[i]->stretch) {
                stretchPoints.push_back(page[i]);
            }
        }
        ReportBlock* pinned = page.size() >= 2 && page.back()->pinBottom ? page.back() : nullptr;
        if (!stretchPoints.empty()) {
            // Half of the spare space is shared equally: 100 free and two stretch points give 25
            // each, while a single point would get 50 and is capped at 33.75.
            const qreal g =
                qMin((bodyHeight_ - pageBottom(page)) * 0.5 / stretchPoints.size(), kMaxStretchGap);
            if (g > kMinChange) {
                for (ReportBlock* b : stretchPoints) {
                    b->gapOverride = g;
                }
                reflow(page);
            }
        }
        // With 80 free, a quarter (20) stays below the block and it sinks by 60. This sets `y`
        // directly, so a later reflow would undo it.
        if (pinned) {
            const qreal free = bodyHeight_ - pageBottom(page);
            const qreal keep = qMin(free * 0.25, kMaxKeep);
            if (free - keep > kMinChange) {
                pinned->y += free - keep;
            }
        }
        // Stretching and sinking change `y`, so the room down to the foot is measured again.
        for (ReportBlock* b : page) {
            if (b->fit) {
                fitBlock(*b, bodyHeight_ - b->y);
            }
        }
    }
}
