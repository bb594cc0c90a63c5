/*
 * Lays out the same sections in English and Arabic and checks that what stands at the left in one
 * stands at the right in the other. The fixture composes the complete sample for each test, probe
 * flattens a section into items, and fromStart measures from the side where reading begins, so one
 * expected distance serves both languages. Items are found by their text or their colour, which
 * means that another shape in the same colour changes the counts. The dashboard test reads the
 * places of the cards directly and works out the mirrored position itself.
 */
#include <gtest/gtest.h>

#include "layout/millimetres.h"
#include "models/content.h"
#include "report/band_block.h"
#include "report/connectivity_block.h"
#include "report/dashboard_card.h"
#include "report/dashboard_grid.h"
#include "report/diamond.h"
#include "report/hex_color.h"
#include "report/patient_block.h"
#include "report/recommendation_rows.h"
#include "report/report_palette.h"
#include "report/sections_fixture.h"
#include "report/signature_block.h"
#include "report/treatment_blocks.h"
#include "support/frame_probe.h"

namespace {

// fromStart subtracts right edges from this, so it has to be the width the sections are laid out
// to.
constexpr qreal kBodyW = ReportComposer::bodyWidth;

// The same section laid out in both languages: Arabic mirrors what English puts at the left.
class Mirroring : public testing::TestWithParam<ReportLang> {
protected:
    Mirroring()
        : f(fixtureReport(QStringLiteral("complete.qeeg.json")), GetParam()), kit(*f.composer) {}
    bool isArabic() const { return GetParam() == ReportLang::ar; }
    std::vector<ProbeItem> probe(const BoxPtr& box) const { return probeFrame(*f.layout(box)); }
    // Distance of an item from the start edge of the body (left in English, right in Arabic).
    qreal fromStart(const QRectF& r) const { return isArabic() ? kBodyW - r.right() : r.left(); }

