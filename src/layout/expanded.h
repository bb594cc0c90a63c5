#pragma once

#include "layout/box.h"

// A child of a Row or Column that takes a share of the free main-axis space (`flex` against the
// other flex children) and is laid out exactly that long.
class Expanded : public Box {
public:
    explicit Expanded(BoxPtr child, int flex = 1);

    int flex() const override { return flex_; }
    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // Cut where the child is; both parts keep the share.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    BoxPtr child_;
    int flex_;
};

// An empty Expanded: a flexible space that takes up what its Row or Column leaves.
BoxPtr spacer();
