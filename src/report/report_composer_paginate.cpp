// Pagination: blocks are placed in order; headings travel with what follows them. Only a block
// taller than a page on its own is cut, where its content reads on, so nothing runs off a page.
#include <algorithm>
#include <deque>

#include "layout/millimetres.h"
#include "report/report_composer.h"

namespace {

constexpr qreal kSectionGap = mm(3);
constexpr qreal kOverflowSlack = 0.75;
// A fit block stays on a started page only if at least 55 % of the body height is left for it;
// otherwise it moves on.
constexpr qreal kFitMinShare = 0.55;

// The keepWithNext blocks at the end of `page` (never its first block), in order.
ReportComposer::Page takeCarry(ReportComposer::Page& page) {
    ReportComposer::Page carry;
    // Stopping at one block keeps a page made up entirely of such blocks from being emptied.
    while (page.size() >= 2 && page.back()->keepWithNext) {
        carry.insert(carry.begin(), page.back());
        page.pop_back();
    }
    return carry;
}

}  // namespace

// Recomputes every `y` on the page from the gaps and heights, so it has to run again after a block
// is added, removed or replaced by its first part.
void ReportComposer::reflow(Page& page) const {
    qreal bottom = 0;
    qreal prevAfter = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        ReportBlock& b = *page[i];
        const qreal gap = b.gapOverride     ? *b.gapOverride
                          : !b.sectionStart ? b.before
                                            : qMax(b.before, kSectionGap);
        // Adjoining spaces collapse instead of adding up: 6 after and 10 before give 10, 6 and -4
        // give 2, -2 and -4 give -4. The first block has nothing above it, so a negative gap
        // becomes 0 there.
        b.y = i == 0 ? qMax<qreal>(gap, 0)
                     : bottom + std::max({prevAfter, gap, qreal(0)}) +
                           std::min({prevAfter, gap, qreal(0)});
        bottom = b.y + b.occupied();
        prevAfter = b.after;
    }
}

qreal ReportComposer::pageBottom(const Page& page) const {
    return page.empty() ? 0 : page.back()->y + page.back()->occupied();
}

std::vector<ReportComposer::Page> ReportComposer::paginate(std::vector<ReportBlock>& blocks) {
    std::vector<Page> pages(1);
    std::deque<ReportBlock*> pending;
    for (ReportBlock& block : blocks) {
        pending.push_back(&block);
    }
    while (!pending.empty()) {
        ReportBlock& block = *pending.front();
        pending.pop_front();
        if (block.newPage && !pages.back().empty()) {
            pages.emplace_back();
        }
        // The block is placed on trial; its `y` and the page bottom then decide whether it stays,
        // moves or is cut.
        pages.back().push_back(&block);
        reflow(pages.back());
        if (block.fit) {
            qreal avail = bodyHeight_ - block.y;
            if (avail < kFitMinShare * bodyHeight_) {
                pages.back().pop_back();
                Page next = takeCarry(pages.back());
                next.push_back(&block);
                pages.push_back(std::move(next));
                reflow(pages.back());
                avail = bodyHeight_ - block.y;
            }
            fitBlock(block, avail);
            reflow(pages.back());
        } else if (pageBottom(pages.back()) > bodyHeight_ + kOverflowSlack) {
            // An oversize block is first cut where it stands. If that fails it moves to a new page
            // and is tried again there; any other overflowing block is just moved.
            const bool oversize = block.height > bodyHeight_ + kOverflowSlack;
            ReportBlock* rest = oversize ? continueOnNextPage(block) : nullptr;
            if (!rest) {
                moveToNewPage(block, pages);
                rest = oversize ? continueOnNextPage(block) : nullptr;
            }
            if (rest) {
                reflow(pages.back());
                // The remainder goes to the front of the queue to keep the reading order, and is
                // cut again if it is still too tall.
                pending.push_front(rest);
            }
        }
    }
    return pages;
}

void ReportComposer::moveToNewPage(ReportBlock& block, std::vector<Page>& pages) const {
    pages.back().pop_back();
    Page carry = takeCarry(pages.back());
    // If the block was alone, its page is now empty and is used again instead of being left blank.
    if (!pages.back().empty() || !carry.empty()) {
        pages.push_back(std::move(carry));
    }
    pages.back().push_back(&block);
    reflow(pages.back());
}

ReportBlock* ReportComposer::continueOnNextPage(ReportBlock& block) {
    auto parts = block.child->split(*layoutContext_, BoxConstraints::tightWidth(bodyWidth),
                                    bodyHeight_ - block.y);
    if (!parts) {
        return nullptr;
    }
    // The copy carries `after`, `keepWithNext` and `pinBottom` over to the tail, which is now the
    // part that meets the next block; the last two are then cleared on the head.
    ReportBlock rest = block;
    rest.child = std::move(parts->tail);
    rest.before = 0;
    rest.newPage = true;
    rest.stretch = false;
    rest.sectionStart = false;
    measureBlock(rest);
    block.child = std::move(parts->head);
    block.keepWithNext = false;
    block.pinBottom = false;
    measureBlock(block);
    continued_.push_back(std::move(rest));
    return &continued_.back();
}
