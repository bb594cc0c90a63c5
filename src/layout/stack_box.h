#pragma once

#include <optional>
#include <vector>

#include "layout/box.h"

// A child of a StackBox. Without offsets it is laid out loosely and sets the stack's size; with
// offsets it is positioned against the stack's edges: `left` and `right` both set fix its width,
// `top` and `bottom` both set fix its height (an accent bar as tall as its card).
struct StackChild {
    BoxPtr box;
    std::optional<qreal> left, top, right, bottom;

    StackChild() = default;
    StackChild(BoxPtr child) : box(std::move(child)) {}  // NOLINT: a plain child converts
    StackChild(BoxPtr child, std::optional<qreal> l, std::optional<qreal> t, std::optional<qreal> r,
               std::optional<qreal> b)
        : box(std::move(child)), left(l), top(t), right(r), bottom(b) {}

    bool positioned() const { return left || top || right || bottom; }
};

// Children painted over each other in order. The stack is as large as its largest unpositioned
// child; positioned children are laid out afterwards against that size.
class StackBox : public Box {
public:
    explicit StackBox(std::vector<StackChild> children);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;

private:
    std::vector<StackChild> children_;
};
