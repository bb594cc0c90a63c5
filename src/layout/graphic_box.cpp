/*
 * Settles a size from the constraints and runs the draw function on a short-lived canvas that
 * records into the new frame.
 */
#include "layout/graphic_box.h"

GraphicBox::GraphicBox(std::optional<QSizeF> size, Draw draw)
    : size_(size), draw_(std::move(draw)) {}

FramePtr GraphicBox::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    // Without a fixed size, an unbounded side becomes 0.
    const QSizeF size = size_ ? constraints.constrain(*size_)
                              : QSizeF(constraints.boundedW() ? constraints.maxW : 0,
                                       constraints.boundedH() ? constraints.maxH : 0);
    auto frame = std::make_shared<Frame>(size);
    GraphicCanvas canvas(ctx, size, *frame);
    draw_(canvas);
    return frame;
}
