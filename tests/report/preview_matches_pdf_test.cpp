// The preview paints pages straight from the composed frames; the PDF is written from the same
// frames. Both must show the same page: every page of the sample reports, in both languages,
// painted for the preview and rasterised from the PDF at the preview's resolution.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "pdf/pdf_rasterizer.h"
#include "report/compose_report.h"
#include "report/page_image.h"
#include "report/write_report_pdf.h"
#include "support/fixtures.h"
#include "support/test_assets.h"

namespace {

constexpr double kPreviewDpi = 144;

// The tolerance. The two painters antialias differently: Qt's raster engine and the PDF
// rasteriser place glyphs at slightly different subpixel offsets and resample pictures with
// different filters, so single pixels along edges differ by up to the whole contrast of the edge.
// Averaged over blocks of 8 x 8 pixels (1.4 mm at 144 dpi, less than the height of a small
// letter) those differences stay below 30 of 255 in every channel on every sample page. A glyph,
// word, rule or picture missing or moved by a point changes a block by far more than kMaxBlock.
constexpr int kBlock = 8;
constexpr int kMaxBlock = 40;

// The largest difference of one colour channel between the block means of `a` and `b`.
int largestBlockDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int top = 0; top + kBlock <= a.height(); top += kBlock) {
        for (int left = 0; left + kBlock <= a.width(); left += kBlock) {
            int sums[2][3] = {};
            for (int y = top; y < top + kBlock; ++y) {
                for (int x = left; x < left + kBlock; ++x) {
                    const QRgb pixels[2] = {a.pixel(x, y), b.pixel(x, y)};
                    for (int i = 0; i < 2; ++i) {
                        sums[i][0] += qRed(pixels[i]);
                        sums[i][1] += qGreen(pixels[i]);
                        sums[i][2] += qBlue(pixels[i]);
                    }
                }
            }
            for (int channel = 0; channel < 3; ++channel) {
                largest = std::max(
                    largest, std::abs(sums[0][channel] - sums[1][channel]) / (kBlock * kBlock));
            }
        }
    }
    return largest;
}

struct Sample {
    const char* file;
    ReportLang lang;
};

class PreviewMatchesPdf : public testing::TestWithParam<Sample> {
protected:
    const ComposedReport report = composeReport(
        testAssets(), fixtureReport(QString::fromLatin1(GetParam().file)), GetParam().lang);
};

TEST_P(PreviewMatchesPdf, EveryPageLooksAsTheRasterisedPdfShowsIt) {
    PdfRasterizer rasterizer(writeReportPdf(report));
    ASSERT_EQ(rasterizer.pageCount(), int(report.pages.size()));
    for (int page = 0; page < rasterizer.pageCount(); ++page) {
        SCOPED_TRACE(page + 1);
        const QImage painted = pageImage(report.pages[size_t(page)], kPreviewDpi);
        const QImage rasterised = rasterizer.render(page, kPreviewDpi);
        ASSERT_EQ(painted.size(), rasterised.size());
        ASSERT_EQ(painted.format(), QImage::Format_RGB32);
        EXPECT_LE(largestBlockDifference(painted, rasterised), kMaxBlock);
    }
}

// The tolerance sees a fault: the first page with its body one point lower.
TEST_P(PreviewMatchesPdf, APageWithItsBodyMovedByAPointIsTold) {
    PdfRasterizer rasterizer(writeReportPdf(report));
    LaidOutPage moved = report.pages.front();
    for (size_t i = 1; i + 1 < moved.frames.size(); ++i) {
        moved.frames[i].at += QPointF(0, 1);
    }
    EXPECT_GT(
        largestBlockDifference(pageImage(moved, kPreviewDpi), rasterizer.render(0, kPreviewDpi)),
        kMaxBlock);
}

INSTANTIATE_TEST_SUITE_P(Samples, PreviewMatchesPdf,
                         testing::Values(Sample{"blank.qeeg.json", ReportLang::en},
                                         Sample{"blank.qeeg.json", ReportLang::ar},
                                         Sample{"complete.qeeg.json", ReportLang::en},
                                         Sample{"complete.qeeg.json", ReportLang::ar}),
                         [](const testing::TestParamInfo<Sample>& testInfo) {
                             const std::string file = testInfo.param.file;
                             return file.substr(0, file.find('.')) +
                                    (testInfo.param.lang == ReportLang::ar ? "Arabic" : "English");
                         });

}  // namespace
