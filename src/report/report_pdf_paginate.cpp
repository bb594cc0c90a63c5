// Pagination: blocks are placed in order; headings travel with what follows them. Only a block
// taller than a page on its own is cut, where its content reads on, so nothing runs off a page.
#include <algorithm>
#include <deque>

#include "report/report_pdf.h"

namespace {

constexpr qreal kSectionGap = 8.503937007874017;  // 3 mm
// An overhang of up to 0.75 points is accepted before a block is moved or cut.
constexpr qreal kOverflowSlack = 0.75;
constexpr qreal kFitMinShare = 0.55;

// The keepWithNext blocks at the end of `page` (never its first block), in order.
ReportPdf::Page takeCarry(ReportPdf::Page& page) {
    ReportPdf::Page carry;
    // The first block stays even if it keeps with the next one, so the page is never emptied here.
    // Inserting at the front restores the reading order, as blocks are taken from the end.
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
        // An override wins outright, even over the minimum gap of a section start.
        const qreal gap = b.gapOverride     ? *b.gapOverride
                          : !b.sectionStart ? b.before
                                            : qMax(b.before, kSectionGap);
        // Neighbouring gaps collapse instead of adding up: 3 after and 6 before give 6. A negative
        // gap is taken off the larger one, so 6 after and -2 before give 4. The first block has no
        // neighbour above, and a negative gap there counts as 0 to keep it on the page.
        b.y = i == 0 ? qMax<qreal>(gap, 0)
                     : bottom + std::max({prevAfter, gap, qreal(0)}) +
                           std::min({prevAfter, gap, qreal(0)});
        bottom = b.y + b.occupied();
        prevAfter = b.after;
    }
}

// The last block's own after gap is not counted, so it cannot cause an overflow.
qreal ReportPdf::_pageBottom(const Page& page) const {
    return page.empty() ? 0 : page.back()->y + page.back()->occupied();
}

std::vector<ReportPdf::Page> ReportPdf::_paginate(std::vector<Blk>& blocks) {
    std::vector<Page> pages(1);
    std::deque<Blk*> pending;
    for (Blk& block : blocks) {
        pending.push_back(&block);
    }
    while (!pending.empty()) {
        Blk& block = *pending.front();
        pending.pop_front();
        // On a page that is still empty the flag has nothing to do; acting on it would leave a
        // blank page.
        if (block.newPage && !pages.back().empty()) {
            pages.emplace_back();
        }
        pages.back().push_back(&block);
        _reflow(pages.back());
        if (block.fit) {
            qreal avail = bodyH_ - block.y;
            // With a body height of 700, a fit block that finds less than 385 left goes to a new
            // page, along with the headings directly before it. There it takes whatever room
            // remains, with no second move.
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
            // A block too tall for any page is cut in the space left here first. If nothing can be
            // split off, it moves to a new page and the cut is tried once more with the larger
            // space.
            const bool oversize = block.height > bodyH_ + kOverflowSlack;
            Blk* rest = oversize ? _continueOnNextPage(block) : nullptr;
            if (!rest) {
                _moveToNewPage(block, pages);
                rest = oversize ? _continueOnNextPage(block) : nullptr;
            }
            if (rest) {
                _reflow(pages.back());
                // The rest goes to the front of the queue so that it is placed before the blocks
                // that follow it.
                pending.push_front(rest);
            }
        }
    }
    return pages;
}

void ReportPdf::_moveToNewPage(Blk& block, std::vector<Page>& pages) const {
    pages.back().pop_back();
    Page carry = takeCarry(pages.back());
    // If the block was alone on its page, that page is used again instead of being left blank.
    if (!pages.back().empty() || !carry.empty()) {
        pages.push_back(std::move(carry));
    }
    pages.back().push_back(&block);
    _reflow(pages.back());
}

Blk* ReportPdf::_continueOnNextPage(Blk& block) {
    auto parts = block.child->split(*mctx_, BoxConstraints::tightWidth(bodyW), bodyH_ - block.y);
    if (!parts) {
        return nullptr;
    }
    // The copy is taken before the head's flags are cleared, so keepWithNext, pinBottom and the
    // after gap carry over to the rest, the part that meets the next block.
    Blk rest = block;
    rest.child = std::move(parts->tail);
    rest.before = 0;
    rest.newPage = true;
    rest.stretch = false;
    rest.sectionStart = false;
    _measureBlock(rest);
    block.child = std::move(parts->head);
    block.keepWithNext = false;
    block.pinBottom = false;
    _measureBlock(block);
    continued_.push_back(std::move(rest));
    return &continued_.back();
}
