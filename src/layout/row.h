#pragma once

#include <vector>

#include "layout/box.h"
#include "layout/cross_align.h"

// Children side by side from left to right with `spacing` between them. Children without flex
// take their own width (laid out with unbounded width); flex children (Expanded) share the width
// that is left. With a bounded width the row is that wide, else as wide as its children; it is as
// tall as its tallest child. For a mirrored row, pass the children in reverse order.
class Row : public Box {
public:
    explicit Row(std::vector<BoxPtr> children, CrossAlign cross = CrossAlign::start,
                 qreal spacing = 0);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // Cuts every child taller than `maxHeight` at that height; the children that fit go whole
    // into the head and leave an empty place of their width in the tail.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    // The constraints each child is laid out under, as layout() gives them.
    std::vector<BoxConstraints> childConstraints(LayoutContext& ctx,
                                                 const BoxConstraints& constraints) const;

    std::vector<BoxPtr> children_;
    CrossAlign cross_;
    qreal spacing_;
};
