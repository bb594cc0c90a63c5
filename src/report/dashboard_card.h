#pragma once

#include <optional>

#include "layout/millimetres.h"
#include "models/content.h"
#include "report/section_kit.h"

// One card of the performance dashboard: the score ring and tier, what the score means and one
// recommendation, framed and marked with an accent bar in the tier's colour.
class DashboardCard {
public:
    static constexpr qreal kRingSize = mm(11);

    explicit DashboardCard(const SectionKit& kit);

    // The card of dimension `index`, exactly `width` wide; with `height` the recommendation sits
    // at the card's bottom.
    BoxPtr cardBox(int index, std::optional<qreal> height, qreal width) const;

    // The dashboard: six cards in two rows, in reading order.
    BoxPtr gridBox() const;

private:
    BoxPtr headRow(int score, Tier tier, const QString& title) const;
    BoxPtr smallLabel(const QString& label) const;
    BoxPtr dashBullet(const QString& text) const;
    BoxPtr recommendation(const QString& text) const;
    BoxPtr accentBar(const QColor& color) const;
    QString caps(const QString& text) const;

    SectionKit kit_;
    TypeStyle statementStyle_, smallStyle_, evidenceStyle_, bulletStyle_, dashStyle_, recStyle_,
        titleStyle_;
};