    // Has to stay above kit: members are built in the order of their declaration, and kit is made
    // from this fixture's composer.
    SectionsFixture f;
    SectionKit kit;
};

TEST_P(Mirroring, PatientColumnStandsAtTheStartSide) {
    const auto items = probe(PatientBlock(kit).patientInfo());
    const ReportWording& t = ReportWording::of(isArabic());
    const auto patient = probeTexts(items, t.patientHeading);
    const auto recording = probeTexts(items, t.recordingHeading);
    // Fatal, because the checks that follow take the first match and an empty result has none.
    ASSERT_EQ(patient.size(), 1U);
    ASSERT_EQ(recording.size(), 1U);
    // 0.6 border inside 4.5 mm of padding.
    EXPECT_NEAR(fromStart(patient[0].rect), mm(4.5), 0.5);
    // Measured from the start side, the second column begins past the middle in both languages.
    EXPECT_GT(fromStart(recording[0].rect), kBodyW / 2);
}

TEST_P(Mirroring, BulletDiamondAndIndentAtTheStartSide) {
    const auto items = probe(kit.bulletRow(QStringLiteral("Sleep Dysregulation")));
    const auto diamonds = probePaths(items, hexColor(reportPalette::violet));
    ASSERT_EQ(diamonds.size(), 1U);
    // Holds in both languages because the distance is taken from the diamond's outer side: its
    // left edge in English, its right edge in Arabic.
    EXPECT_NEAR(fromStart(diamonds[0].rect), mm(1.2), 0.01);
    EXPECT_NEAR(diamonds[0].rect.top(), mm(1.7), 0.01);
    EXPECT_NEAR(diamonds[0].rect.width(), Diamond::kSize, 0.01);
    // A Latin-only item reads left to right even in the Arabic report, flush at the start side.
    const auto text = probeTexts(items, QStringLiteral("Sleep Dysregulation"));
    ASSERT_EQ(text.size(), 1U);
    EXPECT_FALSE(text[0].rightToLeft);
    EXPECT_NEAR(fromStart(text[0].rect), mm(6.5), 0.5);
}

TEST_P(Mirroring, ArabicBulletReadsRightToLeft) {
    const QString item = QString::fromUtf8("اختلال تنظيم الموجات");
    const auto text = probeTexts(probe(kit.bulletRow(item)), item);
    ASSERT_EQ(text.size(), 1U);
    // In the English report the same Arabic item is laid out left to right, so the expected value
    // is the report's language and not simply true.
    EXPECT_EQ(text[0].rightToLeft, isArabic());
}

TEST_P(Mirroring, TwoColumnListPutsTheFirstHalfAtTheStartSide) {
    // An odd count gives the extra item to the first column, so A1 to A4 stand at the start side
    // and B1 to B3 opposite.
    const QVector<QString> list{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3"),
                                QStringLiteral("A4"), QStringLiteral("B1"), QStringLiteral("B2"),
                                QStringLiteral("B3")};
    const auto items = probe(kit.selectionList(list));
    for (const char* first : {"A1", "A4"}) {
        const auto found = probeTexts(items, QString::fromUtf8(first));
        ASSERT_EQ(found.size(), 1U) << first;
        EXPECT_LT(fromStart(found[0].rect), kBodyW / 2) << first;
    }
    for (const char* second : {"B1", "B3"}) {
        const auto found = probeTexts(items, QString::fromUtf8(second));
        ASSERT_EQ(found.size(), 1U) << second;
        EXPECT_GT(fromStart(found[0].rect), kBodyW / 2) << second;
    }
    // Seven items in 4 + 3 rows; six stay in one column.
    const auto a4 = probeTexts(items, QStringLiteral("A4"))[0].rect;
    const auto b3 = probeTexts(items, QStringLiteral("B3"))[0].rect;
    // A4 has no neighbour in the second column, so its top is worked out as one row below B3, with
    // the distance from B2 to B3 as the row height. Tops of 20 and 40 for B2 and B3 would put A4
    // at 60.
    EXPECT_NEAR(a4.top(),
                b3.top() + (b3.top() - probeTexts(items, QStringLiteral("B2"))[0].rect.top()),
                0.01);
    const auto single = probe(kit.selectionList(list.mid(0, 6)));
    for (const QString& item : list.mid(0, 6)) {
        EXPECT_LT(fromStart(probeTexts(single, item)[0].rect), kBodyW / 2);
    }
}

TEST_P(Mirroring, BandIconAndConnectivityRuleAtTheStartSide) {
    const Band& delta = kBands[0];
    const auto band = probe(BandBlock(kit).bandBlock(delta, f.state.bands[0]));
    const auto discs = probePaths(band, tint8(delta.color));
    ASSERT_EQ(discs.size(), 1U);
    // The disc is inset by 2/48 of the icon's size, here and at the top. Writing 48.0 matters: 2 /
    // 48 in whole numbers is 0 and would drop the inset.
    EXPECT_NEAR(fromStart(discs[0].rect), 2 / 48.0 * BandBlock::kIconSize, 0.01);
    EXPECT_NEAR(discs[0].rect.top(), mm(0.6) + 2 / 48.0 * BandBlock::kIconSize, 0.01);

    const Connectivity& kind = kLinkKinds[0];
    // The frame is kept in a variable because the height of the rule is compared with the height
    // of the whole block.
    const FramePtr connFrame =
        f.layout(ConnectivityBlock(kit).connectivityBlock(kind, f.state.links[kind.key]));
    const auto conn = probeFrame(*connFrame);
    const auto rules = probePaths(conn, hexColor(reportPalette::violet));
    // Other violet shapes may follow in the block, so the count is left open; the rule has to be
    // the first of them.
    ASSERT_FALSE(rules.empty());
    const QRectF rule = rules[0].rect;
    EXPECT_NEAR(fromStart(rule), 0, 0.01);
    EXPECT_NEAR(rule.width(), 2.2, 0.01);
    EXPECT_NEAR(rule.height(), connFrame->height(), 0.01);
}

TEST_P(Mirroring, DashboardCardsInReadingOrder) {
    const FramePtr grid = f.layout(DashboardCard(kit).gridBox());
    std::vector<QPointF> places;
    for (const FrameItem& item : grid->items()) {
        // A card is a group with its own transform, and mapping the origin through it gives the
        // card's corner on the grid. std::get throws if an item is anything but a group.
        places.push_back(std::get<GroupItem>(item).transform.map(QPointF()));
    }
    ASSERT_EQ(places.size(), 6U);
    // Three columns share what two gaps leave. With a body of 520 and gaps of 20 a column is 160
    // wide: card 1 stands at 0 in English and at 360 in Arabic, while card 2 stands at 180 in
    // both.
    const qreal c = (kBodyW - 2 * DashboardGrid::colGap) / 3;
    // Card 1 top left in English, top right in Arabic; card 4 starts the second row there.
    EXPECT_NEAR(places[0].x(), isArabic() ? 2 * (c + DashboardGrid::colGap) : 0, 0.01);
    EXPECT_NEAR(places[3].x(), places[0].x(), 0.01);
    EXPECT_NEAR(places[0].y(), 0, 0.01);
    // The second row lies below a whole card and a gap, so its top is more than the gap alone.
    EXPECT_GT(places[3].y(), DashboardGrid::rowGap);
    EXPECT_NEAR(places[1].x(), c + DashboardGrid::colGap, 0.01);
}

TEST_P(Mirroring, RecommendationNumberAtTheStartSide) {
    // The index counts from 0 and the printed number from 1, so 9 prints as "10". Numbers below
    // ten get a leading zero: index 0, further down, prints as "01".
    const auto items = probe(RecommendationRows(kit).rowBox(9, QStringLiteral("Title"), QString()));
    const auto number = probeTexts(items, QStringLiteral("10"));
    ASSERT_EQ(number.size(), 1U);
    EXPECT_LT(fromStart(number[0].rect), mm(11));
    // Without a text, the title takes the rest of the row.
    const auto title = probeTexts(items, QStringLiteral("Title"));
    ASSERT_EQ(title.size(), 1U);
    EXPECT_NEAR(fromStart(title[0].rect), mm(14), 0.5);
    EXPECT_EQ(probeTexts(probe(RecommendationRows(kit).rowBox(0, QStringLiteral("T"),
                                                              QStringLiteral("x"))),
                         QStringLiteral("01"))
                  .size(),
              1U);
}

TEST_P(Mirroring, ProgrammePillAndSignatureAtTheStartSide) {
    const auto pill = probe(TreatmentBlocks(kit).sessionCountPill());
    const auto capsule = probePaths(pill, hexColor(reportPalette::violet));
    ASSERT_EQ(capsule.size(), 1U);
    EXPECT_NEAR(fromStart(capsule[0].rect), 0, 0.6);
    // The capsule is sized to its label: it stays under half the body instead of filling the line.
    EXPECT_LT(capsule[0].rect.width(), kBodyW / 2);
    EXPECT_NEAR(capsule[0].rect.height(), 2 * 13.218503937007874, 1.0);

    const auto sign = probe(SignatureBlock(kit).signature());
    const auto rule = probePaths(sign, hexColor(reportPalette::ink));
    ASSERT_EQ(rule.size(), 1U);
    // The signature block is narrower than the body, so this shows that it is set against the
    // start side and not centred.
    EXPECT_NEAR(fromStart(rule[0].rect), 0, 0.01);
    EXPECT_NEAR(rule[0].rect.width(), SignatureBlock::kWidth, 0.01);
}

// Runs each test once per language; without the lambda the two runs would be named by their index,
// 0 and 1.
INSTANTIATE_TEST_SUITE_P(Languages, Mirroring, testing::Values(ReportLang::en, ReportLang::ar),
                         [](const auto& testInfo) {
                             return testInfo.param == ReportLang::ar ? "Arabic" : "English";
                         });

}  // namespace
