/*
 * Lays children out side by side in two passes: fixed ones first at their own width, then flexible
 * ones in shares of what is left. Stretching adds a pass, and the resulting frames are placed left
 * to right with spacing between them.
 */
#include "pdf/row.h"

Row::Row(std::vector<BoxPtr> children, CrossAlign cross, qreal spacing)
    : children_(std::move(children)), cross_(cross), spacing_(spacing) {}

namespace {

qreal crossOffset(CrossAlign cross, qreal space, qreal size) {
    switch (cross) {
        case CrossAlign::end:
            return space - size;
        case CrossAlign::center:
            return (space - size) / 2;
        default:
            return 0;
    }
}

}  // namespace

FramePtr Row::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    const BoxConstraints fixedBase{0, BoxConstraints::kUnbounded, 0, constraints.maxH};
    // Without a width limit there is nothing to share, so flexible children are measured like
    // fixed ones.
    const bool flexible = constraints.boundedW();
    int totalFlex = 0;
    qreal fixedW = spacing_ * qMax<qreal>(0, qreal(children_.size()) - 1);
    std::vector<FramePtr> frames(children_.size());
    for (size_t i = 0; i < children_.size(); ++i) {
        if (flexible && children_[i]->flex() > 0) {
            totalFlex += children_[i]->flex();
            continue;
        }
        frames[i] = children_[i]->layout(ctx, fixedBase);
        fixedW += frames[i]->width();
    }
    const qreal free = qMax<qreal>(0, constraints.maxW - fixedW);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!frames[i]) {
            // Only flexible children still have no frame, so totalFlex is above 0. With maxW 200,
            // spacing 10, a fixed child of 40 and flexes 1 and 3, free is 140 and the widths are
            // 35 and 105.
            const qreal w = free * children_[i]->flex() / totalFlex;
            frames[i] = children_[i]->layout(ctx, {w, w, 0, constraints.maxH});
        }
    }
    qreal height = 0;
    for (const FramePtr& f : frames) {
        height = qMax(height, f->height());
    }
    if (cross_ == CrossAlign::stretch) {
        // Every child again, exactly as tall as the tallest.
        for (size_t i = 0; i < children_.size(); ++i) {
            // The width is pinned to the earlier result, so only the height changes.
            const qreal w = frames[i]->width();
            frames[i] = children_[i]->layout(ctx, {w, w, height, height});
        }
    }
    qreal width = 0;
    for (const FramePtr& f : frames) {
        width += f->width();
    }
    width += spacing_ * qMax<qreal>(0, qreal(frames.size()) - 1);
    if (totalFlex > 0) {
        width = constraints.maxW;
    }
    auto frame = std::make_shared<Frame>(constraints.constrain(QSizeF(width, height)));
    qreal x = 0;
    for (const FramePtr& child : frames) {
        frame->place(QPointF(x, crossOffset(cross_, frame->height(), child->height())), child);
        x += child->width() + spacing_;
    }
    return frame;
}
