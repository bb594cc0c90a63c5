/*
 * Measures children without flex first, shares the remaining width among the flex children, then
 * places all of them from left to right at their cross offset. Splitting repeats that width
 * arithmetic through childConstraints, because a child has to be measured and cut under the
 * constraints layout gives it; a change to the sharing in one must be made in the other. Both
 * parts of a split are rows with the same alignment and spacing, so they can be laid out and split
 * again.
 */
#include "layout/row.h"

#include "layout/expanded.h"
#include "layout/sized_box.h"

Row::Row(std::vector<BoxPtr> children, CrossAlign cross, qreal spacing)
    : children_(std::move(children)), cross_(cross), spacing_(spacing) {}

namespace {

// In a row 50 high, a child 20 high starts at 30 for end, at 15 for center and at 0 otherwise;
// stretched children take the default too.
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
    const bool flexible = constraints.boundedW();
    int totalFlex = 0;
    // The count is converted before the subtraction, so an empty row gets no gaps instead of an
    // unsigned wraparound.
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
    // With maxW 110, spacing 10, one fixed child 30 wide and flex factors 1 and 2, fixedW is 50
    // and the free 60 is shared as 20 and 40.
    const qreal free = qMax<qreal>(0, constraints.maxW - fixedW);
    for (size_t i = 0; i < children_.size(); ++i) {
        // Only flex children under a bounded width still lack a frame here, so totalFlex is above
        // zero.
        if (!frames[i]) {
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
            // The width stays pinned to the first pass, so a flex child keeps its share.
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

std::vector<BoxConstraints> Row::childConstraints(LayoutContext& ctx,
                                                  const BoxConstraints& constraints) const {
    const BoxConstraints fixedBase{0, BoxConstraints::kUnbounded, 0, constraints.maxH};
    const bool flexible = constraints.boundedW();
    int totalFlex = 0;
    qreal fixedW = spacing_ * qMax<qreal>(0, qreal(children_.size()) - 1);
    std::vector<BoxConstraints> each(children_.size(), fixedBase);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (flexible && children_[i]->flex() > 0) {
            totalFlex += children_[i]->flex();
        } else {
            fixedW += children_[i]->layout(ctx, fixedBase)->width();
        }
    }
    const qreal free = qMax<qreal>(0, constraints.maxW - fixedW);
    for (size_t i = 0; i < children_.size(); ++i) {
        if (flexible && children_[i]->flex() > 0) {
            const qreal w = free * children_[i]->flex() / totalFlex;
            each[i] = {w, w, 0, constraints.maxH};
        }
    }
    return each;
}

std::optional<BoxSplit> Row::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                   qreal maxHeight) const {
    // childConstraints mirrors the first pass only, not the second one that stretches, so a
    // stretched row is not cut.
    if (cross_ == CrossAlign::stretch || constraints.boundedH()) {
        return std::nullopt;
    }
    const std::vector<BoxConstraints> each = childConstraints(ctx, constraints);
    std::vector<BoxPtr> head;
    std::vector<BoxPtr> tail;
    bool cut = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        const BoxPtr& child = children_[i];
        const FramePtr frame = child->layout(ctx, each[i]);
        if (frame->height() <= maxHeight) {
            head.push_back(child);
            // The placeholder has no height but keeps the width, or the same flex factor, so the
            // columns after it stay where they were in the head.
            const BoxPtr empty = std::make_shared<SizedBox>(frame->width(), 0.0);
            tail.push_back(child->flex() > 0 ? std::make_shared<Expanded>(empty, child->flex())
                                             : empty);
            continue;
        }
        auto parts = child->split(ctx, each[i], maxHeight);
        // One child that cannot be cut keeps the whole row together; the parts gathered so far are
        // dropped.
        if (!parts) {
            return std::nullopt;
        }
        head.push_back(std::move(parts->head));
        tail.push_back(std::move(parts->tail));
        cut = true;
    }
    if (!cut) {
        return std::nullopt;
    }
    return BoxSplit{std::make_shared<Row>(std::move(head), cross_, spacing_),
                    std::make_shared<Row>(std::move(tail), cross_, spacing_)};
}
