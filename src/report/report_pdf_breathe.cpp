// Filling out pages: spare space goes to the gaps above sections, the sign-off sinks to the foot.
#include "report/report_pdf.h"

namespace {

constexpr qreal kMaxStretchGap = 33.75;
constexpr qreal kMinChange = 3;
constexpr qreal kMaxKeep = 25.5;

}  // namespace

void ReportPdf::_breathe(std::vector<Page>& pages) {
    for (Page& page : pages) {
        for (Blk* b : page) {
            // Stretched gaps are dropped first, so that the spare height is measured with the
            // blocks' own gaps.
            b->gapOverride.reset();
        }
        _reflow(page);
        std::vector<Blk*> stretchPoints;
        for (size_t i = 1; i < page.size(); ++i) {
            if (page[i]->sectionStart || page[i]->stretch) {
                stretchPoints.push_back(page[i]);
            }
        }
        Blk* pinned = page.size() >= 2 && page.back()->pinBottom ? page.back() : nullptr;
        if (!stretchPoints.empty()) {
            // Half the spare height is shared out: 100 points free and two stretch points give 25
            // each, and the cap takes hold above 135. The result replaces a block's own gap in
            // _reflow; it is not added to it.
            const qreal g =
                qMin((bodyH_ - _pageBottom(page)) * 0.5 / stretchPoints.size(), kMaxStretchGap);
            if (g > kMinChange) {
                for (Blk* b : stretchPoints) {
                    b->gapOverride = g;
                }
                _reflow(page);
            }
        }
        // With 40 points free the block sinks by 30 and keeps 10 below it. Its y is moved
        // directly, so a later _reflow would undo this.
        if (pinned) {
            const qreal free = bodyH_ - _pageBottom(page);
            const qreal keep = qMin(free * 0.25, kMaxKeep);
            if (free - keep > kMinChange) {
                pinned->y += free - keep;
            }
        }
        // Done last, because the steps above may have changed y and with it the room below a fit
        // block's top.
        for (Blk* b : page) {
            if (b->fit) {
                _fitBlock(*b, bodyH_ - b->y);
            }
        }
    }
}
