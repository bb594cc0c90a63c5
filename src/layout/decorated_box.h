#pragma once

#include <QColor>
#include <optional>

#include "layout/box.h"
#include "layout/edge_insets.h"

// One side of a border: a line of `width` points drawn inside the box's edge.
struct BorderSide {
    qreal width = 0;
    QColor color;
};

// The look of a DecoratedBox. A border on all four sides with the same width and colour is drawn
// as one (rounded) outline; single sides (a rule along the top, an accent along the left) are
// drawn as straight strips along their edges.
struct Decoration {
    std::optional<QColor> fill;
    std::optional<BorderSide> top, right, bottom, left;
    qreal radius = 0;

    static Decoration border(qreal width, QColor color, std::optional<QColor> fill = std::nullopt,
                             qreal radius = 0) {
        BorderSide side{width, color};
        return Decoration{fill, side, side, side, side, radius};
    }
};

// A container: background, border and rounded corners behind a padded child, optionally of a
// fixed width and/or height (the child is then laid out to fill the inner size exactly).
class DecoratedBox : public Box {
public:
    DecoratedBox(Decoration decoration, EdgeInsets padding, BoxPtr child,
                 std::optional<qreal> width = std::nullopt,
                 std::optional<qreal> height = std::nullopt);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // A box whose height follows its child is cut where the child is; each part is decorated
    // whole, as a card continued on the next page.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    Decoration decoration_;
    EdgeInsets padding_;
    BoxPtr child_;
    std::optional<qreal> width_;
    std::optional<qreal> height_;
};
