#pragma once

#include <memory>

#include "pdf/box_constraints.h"
#include "pdf/frame.h"

class LayoutContext;

// A layout box: given the space its parent offers, it lays itself out and yields a frame (its
// size plus positioned items). Boxes are immutable descriptions; one box may be laid out many
// times (at different widths while the dashboard is shrunk to fit). Painting never lays out.
class Box {
public:
    virtual ~Box() = default;

    virtual FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const = 0;

    // Share of the free main-axis space of a Row or Column; 0 for a box of its own size.
    virtual int flex() const { return 0; }
};

using BoxPtr = std::shared_ptr<const Box>;
