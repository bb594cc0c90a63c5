#pragma once

#include <optional>

#include "layout/box.h"

// A box of a fixed width and/or height, with an optional child laid out exactly that size; an
// unset dimension follows the child (or is 0 without one). Also serves as a fixed gap.
class SizedBox : public Box {
public:
    SizedBox(std::optional<qreal> width, std::optional<qreal> height, BoxPtr child = nullptr);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // A box whose height follows its child is cut where the child is, each part as wide.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    std::optional<qreal> width_;
    std::optional<qreal> height_;
    BoxPtr child_;
};

// A vertical gap of `h` points (in a Column), a horizontal one of `w` points (in a Row).
BoxPtr vgap(qreal h);
BoxPtr hgap(qreal w);
