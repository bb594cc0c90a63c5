/*
 * Lays the child out at its own width, whatever width is offered, and wraps the result in a frame
 * that scales it when drawn; the offered constraints touch only the reported size.
 */
#include "layout/scaled_block.h"

ScaledBlock::ScaledBlock(BoxPtr child, qreal layoutW, qreal scale, qreal outerW)
    : child_(std::move(child)), layoutW_(layoutW), scale_(scale), outerW_(outerW) {}

FramePtr ScaledBlock::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    FramePtr frame =
        wrap(child_->layout(ctx, BoxConstraints::tightWidth(layoutW_)), scale_, outerW_);
    if (frame->size() == constraints.constrain(frame->size())) {
        return frame;
    }
    // The new size goes onto a copy; the child's scale stays as it was.
    auto constrained = std::make_shared<Frame>(*frame);
    constrained->setSize(constraints.constrain(frame->size()));
    return constrained;
}

FramePtr ScaledBlock::wrap(FramePtr child, qreal scale, qreal outerW) {
    // A child 300 high at scale 0.5 reports 150.
    auto frame = std::make_shared<Frame>(QSizeF(outerW, child->height() * scale));
    frame->add(GroupItem{std::move(child), QTransform::fromScale(scale, scale)});
    return frame;
}
