#pragma once

#include <vector>

#include "layout/box.h"
#include "layout/cross_align.h"

// A list in two columns of equal width: the first half of the items (one more when odd) in the
// column at the reading start, the rest beside it. A list too long for one page continues on
// the next with the items that follow, again in two columns.
class TwoColumnList : public Box {
public:
    TwoColumnList(std::vector<BoxPtr> items, qreal columnW, qreal columnGap, qreal rowGap,
                  CrossAlign cross, bool rightToLeft);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // Cuts between items: the head holds as many leading items as fit.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    BoxPtr columns() const;
    BoxPtr column(std::vector<BoxPtr> items) const;
    std::shared_ptr<TwoColumnList> withItems(std::vector<BoxPtr> items) const;
    // The number of leading items whose two columns fit in `maxHeight`.
    std::size_t fittingCount(LayoutContext& ctx, qreal maxHeight) const;

    std::vector<BoxPtr> items_;
    qreal columnW_;
    qreal columnGap_;
    qreal rowGap_;
    CrossAlign cross_;
    bool rightToLeft_;
};
