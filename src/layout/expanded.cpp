/*
 * Passes layout and splitting straight to the child; the share itself is applied by the parent,
 * which sets the length in the constraints.
 */
#include "layout/expanded.h"

#include "layout/sized_box.h"

// A share below 1 is raised to 1, because Column treats 0 as a child of its own size.
Expanded::Expanded(BoxPtr child, int flex) : child_(std::move(child)), flex_(qMax(1, flex)) {}

FramePtr Expanded::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    return child_->layout(ctx, constraints);
}

std::optional<BoxSplit> Expanded::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                        qreal maxHeight) const {
    auto parts = child_->split(ctx, constraints, maxHeight);
    if (!parts) {
        return std::nullopt;
    }
    return BoxSplit{std::make_shared<Expanded>(std::move(parts->head), flex_),
                    std::make_shared<Expanded>(std::move(parts->tail), flex_)};
}

BoxPtr spacer() {
    return std::make_shared<Expanded>(std::make_shared<SizedBox>(std::nullopt, std::nullopt));
}
