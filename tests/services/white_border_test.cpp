/*
 * Checks the function that cuts the blank margin off a scanned page or logo. Most tests paint a
 * dark rectangle on a white page, trim it and compare the size or pixels with a crop worked out by
 * hand: the content plus a small margin. The rest fix what counts as blank, when the image is
 * returned untouched, that a crop shares no pixels with its source, and which pixels are sampled.
 */
#include "services/white_border.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// Paints in ARGB32 and converts afterwards, because QPainter cannot paint on every format,
// Indexed8 for one. The painter is a temporary that ends with its statement, so painting is
// finished before the conversion.
QImage page(int w, int h, const QRect& content, QImage::Format format = QImage::Format_RGB32) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter(&image).fillRect(content, Qt::black);
    return image.convertToFormat(format);
}

// Tries each offset row by row and returns the first exact match, or a null rectangle if there is
// none.
QRect cropOf(const QImage& original, const QImage& trimmed) {
    // The crop's position: where its top-left content pixel sits in the original.
    for (int y = 0; y <= original.height() - trimmed.height(); ++y) {
        for (int x = 0; x <= original.width() - trimmed.width(); ++x) {
            if (original.copy(x, y, trimmed.width(), trimmed.height()) == trimmed) {
                return {x, y, trimmed.width(), trimmed.height()};
            }
        }
    }
    return {};
}

TEST(TrimWhiteBorder, CutsTheMarginKeepingOnePercentOfTheWidth) {
    // A QRect made from two points includes both corners, so this content is 601 pixels wide and
    // 421 high. One percent of 800 is 8, so the crop runs from 92 to 708 and from 72 to 508, which
    // is 617 by 437.
    const QImage scan = page(800, 600, QRect(QPoint(100, 80), QPoint(700, 500)));
    const QImage trimmed = trimWhiteBorder(scan);
    EXPECT_EQ(trimmed.size(), QSize(708 - 92 + 1, 508 - 72 + 1));
    EXPECT_EQ(trimmed.format(), scan.format());
    EXPECT_EQ(trimmed, scan.copy(QRect(QPoint(92, 72), QPoint(708, 508))));
}

TEST(TrimWhiteBorder, TheMarginIsRoundedAndLimitedToFourToSixteenPixels) {
    const struct {
        int width;
        int margin;
    } cases[] = {{200, 4}, {850, 9}, {849, 8}, {2000, 16}};
    for (const auto& c : cases) {
        const QImage scan = page(c.width, 600, QRect(QPoint(60, 80), QPoint(160, 500)));
        const QImage trimmed = trimWhiteBorder(scan);
        EXPECT_EQ(trimmed.width(), 101 + 2 * c.margin) << c.width;
        // The margin above and below also comes from the width; the height is 600 in all four
        // cases.
        EXPECT_EQ(trimmed.height(), 421 + 2 * c.margin) << c.width;
    }
}

TEST(TrimWhiteBorder, EveryPixelFormatIsJudgedOnTheSameScale) {
    const QImage scan = page(400, 300, QRect(QPoint(50, 40), QPoint(350, 250)));
    // The margin here is 4 on each side, hence the 8 added to both dimensions.
    const QSize expected(301 + 8, 211 + 8);
    for (const QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
          QImage::Format_Grayscale8, QImage::Format_RGB888, QImage::Format_RGBA64,
          QImage::Format_Grayscale16, QImage::Format_Indexed8, QImage::Format_RGB16}) {
        EXPECT_EQ(trimWhiteBorder(scan.convertToFormat(format)).size(), expected) << format;
    }
}

TEST(TrimWhiteBorder, NearWhiteIsBlankAndAnythingDarkerIsContent) {
    QImage scan = page(400, 300, QRect(QPoint(50, 40), QPoint(350, 250)));
    // A band across the top 21 rows, just light enough to be blank, so the crop ignores it.
    QPainter(&scan).fillRect(QRect(QPoint(0, 0), QPoint(399, 20)), QColor(247, 250, 255));
    EXPECT_EQ(trimWhiteBorder(scan).height(), 211 + 8);
    // Red is lower by one and the band becomes content. The crop then starts at row 0, where there
    // is no room for a margin, and ends at 250 + 4, which makes 255 rows.
    QPainter(&scan).fillRect(QRect(QPoint(0, 0), QPoint(399, 20)), QColor(246, 250, 255));
    EXPECT_EQ(trimWhiteBorder(scan).height(), 250 + 4 + 1);
}

