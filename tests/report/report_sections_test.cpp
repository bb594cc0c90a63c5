/*
 * Compares the list of blocks that makes up a report with a table written out by hand, in English
 * and in Arabic. expectedBlocks fills the table from the wording and the counts of maps and
 * recommendations, SectionsFixture composes the real list, and expectBlocks walks both in step.
 * Position is part of the check: a block added near the front shifts the ones after it, including
 * the fixed indexes at which the tests look for the map pages and the dashboard. The last two
 * tests take images away or damage them, then count the map pages or look at whether a PDF comes
 * out.
 */
#include "report/report_sections.h"

#include <gtest/gtest.h>

#include <optional>

#include "layout/millimetres.h"
#include "layout/paragraph.h"
#include "report/build_report_pdf.h"
#include "report/dashboard_grid.h"
#include "report/report_wording.h"
#include "report/sections_fixture.h"

namespace {

// One expected block: its text when it is a paragraph, its spaces and its flags.
struct Expected {
    // Empty means that the text is not compared; the block is then held only to its spaces and
    // flags.
    std::optional<QString> text;
    qreal before;
    qreal after;
    QString flags;  // N newPage, K keepWithNext, T stretch, S sectionStart, P pinBottom, F fit
};

// The letters come out in the fixed order N, K, T, S, P, F, and the strings in the table must keep
// to it: a title with newPage and keepWithNext gives "NK", and "KN" would never match.
QString flagsOf(const ReportBlock& b) {
    QString f;
    f += b.newPage ? QStringLiteral("N") : QStringLiteral("");
    f += b.keepWithNext ? QStringLiteral("K") : QStringLiteral("");
    f += b.stretch ? QStringLiteral("T") : QStringLiteral("");
    f += b.sectionStart ? QStringLiteral("S") : QStringLiteral("");
    f += b.pinBottom ? QStringLiteral("P") : QStringLiteral("");
    f += b.fit ? QStringLiteral("F") : QStringLiteral("");
    return f;
}

// The report's block list for `maps` map pages and `recs` chosen recommendations.
std::vector<Expected> expectedBlocks(const ReportWording& t, int maps, int recs, bool emptyLists,
                                     std::optional<QString> summary,
                                     std::optional<QString> approach) {
    const std::optional<QString> any;
    // An empty selection is one paragraph with the noneSelected wording, which can be compared; a
    // filled one is left unchecked. The single emptyLists flag speaks for key findings, focus and
    // benefits together, so a state that fills just some of them does not fit this table.
    const auto list = [&](bool empty) { return empty ? std::optional(t.noneSelected) : any; };
    // Nine entries stand before the maps. An empty list still takes its one entry, so the first
    // map page is at index 9 whatever is selected.
    std::vector<Expected> e{
        {any, 0, mm(6), QStringLiteral("")},
        {t.overviewTitle, 0, mm(2), QStringLiteral("KS")},
        {t.overviewText, 0, mm(3), QStringLiteral("")},
        {t.keyFindingsTitle, 0, mm(2), QStringLiteral("KS")},
        {t.keyFindingsLede, 0, mm(3), QStringLiteral("K")},
        {list(emptyLists), 0, mm(3), QStringLiteral("")},
        {t.focusTitle, 0, mm(2), QStringLiteral("KS")},
        {t.focusLede, 0, mm(3), QStringLiteral("K")},
        {list(emptyLists), 0, mm(3), QStringLiteral("")},
    };
    for (int i = 0; i < maps; ++i) {
        e.push_back({any, 0, 0, QStringLiteral("N")});
    }
    // Brings its own page break, so the section starts on a new page even when there are no maps
    // before it.
    e.push_back({t.brainTitle, 0, mm(2.2), QStringLiteral("NK")});
    for (int i = 0; i < 5; ++i) {
        e.push_back({any, 0, mm(2.6), QStringLiteral("")});
    }
    e.push_back({any, 0, mm(3), QStringLiteral("T")});
    e.push_back({any, 0, mm(3), QStringLiteral("")});
    e.push_back({any, 0, mm(3), QStringLiteral("")});
    e.push_back({t.dashTitle, 0, mm(2.2), QStringLiteral("NK")});
    // The negative space pulls the lede up by mm(1) towards its title, taking back part of the
    // mm(2.2) that follows the title.
    e.push_back({t.dashLede, -mm(1), mm(3.4), QStringLiteral("K")});
    e.push_back({any, 0, 0, QStringLiteral("F")});
    e.push_back({t.recsTitle, 0, mm(2.2), QStringLiteral("NK")});
    e.push_back({t.recsLede, 0, mm(3), QStringLiteral("K")});
    // Zero and one recommendation give the same number of blocks but different spaces: the
    // paragraph has mm(3) after it, a row has none.
    if (recs == 0) {
        e.push_back({t.noneSelected, 0, mm(3), QStringLiteral("")});
    }
    for (int i = 0; i < recs; ++i) {
        e.push_back({any, 0, 0, QStringLiteral("")});
    }
    e.push_back({t.summaryTitle, mm(6), mm(2), QStringLiteral("K")});
    e.push_back({summary, 0, mm(3), QStringLiteral("")});
    e.push_back({t.benefitsTitle, mm(6), mm(2), QStringLiteral("K")});
    e.push_back({list(emptyLists), 0, mm(3), QStringLiteral("")});
    e.push_back({t.treatmentTitle, 0, mm(2.2), QStringLiteral("NK")});
    e.push_back({t.treatmentText, 0, mm(3), QStringLiteral("")});
    e.push_back({t.programmeText, 0, mm(3), QStringLiteral("KS")});
    e.push_back({any, 0, 0, QStringLiteral("")});
    e.push_back({t.approachTitle, 0, mm(2), QStringLiteral("KS")});
    e.push_back({t.approachLede, 0, mm(3), QStringLiteral("K")});
    e.push_back({approach, 0, mm(3), QStringLiteral("")});
    e.push_back({t.monitoringText, 0, mm(3), QStringLiteral("S")});
    e.push_back({t.learningText, 0, mm(3), QStringLiteral("")});
    // Bold markers are not printed.
    e.push_back({QString(t.finalNote).remove(QStringLiteral("**")), 0, mm(3), QStringLiteral("S")});
    // remove() changes the string it is called on, so it works on a copy and the shared wording
    // keeps its markers.
    e.push_back({QString(t.disclaimer).remove(QStringLiteral("**")), 0, mm(3), QStringLiteral("")});
    e.push_back({any, mm(6), 0, QStringLiteral("P")});
    return e;
}

// The sizes are asserted first because the loop uses one index for both vectors. A fatal failure
// in here leaves this helper, not the test that called it.
void expectBlocks(const std::vector<ReportBlock>& blocks, const std::vector<Expected>& expected) {
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // Counted from 1 in the failure message: the block at index 9 is reported as block 10.
        SCOPED_TRACE(testing::Message() << "block " << i + 1);
        const ReportBlock& b = blocks[i];
        ASSERT_TRUE(b.child);
        EXPECT_NEAR(b.before, expected[i].before, 1e-9);
        EXPECT_NEAR(b.after, expected[i].after, 1e-9);
        EXPECT_EQ(flagsOf(b), expected[i].flags);
        if (expected[i].text) {
            // A text in the table also demands the type: another kind of box showing the same
            // words fails here.
            const auto* para = dynamic_cast<const Paragraph*>(b.child.get());
            ASSERT_NE(para, nullptr);
            EXPECT_EQ(para->plainText(), *expected[i].text);
        }
    }
}

