// Pagination: blocks are placed in order, never split; headings travel with what follows them.
#include <algorithm>

#include "pdf/report_pdf.h"

namespace {

constexpr qreal kSectionGap = 8.503937007874017;  // 3 mm
// How far a page may run past bodyH_ before its last block moves on.
constexpr qreal kOverflowSlack = 0.75;
// A fit block left with less than this share of bodyH_ starts a new page.
constexpr qreal kFitMinShare = 0.55;

// The keepWithNext blocks at the end of `page` (never its first block), in order.
ReportPdf::Page takeCarry(ReportPdf::Page& page) {
    ReportPdf::Page carry;
    // Keeping the first block means that a page made only of keepWithNext blocks is not emptied.
    while (page.size() >= 2 && page.back()->keepWithNext) {
        carry.insert(carry.begin(), page.back());
        page.pop_back();
    }
    return carry;
}

}  // namespace

void ReportPdf::_reflow(Page& page) const {
    qreal bottom = 0;
    qreal prevAfter = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        Blk& b = *page[i];
        const qreal gap = b.gapOverride     ? *b.gapOverride
                          : !b.sectionStart ? b.before
                                            : qMax(b.before, kSectionGap);
        // Margins collapse: the larger positive one counts and a negative one is taken off, so 6
        // and 10 give 10, while 10 and -4 give 6. The first block's negative gap becomes 0.
        b.y = i == 0 ? qMax<qreal>(gap, 0)
                     : bottom + std::max({prevAfter, gap, qreal(0)}) +
                           std::min({prevAfter, gap, qreal(0)});
        bottom = b.y + b.occupied();
        prevAfter = b.after;
    }
}

qreal ReportPdf::_pageBottom(const Page& page) const {
    return page.empty() ? 0 : page.back()->y + page.back()->occupied();
}

// The pages point into `blocks`, which must not be resized or moved while they are in use.
std::vector<ReportPdf::Page> ReportPdf::_paginate(std::vector<Blk>& blocks) {
    std::vector<Page> pages(1);
    for (Blk& block : blocks) {
        if (block.newPage && !pages.back().empty()) {
            pages.emplace_back();
        }
        pages.back().push_back(&block);
        _reflow(pages.back());
        if (block.fit) {
            qreal avail = bodyH_ - block.y;
            if (avail < kFitMinShare * bodyH_) {
                pages.back().pop_back();
                Page next = takeCarry(pages.back());
                next.push_back(&block);
                pages.push_back(std::move(next));
                _reflow(pages.back());
                avail = bodyH_ - block.y;
            }
            _fitBlock(block, avail);
            _reflow(pages.back());
        } else if (_pageBottom(pages.back()) > bodyH_ + kOverflowSlack) {
            pages.back().pop_back();
            Page carry = takeCarry(pages.back());
            // A block too tall even alone leaves both empty; it then stays on this page,
            // overflowing, instead of leaving a blank one behind.
            if (!pages.back().empty() || !carry.empty()) {
                pages.push_back(std::move(carry));
            }
            pages.back().push_back(&block);
            _reflow(pages.back());
        }
    }
    return pages;
}
