/*
 * Turns each set dimension into a tight constraint for the child and lets each unset one follow
 * the child. Splitting is left to the child, with the same inner width as in layout, and each half
 * is wrapped in a box of that width setting.
 */
#include "layout/sized_box.h"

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
    // A set dimension has equal minimum and maximum by now, so the minimum is the final size; an
    // unset one without a child falls back to the incoming minimum.
    const QSizeF size(width_ ? inner.minW : (child ? child->width() : inner.minW),
                      height_ ? inner.minH : (child ? child->height() : inner.minH));
    auto frame = std::make_shared<Frame>(constraints.constrain(size));
    if (child) {
        frame->place(QPointF(0, 0), child);
    }
    return frame;
}

std::optional<BoxSplit> SizedBox::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                        qreal maxHeight) const {
    if (!child_ || height_) {
        return std::nullopt;
    }
    BoxConstraints inner = constraints;
    if (width_) {
        inner.minW = inner.maxW = constraints.constrainW(*width_);
    }
    auto parts = child_->split(ctx, inner, maxHeight);
    if (!parts) {
        return std::nullopt;
    }
    // The height stays unset, so each part is as high as its own piece of the child.
    return BoxSplit{std::make_shared<SizedBox>(width_, std::nullopt, std::move(parts->head)),
                    std::make_shared<SizedBox>(width_, std::nullopt, std::move(parts->tail))};
}

BoxPtr vgap(qreal h) {
    return std::make_shared<SizedBox>(std::nullopt, h);
}

BoxPtr hgap(qreal w) {
    return std::make_shared<SizedBox>(w, std::nullopt);
}