class BlockList : public testing::TestWithParam<ReportLang> {
protected:
    // The expected texts are taken from ReportWording instead of being typed out, so the tests
    // check where a text stands, not how it reads.
    const ReportWording& wording() const { return ReportWording::of(GetParam() == ReportLang::ar); }
};

TEST_P(BlockList, BlankReport) {
    const SectionsFixture f(ReportState::blank(), GetParam());
    // No maps and no recommendations leave 40 blocks, with the dash standing in for summary and
    // approach.
    expectBlocks(f.blocks(),
                 expectedBlocks(wording(), 0, 0, true, QStringLiteral("—"), QStringLiteral("—")));
}

TEST_P(BlockList, CompleteReport) {
    const SectionsFixture f(fixtureReport(QStringLiteral("complete.qeeg.json")), GetParam());
    // A bool adds as 0 or 1, so this counts the ticked catalogue entries plus the checked custom
    // ones.
    int recs = 0;
    for (bool ticked : f.state.recommendations) {
        recs += ticked;
    }
    for (const CustomItem& item : f.state.customRecommendations) {
        recs += item.checked;
    }
    // The rich summary prints as a column of paragraphs, the approach with its name in bold.
    expectBlocks(f.blocks(), expectedBlocks(wording(), 4, recs, false, std::nullopt, std::nullopt));
    const std::vector<ReportBlock> blocks = f.blocks();
    // 9 opening blocks, 4 maps, the brain title, 5 + 3 blocks of that section and the 2 dashboard
    // texts come first, which puts the grid at index 24.
    EXPECT_NE(dynamic_cast<const DashboardGrid*>(blocks[9 + 4 + 1 + 5 + 3 + 2].child.get()),
              nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, BlockList, testing::Values(ReportLang::en, ReportLang::ar),
                         [](const auto& testInfo) {
                             return testInfo.param == ReportLang::ar ? "Arabic" : "English";
                         });

TEST(MapPages, OnlySlotsWithImagesGetOne) {
    ReportState state = fixtureReport(QStringLiteral("complete.qeeg.json"));
    state.maps[0].image.reset();
    state.maps[2].image.reset();
    const SectionsFixture f(state, ReportLang::en);
    const std::vector<ReportBlock> blocks = f.blocks();
    int mapPages = 0;
    // The brain title after the maps starts a new page too, but it is a Paragraph, and that ends
    // the count. Without the cast it would be counted as a third map page.
    for (std::size_t i = 9;
         blocks[i].newPage && !dynamic_cast<const Paragraph*>(blocks[i].child.get()); ++i) {
        ++mapPages;
    }
    EXPECT_EQ(mapPages, 2);
}

}  // namespace

namespace {

// Undecodable image data (a truncated file) must not stop the report: the map page keeps its
// title and the signature falls back to the built-in size.
TEST(BrokenImages, ReportStillComposes) {
    ReportState state = fixtureReport(QStringLiteral("complete.qeeg.json"));
    state.maps[0].image->url = QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAA");
    state.signature->url = QStringLiteral("data:image/png;base64,AAAA");
    for (const ReportLang lang : {ReportLang::en, ReportLang::ar}) {
        // The leading %PDF shows that composing ran through to a written document; the look of the
        // pages is not compared.
        const QByteArray pdf = buildReportPdf(testAssets(), state, lang);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
    }
}

}  // namespace
