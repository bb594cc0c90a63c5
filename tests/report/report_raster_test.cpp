#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfDocument>
#include <cmath>

#include "report/build_report_pdf.h"
#include "report/hex_color.h"
#include "report/sections_fixture.h"
#include "report/write_report_pdf.h"
#include "support/frame_probe.h"
#include "support/pdf_page_raster.h"

using namespace Qt::StringLiterals;

namespace {

// Pixels per point of the rendered pages.
constexpr qreal kZoom = 2;

qreal colourDistance(QColor a, QColor b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The complete sample report composed and read back by the PDF rasteriser, next to the engine's
// placement of its blocks, so pixels can be checked where a section should have drawn them.
class RasterisedSample : public testing::TestWithParam<ReportLang> {
protected:
    RasterisedSample() : state(fixtureReport(u"complete.qeeg.json"_s)) {
        ReportComposer composer(testAssets(), state, GetParam());
        bytes = writeReportPdf(composer.compose(buildReportBlocks));
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        document.load(&buffer);

        placement = std::make_unique<SectionsFixture>(state, GetParam());
        ReportComposer& placed = *placement->composer;
        blocks = buildReportBlocks(placed);
        for (ReportBlock& b : blocks) {
            if (!b.fit) {
                b.height = placed.heightOf(b.child);
            }
        }
        pages = placed.paginate(blocks);
        placed.breathe(pages);
    }

    // Page index of a block and the block itself.
    std::pair<int, const ReportBlock*> find(std::size_t blockIndex) const {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            for (const ReportBlock* b : pages[p]) {
                if (b == &blocks[blockIndex]) {
                    return {static_cast<int>(p), b};
                }
            }
        }
        return {-1, nullptr};
    }

    QImage render(int page) const { return rasterisePdfPage(bytes, page, kZoom); }

    // A point of a block's frame on the rendered page.
    static QPoint onPage(const ReportBlock& b, QPointF inBlock) {
        const QPointF page(ReportComposer::paddingSide + inBlock.x() * b.scale,
                           ReportComposer::paddingTop + ReportComposer::headerHeight + b.y +
                               inBlock.y() * b.scale);
        return (page * kZoom).toPoint();
    }

    ReportState state;
    QByteArray bytes;
    QBuffer buffer;
    QPdfDocument document;
    std::unique_ptr<SectionsFixture> placement;
    std::vector<ReportBlock> blocks;
    std::vector<ReportComposer::Page> pages;
};

// Blocks of the complete report: patient and overview (9), then the four map pages.
constexpr std::size_t kFirstMap = 9;
constexpr std::size_t kDashboard = kFirstMap + 4 + 1 + 5 + 3 + 2;

TEST_P(RasterisedSample, MapPageShowsTheMapWhereItBelongs) {
    ASSERT_EQ(document.status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(document.pageCount(), static_cast<int>(pages.size()));
    const auto [page, block] = find(kFirstMap);
    ASSERT_EQ(page, 1);
    const auto images = probeFrame(*placement->layout(block->child));
    ASSERT_EQ(images.back().kind, ProbeItem::Kind::image);
    const QRectF rect = images.back().rect;
    // The map fills the body width (400 px at 96 dpi enlarged to the body).
    EXPECT_NEAR(rect.width(), ReportComposer::bodyWidth, 0.01);

    const QImage source = QImage::fromData(state.maps[0].image->bytes());
    const QImage rendered = render(page);
    int matching = 0, coloured = 0, samples = 0;
    for (int i = 1; i < 10; ++i) {
        for (int j = 1; j < 10; ++j) {
            const QPointF rel(i / 10.0, j / 10.0);
            const QColor want =
                source.pixelColor(int(rel.x() * source.width()), int(rel.y() * source.height()));
            const QPoint at = onPage(
                *block, rect.topLeft() + QPointF(rel.x() * rect.width(), rel.y() * rect.height()));
            const QColor got = rendered.pixelColor(at);
            matching += colourDistance(want, got) < 60;
            coloured += colourDistance(got, Qt::white) > 60;
            ++samples;
        }
    }
    // Sharp details (electrodes, outlines) may fall between pixels; the map itself must be there.
    EXPECT_GT(matching, samples * 8 / 10);
    EXPECT_GT(coloured, samples / 3);
}

TEST_P(RasterisedSample, ScoreRingArcIsPaintedInTheTierColour) {
    const auto [page, block] = find(kDashboard);
    ASSERT_GE(page, 0);
    ASSERT_TRUE(block->fit);
    const FramePtr grid = block->child->layout(placement->composer->layoutContext(),
                                               BoxConstraints::tightWidth(block->layoutW));
    // The sixth dimension scores 8: the "Optimal Range" green, 80 % of the ring.
    const QColor green = hexColor(0x2E7D5B);
    std::optional<QPainterPath> arc;
    for (const ProbeItem& item : probePaths(probeFrame(*grid), green)) {
        if (item.stroked) {
            arc = item.path;
        }
    }
    ASSERT_TRUE(arc);
    const QPointF top = arc->elementAt(0);
    const qreal r = 17 * 31.181102362204726 / 40;
    const QPointF centre = top + QPointF(0, r);

    const QImage rendered = render(page);
    const QColor threeOClock = rendered.pixelColor(onPage(*block, centre + QPointF(r, 0)));
    const QColor sixOClock = rendered.pixelColor(onPage(*block, centre + QPointF(0, r)));
    const qreal diagonal = r / std::sqrt(2.0);
    // Half past ten lies in the last fifth of the circle: only the grey track.
    const QColor tenThirty =
        rendered.pixelColor(onPage(*block, centre + QPointF(-diagonal, -diagonal)));
    EXPECT_LT(colourDistance(threeOClock, green), 50) << threeOClock.name().toStdString();
    EXPECT_LT(colourDistance(sixOClock, green), 50) << sixOClock.name().toStdString();
    EXPECT_LT(colourDistance(tenThirty, QColor(230, 226, 217)), 50)
        << tenThirty.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, RasterisedSample,
                         testing::Values(ReportLang::en, ReportLang::ar), [](const auto& testInfo) {
                             return testInfo.param == ReportLang::ar ? "Arabic" : "English";
                         });

}  // namespace
