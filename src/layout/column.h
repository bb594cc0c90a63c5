#pragma once

#include <vector>

#include "layout/box.h"
#include "layout/cross_align.h"

// Children stacked top to bottom with `spacing` between them. The column is as wide as its
// widest child (or the exact width it is given) and as tall as its children. When its height is
// bounded and it holds flex children (Expanded, spacer()), it fills that height and the flex
// children share what the others leave.
class Column : public Box {
public:
    explicit Column(std::vector<BoxPtr> children, CrossAlign cross = CrossAlign::start,
                    qreal spacing = 0);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // Cuts between children, or inside the first child that does not fit when it can be cut.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    BoxConstraints childConstraints(const BoxConstraints& constraints) const;

    std::vector<BoxPtr> children_;
    CrossAlign cross_;
    qreal spacing_;
};
