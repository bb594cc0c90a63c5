/*
 * Lays out dashboard cards, singly and as a full grid, and examines the resulting frames without
 * producing a PDF. A report state goes into SectionsFixture, whose composer feeds the SectionKit
 * that DashboardCard builds its boxes from; layout turns a box into a frame, and probeFrame
 * flattens that into items with a rectangle, colour or text. The tests then pick items by colour
 * or wording and check their number and place.
 */
#include "report/dashboard_card.h"

#include <gtest/gtest.h>

#include "models/content_ar.h"
#include "report/dashboard_grid.h"
#include "report/hex_color.h"
#include "report/sections_fixture.h"
#include "support/frame_probe.h"

namespace {

// One score with the 0xRRGGBB colour and the English label its card must show.
struct TierCase {
    int score;
    quint32 color;
    const char* labelEn;
};

class DashTier : public testing::TestWithParam<TierCase> {};

// The accent bar, the score arc and the tier label follow the score's tier.
TEST_P(DashTier, ColourAndLabelFollowTheScore) {
    const TierCase c = GetParam();
    ReportState state = ReportState::blank();
    // The index has to match the first argument of cardBox below, since the score is read back
    // from that card alone.
    state.dims[2].score = c.score;
    const SectionsFixture f(state, ReportLang::en);
    const SectionKit kit(*f.composer);
    const auto items = probeFrame(*f.layout(DashboardCard(kit).cardBox(2, std::nullopt, 160)));

    const auto tinted = probePaths(items, hexColor(c.color));
    ASSERT_EQ(tinted.size(), 2U);  // accent bar and arc
    bool filledBar = false, strokedArc = false;
    for (const ProbeItem& item : tinted) {
        // The bar is told from the arc by being filled, touching the left edge of the card and
        // being narrower than 2.7; the arc is the tinted path that is stroked. With exactly two
        // tinted paths, finding one of each leaves no room for a third use of the colour.
        filledBar |= !item.stroked && item.rect.left() < 0.01 && item.rect.width() < 2.7;
        strokedArc |= item.stroked;
    }
    EXPECT_TRUE(filledBar);
    EXPECT_TRUE(strokedArc);
    EXPECT_EQ(probeTexts(items, QString::fromUtf8(c.labelEn)).size(), 1U);
}

// The scores sit on both sides of each tier boundary: 4 and 5 must differ, as must 7 and 8, while
// 1 and 10 cover the ends of the scale.
INSTANTIATE_TEST_SUITE_P(Scores, DashTier,
                         testing::Values(TierCase{1, 0xB3402F, "SIGNIFICANT FINDING"},
                                         TierCase{4, 0xB3402F, "SIGNIFICANT FINDING"},
                                         TierCase{5, 0xC08A2A, "OPPORTUNITY AREA"},
                                         TierCase{7, 0xC08A2A, "OPPORTUNITY AREA"},
                                         TierCase{8, 0x2E7D5B, "OPTIMAL RANGE"},
                                         TierCase{10, 0x2E7D5B, "OPTIMAL RANGE"}));

TEST(DashboardCard, ArabicLabelsAsWrittenAndEvidenceOnlyWhenGiven) {
    ReportState state = ReportState::blank();
    // A score of 9 lies in the top tier, so the label stored under "hi" is expected. This card
    // gets no evidence, and its evidence heading has to disappear with it.
    state.dims[0].score = 9;
    state.dims[1].evidence = QStringLiteral("Loses focus in long meetings.");
    const SectionsFixture f(state, ReportLang::ar);
    const SectionKit kit(*f.composer);
    const auto first = probeFrame(*f.layout(DashboardCard(kit).cardBox(0, std::nullopt, 160)));
    EXPECT_EQ(probeTexts(first, kTierLabelsAr.value(QStringLiteral("hi"))).size(), 1U);
    EXPECT_TRUE(probeTexts(first, kit.wording().evidenceLabel).empty());
    EXPECT_EQ(probeTexts(first, kit.wording().meaningLabel).size(), 1U);

    // English evidence in the Arabic report: printed left to right, right-aligned.
    const auto second = probeFrame(*f.layout(DashboardCard(kit).cardBox(1, std::nullopt, 160)));
    EXPECT_EQ(probeTexts(second, kit.wording().evidenceLabel).size(), 1U);
    const auto evidence = probeTexts(second, QStringLiteral("Loses focus in long meetings."));
    ASSERT_EQ(evidence.size(), 1U);
    // The direction follows the text itself, not the language of the report.
    EXPECT_FALSE(evidence[0].rightToLeft);
}

TEST(DashboardGrid, RowsTakeTheirTallestCardAndRecommendationsSitAtTheBottom) {
    ReportState state = ReportState::blank();
    // Twelve repetitions make the middle card of the first row much taller than its neighbours, so
    // equal bottoms there cannot come about by chance.
    state.dims[1].evidence = QStringLiteral("A long piece of evidence. ").repeated(12);
    const SectionsFixture f(state, ReportLang::en);
    const SectionKit kit(*f.composer);
    const DashboardCard cards(kit);
    const FramePtr grid = f.layout(cards.gridBox());
    // Three columns share the body width after two gaps. The cards measured below need exactly
    // this width, because a different one would wrap their text differently and change their
    // heights.
    const qreal c = (ReportComposer::bodyWidth - 2 * DashboardGrid::colGap) / 3;

    qreal naturalRow1 = 0, naturalRow2 = 0;
    for (int i = 0; i < 6; ++i) {
        const qreal h = cards.cardBox(i, std::nullopt, c)
                            ->layout(f.composer->layoutContext(), BoxConstraints::tightWidth(c))
                            ->height();
        (i < 3 ? naturalRow1 : naturalRow2) = std::max(i < 3 ? naturalRow1 : naturalRow2, h);
    }
    // Two rows have one gap between them, and nothing is added above or below.
    EXPECT_NEAR(grid->height(), naturalRow1 + DashboardGrid::rowGap + naturalRow2, 0.01);

    const auto items = probeFrame(*grid);
    const QString label = QStringLiteral("Recommendation:");
    std::vector<qreal> recBottoms;
    for (const ProbeItem& item : items) {
        if (item.kind == ProbeItem::Kind::text && item.text.startsWith(label)) {
            recBottoms.push_back(item.rect.bottom());
        }
    }
    // One recommendation per card. This also guards the indexing below, which relies on the items
    // arriving card by card with the first row in front.
    ASSERT_EQ(recBottoms.size(), 6U);
    // Every card of the first row ends with its recommendation at the bottom.
    EXPECT_NEAR(recBottoms[0], recBottoms[1], 0.5);
    EXPECT_NEAR(recBottoms[0], recBottoms[2], 0.5);
}

}  // namespace
