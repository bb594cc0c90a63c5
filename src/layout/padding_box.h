#pragma once

#include "layout/box.h"
#include "layout/edge_insets.h"

// Empty space around a child.
class PaddingBox : public Box {
public:
    PaddingBox(EdgeInsets padding, BoxPtr child);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // Cut where the child is; both parts keep the padding.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    EdgeInsets padding_;
    BoxPtr child_;
};
