/*
 * Lays the child out first, then places it inside the larger frame by a share of the leftover
 * space.
 */
#include "layout/align_box.h"

AlignBox::AlignBox(Qt::Alignment alignment, BoxPtr child)
    : alignment_(alignment), child_(std::move(child)) {}

FramePtr AlignBox::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    // The minima are dropped so that the child keeps its own size; a tight width would stretch it
    // and leave nothing to align.
    const FramePtr child = child_->layout(ctx, constraints.loosened());
    const QSizeF size(constraints.boundedW() ? constraints.maxW : child->width(),
                      constraints.boundedH() ? constraints.maxH : child->height());
    auto frame = std::make_shared<Frame>(constraints.constrain(size));
    const qreal dx = frame->width() - child->width();
    const qreal dy = frame->height() - child->height();
    // Without a matching flag the offset is 0: a child 40 wide in a frame 100 wide sits at 0, 30
    // or 60.
    const qreal x = alignment_ & Qt::AlignRight ? dx : alignment_ & Qt::AlignHCenter ? dx / 2 : 0;
    const qreal y = alignment_ & Qt::AlignBottom ? dy : alignment_ & Qt::AlignVCenter ? dy / 2 : 0;
    frame->place(QPointF(x, y), child);
    return frame;
}