TEST(TrimWhiteBorder, TransparentSurroundingsAreCutLikeWhite) {
    QImage logo(400, 300, QImage::Format_ARGB32);
    // Black, but with an alpha of 15 out of 255, so judging the colour without the alpha would
    // take the whole image for content.
    logo.fill(QColor(0, 0, 0, 15));
    QPainter(&logo).fillRect(QRect(QPoint(50, 40), QPoint(350, 250)), QColor(20, 90, 200, 255));
    for (const QImage& image : {logo, logo.convertToFormat(QImage::Format_ARGB32_Premultiplied)}) {
        const QImage trimmed = trimWhiteBorder(image);
        EXPECT_EQ(trimmed.size(), QSize(309, 219));
        // The position is checked as well as the size: 50 - 4 and 40 - 4.
        EXPECT_EQ(cropOf(image, trimmed).topLeft(), QPoint(46, 36));
    }
}

TEST(TrimWhiteBorder, NothingSensibleToCutReturnsTheSameImage) {
    // Content 19 pixels wide or 19 high is left alone, as is a page with no content or no border.
    // In the last image the content starts at 3 and 2, so a margin of 8 reaches past all four
    // edges and nothing is left to cut.
    const QImage narrow = page(800, 600, QRect(400, 100, 19, 400));
    const QImage flat = page(800, 600, QRect(100, 300, 600, 19));
    const QImage blank = page(800, 600, QRect());
    const QImage full = page(800, 600, QRect(0, 0, 800, 600));
    const QImage touching = page(800, 600, QRect(QPoint(3, 2), QPoint(797, 598)));
    for (const QImage& image : {narrow, flat, blank, full, touching}) {
        const QImage trimmed = trimWhiteBorder(image);
        // Equal cache keys mean that the very same image data came back, not merely an equal copy.
        EXPECT_EQ(trimmed.cacheKey(), image.cacheKey());
    }
    EXPECT_TRUE(trimWhiteBorder(QImage()).isNull());
}

TEST(TrimWhiteBorder, TheCropIsAnImageOfItsOwn) {
    for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888,
                              QImage::Format_Grayscale8}) {
        QImage scan = page(800, 600, QRect(QPoint(101, 81), QPoint(701, 501)), format);
        // The two resolutions differ, so swapping them would be noticed.
        scan.setDotsPerMeterX(11811);
        scan.setDotsPerMeterY(5906);
        scan.setText(QStringLiteral("Source"), QStringLiteral("scanner"));
        // copy() makes a deep copy, so this reference cannot change along with the scan.
        const QImage untouched = scan.copy();

        QImage trimmed = trimWhiteBorder(scan);
        ASSERT_EQ(trimmed.size(), QSize(617, 437)) << format;
        const QImage expected = scan.copy(93, 73, 617, 437);
        EXPECT_EQ(trimmed, expected) << format;
        EXPECT_EQ(trimmed.format(), format);
        EXPECT_EQ(trimmed.dotsPerMeterX(), 11811);
        EXPECT_EQ(trimmed.dotsPerMeterY(), 5906);
        EXPECT_EQ(trimmed.text(QStringLiteral("Source")), QStringLiteral("scanner"));

        // Independence is tested both ways: first the crop is painted and the scan compared, then
        // a new crop is taken, the scan is painted and the crop compared.
        trimmed.fill(Qt::red);
        EXPECT_EQ(scan, untouched) << "painting the crop changed the original, format " << format;
        const QImage crop = trimWhiteBorder(scan);
        scan.fill(Qt::blue);
        EXPECT_EQ(crop, expected) << "painting the original changed the crop, format " << format;
    }
}

TEST(TrimWhiteBorder, RowsAreSampledOnEvenPixelsAndColumnsOnEvenRows) {
    QImage scan = page(800, 600, QRect(QPoint(100, 80), QPoint(700, 500)));
    // Odd positions only: a row test never sees a pixel at odd x, a column test never one at
    // odd y.
    scan.setPixel(301, 20, qRgb(0, 0, 0));
    scan.setPixel(20, 301, qRgb(0, 0, 0));
    EXPECT_EQ(trimWhiteBorder(scan).size(), QSize(617, 437));
    // Seen: x even in a row test, y even in a column test.
    scan.setPixel(300, 20, qRgb(0, 0, 0));
    // Each dot now moves one edge: the top to 20 - 8 = 12 and the left to 20 - 8 = 12, while the
    // right and bottom edges stay at 708 and 508.
    scan.setPixel(20, 300, qRgb(0, 0, 0));
    EXPECT_EQ(trimWhiteBorder(scan).size(), QSize(708 - 12 + 1, 508 - 12 + 1));
}

}  // namespace
