/*
 * Sizes the stack from its unpositioned children in a first pass, then lays out the positioned
 * ones against the finished frame, since their offsets need its final width and height.
 */
#include "layout/stack_box.h"

StackBox::StackBox(std::vector<StackChild> children) : children_(std::move(children)) {}

FramePtr StackBox::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    std::vector<FramePtr> frames(children_.size());
    QSizeF size(0, 0);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i].positioned()) {
            frames[i] = children_[i].box->layout(ctx, constraints.loosened());
            size = size.expandedTo(frames[i]->size());
        }
    }
    auto frame = std::make_shared<Frame>(constraints.constrain(size));
    const qreal W = frame->width();
    const qreal H = frame->height();
    // Unpositioned children are placed in this pass too, so that painting follows list order
    // across both kinds.
    for (size_t i = 0; i < children_.size(); ++i) {
        const StackChild& c = children_[i];
        if (c.positioned()) {
            BoxConstraints bc;
            // In a stack 200 wide, left 10 and right 30 give a width of 160; offsets that exceed
            // the stack give 0.
            if (c.left && c.right) {
                bc.minW = bc.maxW = qMax<qreal>(0, W - *c.left - *c.right);
            }
            if (c.top && c.bottom) {
                bc.minH = bc.maxH = qMax<qreal>(0, H - *c.top - *c.bottom);
            }
            frames[i] = c.box->layout(ctx, bc);
        }
        const FramePtr& f = frames[i];
        // The left offset decides when both are set; with neither, the child sits at 0.
        const qreal x = c.left ? *c.left : c.right ? W - *c.right - f->width() : 0;
        const qreal y = c.top ? *c.top : c.bottom ? H - *c.bottom - f->height() : 0;
        frame->place(QPointF(x, y), f);
    }
    return frame;
}
