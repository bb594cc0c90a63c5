/*
 * Stacks children in two passes: those of their own size are laid out first, then the flexible
 * ones divide the height that is left, and the finished frames are placed from the top down.
 * Splitting lays the children out again under the same width rule to find the first one that
 * passes the height limit, then builds two new columns around that point.
 */
#include "layout/column.h"

Column::Column(std::vector<BoxPtr> children, CrossAlign cross, qreal spacing)
    : children_(std::move(children)), cross_(cross), spacing_(spacing) {}

BoxConstraints Column::childConstraints(const BoxConstraints& constraints) const {
    // Stretching needs a bounded width, as a child cannot be made exactly infinitely wide.
    const bool stretch = cross_ == CrossAlign::stretch && constraints.boundedW();
    return stretch ? BoxConstraints::tightWidth(constraints.maxW)
                   : BoxConstraints::loose(constraints.maxW);
}

FramePtr Column::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    const BoxConstraints childBase = childConstraints(constraints);
    int totalFlex = 0;
    // The count becomes a qreal before 1 is taken off, so an empty column gives -1, raised to 0,
    // and not a wrapped unsigned number.
    qreal fixedH = spacing_ * qMax<qreal>(0, qreal(children_.size()) - 1);
    std::vector<FramePtr> frames(children_.size());
    // With unbounded height there is no free space to share, so flex children are laid out at
    // their own height like the others.
    const bool flexible = constraints.boundedH();
    for (size_t i = 0; i < children_.size(); ++i) {
        if (flexible && children_[i]->flex() > 0) {
            totalFlex += children_[i]->flex();
            continue;
        }
        frames[i] = children_[i]->layout(ctx, childBase);
        fixedH += frames[i]->height();
    }
    const qreal free = qMax<qreal>(0, constraints.maxH - fixedH);
    qreal width = 0;
    qreal height = fixedH;
    for (size_t i = 0; i < children_.size(); ++i) {
        // An empty slot marks a flex child skipped above, so totalFlex is above zero here. With 90
        // free and shares of 1 and 2, the children get 30 and 60.
        if (!frames[i]) {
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

std::optional<BoxSplit> Column::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                      qreal maxHeight) const {
    if (constraints.boundedH()) {
        return std::nullopt;  // flex children share a fixed height: nothing to continue
    }
    const BoxConstraints childBase = childConstraints(constraints);
    qreal top = 0;
    std::size_t cut = 0;
    for (; cut < children_.size(); ++cut) {
        const qreal height = children_[cut]->layout(ctx, childBase)->height();
        // `top` already includes the gap before this child. With a limit of 100, spacing 10 and
        // children 40 high, the tests see 40, 90 and 140, so the cut falls at the third.
        if (top + height > maxHeight) {
            break;
        }
        top += height + spacing_;
    }
    if (cut == children_.size()) {
        return std::nullopt;
    }
    std::vector<BoxPtr> head(children_.begin(), children_.begin() + std::ptrdiff_t(cut));
    std::vector<BoxPtr> tail(children_.begin() + std::ptrdiff_t(cut), children_.end());
    // A child that can be cut ends the head and starts the tail. One that cannot moves whole to
    // the tail, unless the head would then be empty.
    if (auto inner = children_[cut]->split(ctx, childBase, maxHeight - top)) {
        head.push_back(std::move(inner->head));
        tail.front() = std::move(inner->tail);
    } else if (head.empty()) {
        return std::nullopt;
    }
    return BoxSplit{std::make_shared<Column>(std::move(head), cross_, spacing_),
                    std::make_shared<Column>(std::move(tail), cross_, spacing_)};
}
