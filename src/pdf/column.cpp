/*
 * Stacks children from top to bottom in two passes. The first lays out those of their own size and
 * adds up their heights; the second shares what is left among the flexible ones, which needs a
 * bounded height. Only then is the width known, so placing comes last.
 */
#include "pdf/column.h"

Column::Column(std::vector<BoxPtr> children, CrossAlign cross, qreal spacing)
    : children_(std::move(children)), cross_(cross), spacing_(spacing) {}

FramePtr Column::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    // Without a bounded width there is no edge to stretch to, so children keep their own width.
    const bool stretch = cross_ == CrossAlign::stretch && constraints.boundedW();
    const BoxConstraints childBase = stretch ? BoxConstraints::tightWidth(constraints.maxW)
                                             : BoxConstraints::loose(constraints.maxW);
    int totalFlex = 0;
    qreal fixedH = spacing_ * qMax<qreal>(0, qreal(children_.size()) - 1);
    std::vector<FramePtr> frames(children_.size());
    const bool flexible = constraints.boundedH();
    for (size_t i = 0; i < children_.size(); ++i) {
        if (flexible && children_[i]->flex() > 0) {
            totalFlex += children_[i]->flex();
            // The frame stays null, which marks the child for the second pass.
            continue;
        }
        frames[i] = children_[i]->layout(ctx, childBase);
        fixedH += frames[i]->height();
    }
    const qreal free = qMax<qreal>(0, constraints.maxH - fixedH);
    qreal width = 0;
    qreal height = fixedH;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!frames[i]) {
            // With maxH 100, fixedH 40 and flex values 1 and 2, the children get 20 and 40.
            const qreal h = free * children_[i]->flex() / totalFlex;
            BoxConstraints c = childBase;
            c.minH = c.maxH = h;
            frames[i] = children_[i]->layout(ctx, c);
            height += frames[i]->height();
        }
        width = qMax(width, frames[i]->width());
    }
    auto frame = std::make_shared<Frame>(constraints.constrain(QSizeF(width, height)));
    qreal y = 0;
    for (const FramePtr& child : frames) {
        qreal x = 0;
        // Measured against the constrained width, which may exceed the widest child.
        if (cross_ == CrossAlign::end) {
            x = frame->width() - child->width();
        } else if (cross_ == CrossAlign::center) {
            x = (frame->width() - child->width()) / 2;
        }
        frame->place(QPointF(x, y), child);
        y += child->height() + spacing_;
    }
    return frame;
}
