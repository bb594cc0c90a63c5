/*
 * Two passes over the card builder share rowH: the first fills it with the tallest natural height
 * of each row, the second reads it to size and place the cards.
 */
#include "report/dashboard_grid.h"

#include <algorithm>
#include <array>

DashboardGrid::DashboardGrid(CardBuilder cardBuilder, bool mirrored)
    : cardBuilder_(std::move(cardBuilder)), mirrored_(mirrored) {}

FramePtr DashboardGrid::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    const qreal w = constraints.maxW;
    // Three cards and the two gaps between them add up to w.
    const qreal c = (w - 2 * colGap) / 3;
    const BoxConstraints cardConstraints = BoxConstraints::tightWidth(c);

    std::array<qreal, 2> rowH{0, 0};
    for (int i = 0; i < kCards; ++i) {
        const FramePtr natural = cardBuilder_(i, c, std::nullopt)->layout(ctx, cardConstraints);
        rowH[i / 3] = std::max(rowH[i / 3], natural->height());
    }

    auto frame = std::make_shared<Frame>(QSizeF(w, rowH[0] + rowGap + rowH[1]));
    for (int i = 0; i < kCards; ++i) {
        const int row = i / 3;
        // Mirroring swaps columns only: card 0 moves to column 2, card 3 too, one row down.
        const int col = mirrored_ ? 2 - i % 3 : i % 3;
        const FramePtr card = cardBuilder_(i, c, rowH[row])->layout(ctx, cardConstraints);
        frame->place(QPointF(col * (c + colGap), row == 0 ? 0 : rowH[0] + rowGap), card);
    }
    return frame;
}
