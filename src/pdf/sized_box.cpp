/*
 * Gives a child, or empty space, a fixed size on either axis; an axis without a size is left to
 * the child. The gap helpers are boxes of this kind without a child.
 */
#include "pdf/sized_box.h"

SizedBox::SizedBox(std::optional<qreal> width, std::optional<qreal> height, BoxPtr child)
    : width_(width), height_(height), child_(std::move(child)) {}

FramePtr SizedBox::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    BoxConstraints inner = constraints;
    if (width_) {
        inner.minW = inner.maxW = constraints.constrainW(*width_);
    }
    if (height_) {
        inner.minH = inner.maxH = constraints.constrainH(*height_);
    }
    const FramePtr child = child_ ? child_->layout(ctx, inner) : nullptr;
    // An axis without a size takes the child's extent, or the minimum when there is no child.
    const QSizeF size(width_ ? inner.minW : (child ? child->width() : inner.minW),
                      height_ ? inner.minH : (child ? child->height() : inner.minH));
    auto frame = std::make_shared<Frame>(constraints.constrain(size));
    if (child) {
        frame->place(QPointF(0, 0), child);
    }
    return frame;
}

BoxPtr vgap(qreal h) {
    return std::make_shared<SizedBox>(std::nullopt, h);
}

BoxPtr hgap(qreal w) {
    return std::make_shared<SizedBox>(w, std::nullopt);
}
