/*
 * Lays its items out by building a fresh Row of two fixed-width Columns and handing the layout to
 * it. Splitting first measures each item alone to work out how many leading items fit, then lays
 * out that head for real and shortens it until it does fit. The remaining items become another
 * list with the same settings.
 */
#include "layout/two_column_list.h"

#include <algorithm>

#include "layout/column.h"
#include "layout/row.h"
#include "layout/sized_box.h"

TwoColumnList::TwoColumnList(std::vector<BoxPtr> items, qreal columnW, qreal columnGap,
                             qreal rowGap, CrossAlign cross, bool rightToLeft)
    : items_(std::move(items)),
      columnW_(columnW),
      columnGap_(columnGap),
      rowGap_(rowGap),
      cross_(cross),
      rightToLeft_(rightToLeft) {}

BoxPtr TwoColumnList::column(std::vector<BoxPtr> items) const {
    return std::make_shared<SizedBox>(columnW_, std::nullopt,
                                      std::make_shared<Column>(std::move(items), cross_, rowGap_));
}

BoxPtr TwoColumnList::columns() const {
    // Rounds up, so five items give three to the first column and two to the second.
    const auto middle = items_.begin() + std::ptrdiff_t((items_.size() + 1) / 2);
    std::vector<BoxPtr> both{column({items_.begin(), middle}), column({middle, items_.end()})};
    if (rightToLeft_) {
        std::reverse(both.begin(), both.end());
    }
    return std::make_shared<Row>(std::move(both), CrossAlign::start, columnGap_);
}

FramePtr TwoColumnList::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    return columns()->layout(ctx, constraints);
}

std::shared_ptr<TwoColumnList> TwoColumnList::withItems(std::vector<BoxPtr> items) const {
    return std::make_shared<TwoColumnList>(std::move(items), columnW_, columnGap_, rowGap_, cross_,
                                           rightToLeft_);
}

std::size_t TwoColumnList::fittingCount(LayoutContext& ctx, qreal maxHeight) const {
    // Heights of the leading items stacked in one column, from one layout of each item.
    std::vector<qreal> stacked{0};
    for (const BoxPtr& item : items_) {
        const qreal height = column({item})->layout(ctx, BoxConstraints::loose(columnW_))->height();
        stacked.push_back(stacked.back() + height);
    }
    // Gaps lie only between items: heights 10, 20 and 30 with a gap of 5 make 70 for all three and
    // 55 for the last two.
    const auto columnHeight = [&](std::size_t from, std::size_t to) {
        return to > from ? stacked[to] - stacked[from] + rowGap_ * qreal(to - from - 1) : 0;
    };
    std::size_t count = 0;
    // Goes on after a count that fails, because one more item can shift the middle and even out
    // the columns. With heights 1, 1, 10, 10, 1 and no gap, four items need 20 but five need only
    // 12.
    for (std::size_t k = 1; k <= items_.size(); ++k) {
        const std::size_t middle = (k + 1) / 2;
        if (qMax(columnHeight(0, middle), columnHeight(middle, k)) <= maxHeight) {
            count = k;
        }
    }
    return count;
}

std::optional<BoxSplit> TwoColumnList::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                             qreal maxHeight) const {
    // No split results when the whole list fits or when not even one item does.
    for (std::size_t count = fittingCount(ctx, maxHeight); count > 0; --count) {
        if (count >= items_.size()) {
            return std::nullopt;
        }
        const auto cut = items_.begin() + std::ptrdiff_t(count);
        auto head = withItems({items_.begin(), cut});
        // The sum of item heights is the column's height; the check guards rounding.
        if (head->layout(ctx, constraints)->height() <= maxHeight) {
            return BoxSplit{std::move(head), withItems({cut, items_.end()})};
        }
    }
    return std::nullopt;
}
