/*
 * Drives the page-building phases directly with blocks of known height, so that each expected
 * position can be worked out by hand. paginate() distributes the blocks over pages, reflow() sets
 * the positions within one page, and breathe() afterwards spreads out space that is left. Pages
 * hold pointers to the caller's blocks, and results such as y and scale are written into those
 * blocks; the vector therefore has to stay alive and unchanged while its pages are in use.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "layout/millimetres.h"
#include "report/engine_fixture.h"
#include "report/text_builders.h"

namespace {

// Reduces pages to their block counts, so {1, 3} reads as one block on the first page and three on
// the second.
std::vector<size_t> pageSizes(const std::vector<ReportComposer::Page>& pages) {
    std::vector<size_t> sizes;
    for (const auto& p : pages) {
        sizes.push_back(p.size());
    }
    return sizes;
}

TEST(Reflow, CollapsesSpacesLikeMargins) {
    EngineFixture f;
    struct Case {
        qreal prevAfter, before;
        bool sectionStart;
        qreal gap;  // space between the two blocks
    };
    // The gap is the largest positive space plus the most negative one: 10 and -3 give 7. In the
    // last case the section start first raises -4 to 3 mm, about 8.5 points, which then wins over
    // the 2 before it.
    const Case cases[] = {
        {10, 4, false, 10},    // larger of two positives
        {-2, -5, false, -5},   // more negative of two negatives
        {10, -3, false, 7},    // positive and negative add up
        {0, 0, true, mm(3)},   // section start has at least 3 mm
        {2, -4, true, mm(3)},  // ... which then collapses with the previous after
    };
    for (const Case& c : cases) {
        std::vector<ReportBlock> blocks{fixedBlock(*f.composer, 20, 0, c.prevAfter),
                                        fixedBlock(*f.composer, 20, c.before)};
        blocks[1].sectionStart = c.sectionStart;
        ReportComposer::Page page{&blocks[0], &blocks[1]};
        f.composer->reflow(page);
        // The first block begins at 0 and is 20 high, so subtracting 20 leaves the gap alone.
        EXPECT_DOUBLE_EQ(blocks[1].y - 20, c.gap) << c.prevAfter << " " << c.before;
    }
    std::vector<ReportBlock> first{fixedBlock(*f.composer, 20, -6)};
    ReportComposer::Page page{&first[0]};
    f.composer->reflow(page);
    EXPECT_EQ(first[0].y, 0) << "the first block never starts above the body";
}

TEST(Paginate, NewPageNeverLeavesAnEmptyPage) {
    EngineFixture f;
    std::vector<ReportBlock> blocks{fixedBlock(*f.composer, 50), fixedBlock(*f.composer, 50),
                                    fixedBlock(*f.composer, 50)};
    // The first block asks for a new page while the current one is still empty. That request must
    // not produce another page, or the result would begin with an empty one.
    blocks[0].newPage = true;
    blocks[1].newPage = true;
    blocks[2].newPage = true;
    EXPECT_EQ(pageSizes(f.composer->paginate(blocks)), (std::vector<size_t>{1, 1, 1}));
}

TEST(Paginate, HeadingsMoveWithTheBlockThatDoesNotFit) {
    EngineFixture f;
    const qreal bodyH = f.composer->bodyHeight();
    // The first three blocks come to 60 points less than the body and fit; the fourth would exceed
    // it by 40. Both headings have to leave with it, so the second page holds 140 points.
    std::vector<ReportBlock> blocks{fixedBlock(*f.composer, bodyH - 100),
                                    fixedBlock(*f.composer, 20), fixedBlock(*f.composer, 20),
                                    fixedBlock(*f.composer, 100)};
    blocks[1].keepWithNext = true;
    blocks[2].keepWithNext = true;
    const auto pages = f.composer->paginate(blocks);
    ASSERT_EQ(pageSizes(pages), (std::vector<size_t>{1, 3}));
    EXPECT_EQ(pages[1][0], &blocks[1]);
    EXPECT_EQ(pages[1][2], &blocks[3]);
    // The position is worked out afresh on the new page and does not keep its value from the old
    // one.
    EXPECT_EQ(blocks[1].y, 0);
}

TEST(Paginate, FirstBlockOfAPageIsNeverCarried) {
    EngineFixture f;
    const qreal bodyH = f.composer->bodyHeight();
    // The heading is already first on its page, and together the two are 20 points too tall for
    // any page. Carrying it along would empty this page and meet the same overflow on the next, so
    // it stays behind.
    std::vector<ReportBlock> blocks{fixedBlock(*f.composer, 20), fixedBlock(*f.composer, bodyH)};
    blocks[0].keepWithNext = true;
    EXPECT_EQ(pageSizes(f.composer->paginate(blocks)), (std::vector<size_t>{1, 1}));
}

TEST(Paginate, OverflowOfAtMostThreeQuarterPointStays) {
    EngineFixture f;
    const qreal bodyH = f.composer->bodyHeight();
    // The two blocks add up to the body height plus `over`: at 0.75 both stay on one page, at 0.8
    // the second moves.
    for (const auto& [over, expected] :
         std::vector<std::pair<qreal, std::vector<size_t>>>{{0.75, {2}}, {0.8, {1, 1}}}) {
        std::vector<ReportBlock> blocks{fixedBlock(*f.composer, 100),
                                        fixedBlock(*f.composer, bodyH - 100 + over)};
        EXPECT_EQ(pageSizes(f.composer->paginate(blocks)), expected) << over;
    }
}

TEST(Paginate, OversizeBlockStaysAloneAndOverflows) {
    EngineFixture f;
    const qreal bodyH = f.composer->bodyHeight();
    // A fixed box has no lines to break between, so it is placed whole. The small blocks before
    // and after it each get a page of their own.
    std::vector<ReportBlock> blocks{fixedBlock(*f.composer, 30),
                                    fixedBlock(*f.composer, bodyH * 1.5),
                                    fixedBlock(*f.composer, 30)};
    EXPECT_EQ(pageSizes(f.composer->paginate(blocks)), (std::vector<size_t>{1, 1, 1}));
}

// A justified paragraph of `words` numbered words in the body style, measured as the engine
// measures blocks.
ReportBlock paragraphBlock(const ReportContext& context, int words) {
    QStringList text;
    const QString stem = context.isArabic() ? QString::fromUtf8("كلمة") : QStringLiteral("word");
    for (int i = 1; i <= words; ++i) {
        text << stem + QString::number(i);
    }
    ReportBlock b;
    b.child = emphasisParagraph(text.join(QLatin1Char(' ')), context.paragraphStyle,
                                TextAlign::justify, context.direction());
    // The frame is kept, unlike in fixedBlock, because the lines of the text are read from it.
    // Layout uses the full body width, so the line breaks are those of the printed page.
    b.frame = b.child->layout(context.layoutContext(),
                              BoxConstraints::tightWidth(ReportComposer::bodyWidth));
    b.height = b.frame->height();
    return b;
}

// The lines a part of a paragraph prints.
std::pair<int, int> printedLines(const ReportBlock& part) {
    // The paragraph's text has to be the first item of the frame; std::get throws if another kind
    // of item is there.
    const TextItem& text = std::get<TextItem>(part.frame->items().at(0));
    // The range is half-open, and endLine may lie beyond the last line, so it is limited to the
    // real line count.
    return {text.firstLine, qMin(text.endLine, text.layout->lineCount())};
}

class OversizeParagraph : public testing::TestWithParam<ReportLang> {};

// A paragraph taller than the body continues between lines; its heading stays with the first
// part, on the page where that part fits at least one line.
TEST_P(OversizeParagraph, ContinuesOnTheNextPagesBetweenLines) {
    EngineFixture f(GetParam());
    ReportComposer& composer = *f.composer;
    const qreal pitch = composer.paragraphStyle.pitch();
    // With room for 3.5 lines the paragraph starts below its heading on page 0. Half a line is too
    // little for even one, so heading and first part both begin on page 1.
    const struct {
        qreal roomBelowHeading;
        std::size_t headingPage;
    } cases[] = {{3.5 * pitch, 0}, {0.5 * pitch, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roomBelowHeading);
        // The filler and the 20-point heading leave exactly roomBelowHeading free on the first
        // page.
        std::vector<ReportBlock> blocks{
            fixedBlock(composer, composer.bodyHeight() - 20 - c.roomBelowHeading),
            fixedBlock(composer, 20), paragraphBlock(composer, 1500), fixedBlock(composer, 30)};
        blocks[1].keepWithNext = true;
        // The lines have to be counted before paginate(), which cuts blocks[2] down to its first
        // part and changes its height.
        const int lines = int(std::lround(blocks[2].height / pitch));
        // More than two bodies of text makes sure that some part is a continuation with another
        // one after it.
        ASSERT_GT(blocks[2].height, 2 * composer.bodyHeight());

        const std::vector<ReportComposer::Page> pages = composer.paginate(blocks);
        ASSERT_GE(pages.size(), 4u);
        EXPECT_EQ(pages[c.headingPage].back(), &blocks[2]) << "the first part follows its heading";
        // The entry before the last one, which is the heading directly above the first part.
        EXPECT_EQ(pages[c.headingPage].end()[-2], &blocks[1]);
        int nextLine = 0;
        for (std::size_t i = c.headingPage; i < pages.size() && nextLine < lines; ++i) {
            EXPECT_LE(composer.pageBottom(pages[i]), composer.bodyHeight()) << "page " << i;
            // On the heading's page the part comes last, below the heading; on later pages the
            // continuation comes first.
            const ReportBlock& part = i == c.headingPage ? *pages[i].back() : *pages[i].front();
            const auto [first, end] = printedLines(part);
            // Each part has to begin where the previous one ended, so a line that is lost or
            // printed twice shows here.
            EXPECT_EQ(first, nextLine) << "page " << i;
            EXPECT_DOUBLE_EQ(part.height, (end - first) * pitch);
            nextLine = end;
        }
        EXPECT_EQ(nextLine, lines) << "every line is printed once";
        EXPECT_EQ(pages.back().back(), &blocks[3]);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OversizeParagraph,
                         testing::Values(ReportLang::en, ReportLang::ar));

// Heights are fractions of the body height, so the cases hold whatever the page measures.
struct FitCase {
    qreal above;    // height of the block before the fit block
    qreal natural;  // natural height of the fit block
    size_t pages;
    qreal minScale;  // expected scale range
    qreal maxScale;
};

class FitBlock : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitBlock, ScalesOrMovesToANewPage) {
    const FitCase c = GetParam();
    EngineFixture f;
    const qreal bodyH = f.composer->bodyHeight();
    std::vector<ReportBlock> blocks{fixedBlock(*f.composer, c.above * bodyH),
                                    fixedBlock(*f.composer, 20),
                                    fixedBlock(*f.composer, c.natural * bodyH)};
    blocks[1].keepWithNext = true;
    // A fit block may be scaled down to the room that is left, where others would move to the next
    // page.
    blocks[2].fit = true;
    const auto pages = f.composer->paginate(blocks);
    ASSERT_EQ(pages.size(), c.pages);
    const ReportBlock& fit = blocks[2];
    EXPECT_GE(fit.scale, c.minScale);
    EXPECT_LE(fit.scale, c.maxScale);
    // At a scale of 0.35 a block of five bodies is still 1.75 bodies high, so fitHeight has to be
    // limited to the free room and cannot simply be scale times natural height.
    EXPECT_LE(fit.y + fit.fitHeight, bodyH + 1e-9) << "a fit block never runs past the body";
    if (fit.scale < 1) {
        // A shrunk block is laid out wider so that it fills the body once scaled: at 0.5 the
        // layout width is 1.9992 body widths, which prints at 0.9996, just inside the edge.
        EXPECT_NEAR(fit.layoutW, ReportComposer::bodyWidth * (1 / fit.scale - 0.0008), 1e-9);
    } else {
        EXPECT_EQ(fit.layoutW, ReportComposer::bodyWidth);
    }
    if (c.pages == 2) {
        EXPECT_EQ(pages[1].front(), &blocks[1]) << "the heading travels with the dashboard";
    }
}

// In the second case the heading leaves a little under 0.7 of the body for a block of height 1,
// hence a scale near that. In the third less than half is left, so block and heading move, and on
// the new page only the heading's 20 points have to be gained by shrinking.
INSTANTIATE_TEST_SUITE_P(Cases, FitBlock,
                         ::testing::Values(FitCase{0.1, 0.5, 1, 1, 1},       // fits at natural size
                                           FitCase{0.3, 1.0, 1, 0.6, 0.72},  // shrunk in place
                                           FitCase{0.5, 1.0, 2, 0.9,
                                                   0.99},  // less than 55 % left: new page
                                           FitCase{0.1, 5.0, 1, 0.35, 0.35}));  // never below 0.35

TEST(Breathe, StretchPointsShareHalfTheFreeSpace) {
    struct Case {
        qreal free;
        qreal gap;
    };
    // Half the free space is divided among three stretch points: 60 gives 30 / 3 = 10. For 300 the
    // share would be 50 but is held at 33.75, and 18 gives 3, which is too little to act on.
    for (const Case c : {Case{60, 10}, Case{300, 33.75}, Case{18, 0}}) {
        EngineFixture f;
        const qreal bodyH = f.composer->bodyHeight();
        std::vector<ReportBlock> blocks;
        for (int i = 0; i < 4; ++i) {
            // The section start's own 3 mm are part of the page before it is filled out.
            blocks.push_back(fixedBlock(*f.composer, (bodyH - c.free - mm(3)) / 4));
        }
        // These are the three stretch points: two marked blocks and one section start. The first
        // block is not among them.
        blocks[1].stretch = blocks[2].sectionStart = blocks[3].stretch = true;
        blocks[2].before = 0;
        blocks[1].after = 4;  // collapses with the gap of the block after it
        auto pages = f.composer->paginate(blocks);
        ASSERT_EQ(pages.size(), 1u);
        // Runs after paginate(), since the free space is known only once the pages are settled,
        // and moves the blocks in place.
        f.composer->breathe(pages);
        const qreal h = blocks[0].height;
        if (c.gap > 0) {
            EXPECT_NEAR(blocks[1].y, h + c.gap, 1e-9) << c.free;
            // The gap and the 4 points after blocks[1] collapse to the larger instead of adding
            // up: with 60 free, the third block stands at 2h + 10 + 10.
            EXPECT_NEAR(blocks[2].y, 2 * h + c.gap + qMax(c.gap, qreal(4)), 1e-9) << c.free;
        } else {
            EXPECT_NEAR(blocks[1].y, h, 1e-9) << "a share of 3 points or less changes nothing";
            EXPECT_NEAR(blocks[2].y, 2 * h + mm(3), 1e-9);
        }
    }
}

TEST(Breathe, SignOffSinksTowardsTheFoot) {
    struct Case {
        qreal free;
        qreal moved;
    };
    // A pinned block does not drop all the way: 100 free points leave 25 below it and 200 leave
    // 25.5. With only 4 free it does not move at all.
    for (const Case c : {Case{100, 75}, Case{200, 174.5}, Case{4, 0}}) {
        EngineFixture f;
        const qreal bodyH = f.composer->bodyHeight();
        std::vector<ReportBlock> blocks{fixedBlock(*f.composer, bodyH - c.free - 40),
                                        fixedBlock(*f.composer, 40)};
        blocks[1].pinBottom = true;
        auto pages = f.composer->paginate(blocks);
        f.composer->breathe(pages);
        // The first block starts at 0, so its height is where the second would stand without
        // pinning.
        EXPECT_NEAR(blocks[1].y - blocks[0].height, c.moved, 1e-9) << c.free;
    }
}

TEST(Breathe, PinnedBlockAloneOnItsPageStays) {
    EngineFixture f;
    const qreal signatureBefore = 17.007874015748033;
    std::vector<ReportBlock> blocks{fixedBlock(*f.composer, 60, signatureBefore)};
    blocks[0].pinBottom = true;
    blocks[0].newPage = true;
    auto pages = f.composer->paginate(blocks);
    f.composer->breathe(pages);
    // Nothing stands above the block to be separated from, so it stays at the top. Its positive
    // space before is kept there, whereas a negative one would be cut to 0.
    EXPECT_DOUBLE_EQ(blocks[0].y, signatureBefore);
}

}  // namespace
