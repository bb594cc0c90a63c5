#pragma once

#include <memory>
#include <optional>

#include "layout/box_constraints.h"
#include "layout/frame.h"

class LayoutContext;
class Box;

// A box cut in two where its content reads on: `head` first, `tail` continuing it.
struct BoxSplit {
    std::shared_ptr<const Box> head;
    std::shared_ptr<const Box> tail;
};

// A layout box: given the space its parent offers, it lays itself out and yields a frame (its
// size plus positioned items). Boxes are immutable descriptions; one box may be laid out many
// times (at different widths while the dashboard is shrunk to fit). Painting never lays out.
class Box {
public:
    virtual ~Box() = default;

    virtual FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const = 0;

    // Share of the free main-axis space of a Row or Column; 0 for a box of its own size.
    virtual int flex() const { return 0; }

    // Cuts the box, laid out under `constraints`, into a head at most `maxHeight` high and the
    // rest, at a place where the reader can turn the page: between the items of a list, between
    // the lines of a paragraph. None when the box cannot be cut or nothing of it fits.
    virtual std::optional<BoxSplit> split(LayoutContext& /*ctx*/,
                                          const BoxConstraints& /*constraints*/,
                                          qreal /*maxHeight*/) const {
        return std::nullopt;
    }
};

using BoxPtr = std::shared_ptr<const Box>;
