#pragma once

#include <functional>
#include <optional>

#include "layout/box.h"
#include "layout/millimetres.h"

// The performance dashboard: six cards in two rows of three, each row as tall as its tallest
// card. Cards are built twice per layout, first at their natural height to find the row heights,
// then at the row height, so that all cards of a row line up. Reading order runs right to left
// when mirrored.
class DashboardGrid : public Box {
public:
    // Card `index` (0-5) exactly `width` wide; `height` none for its natural height.
    using CardBuilder = std::function<BoxPtr(int index, qreal width, std::optional<qreal> height)>;

    static constexpr int kCards = 6;
    static constexpr qreal colGap = mm(4);
    static constexpr qreal rowGap = mm(3.2);

    DashboardGrid(CardBuilder cardBuilder, bool mirrored);

    // Needs a bounded width: the grid is always exactly as wide as it is offered.
    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;

private:
    CardBuilder cardBuilder_;
    bool mirrored_;
};
