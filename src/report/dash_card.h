#pragma once

#include <optional>

#include "models/content.h"
#include "report/section_kit.h"

// One card of the performance dashboard: the score ring and tier, what the score means and one
// recommendation, framed and marked with an accent bar in the tier's colour.
class DashCard {
public:
    static constexpr qreal kRingSize = 31.181102362204726;  // 11 mm

    explicit DashCard(const SectionKit& kit);

    // The card of dimension `index`, exactly `width` wide; with `height` the recommendation sits
    // at the card's bottom.
    BoxPtr _dashCard(int index, std::optional<qreal> height, qreal width) const;

    // The dashboard: six cards in two rows, in reading order.
    BoxPtr _dashGrid() const;

private:
    BoxPtr headRow(int score, Tier tier, const QString& title) const;
    BoxPtr smallLabel(const QString& label) const;
    BoxPtr dashBullet(const QString& text) const;
    BoxPtr recommendation(const QString& text) const;
    BoxPtr accentBar(const QColor& color) const;
    QString caps(const QString& text) const;

    SectionKit kit_;
    Sty statementSty_, smallSty_, evidenceSty_, bulletSty_, dashSty_, recSty_, titleSty_;
};
