#pragma once

#include "layout/box.h"

// Prints a block shrunk to fit: the child laid out exactly `layoutW` wide and drawn under a
// uniform `scale`; the box reports `outerW` as its width and (child height x scale) as height.
class ScaledBlock : public Box {
public:
    ScaledBlock(BoxPtr child, qreal layoutW, qreal scale, qreal outerW);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // The frame of an already laid-out child under `scale`, reported `outerW` wide.
    static FramePtr wrap(FramePtr child, qreal scale, qreal outerW);

private:
    BoxPtr child_;
    qreal layoutW_;
    qreal scale_;
    qreal outerW_;
};
