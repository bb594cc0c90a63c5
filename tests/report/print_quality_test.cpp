/*
 * Checks how a picture's pixel width turns into a printed resolution, a quality class and a note.
 * One table drives class and note together, with widths on both sides of each class limit; a
 * separate test checks the resolution itself in dpi.
 */
#include "report/print_quality.h"

#include <gtest/gtest.h>

namespace {

struct QualityCase {
    int width;
    PrintQuality quality;
    const char* note;  // nullptr: no note
};

// Both tails are compared to the letter, so a change to the note's wording has to be made here as
// well.
const QString kPoorTail = QStringLiteral(
    " dpi — it will look pixelated. Export this map at a higher resolution if you can.");
const QString kFairTail = QStringLiteral(" dpi — a little soft on paper.");

class PrintQualityTable : public testing::TestWithParam<QualityCase> {};

TEST_P(PrintQualityTable, ClassAndNote) {
    const QualityCase c = GetParam();
    EXPECT_EQ(printQualityOf(c.width), c.quality) << c.width;
    const auto note = printQualityNote(c.width);
    if (c.note == nullptr) {
        EXPECT_FALSE(note.has_value()) << c.width;
        return;
    }
    ASSERT_TRUE(note.has_value()) << c.width;
    // Rows of class good carry no note and have returned above, so a class other than poor means
    // fair here.
    const QString tail = c.quality == PrintQuality::poor ? kPoorTail : kFairTail;
    EXPECT_EQ(*note, QStringLiteral("Prints at about ") + QString::fromUtf8(c.note) + tail);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, PrintQualityTable,
                         testing::Values(QualityCase{0, PrintQuality::poor, "0"},
                                         QualityCase{-5, PrintQuality::poor, "0"},
                                         QualityCase{1, PrintQuality::poor, "38"},
                                         QualityCase{266, PrintQuality::poor,
                                                     "38"},  // still enlarged 2.5 times
                                         QualityCase{600, PrintQuality::poor, "87"},
                                         // 139.99 dpi: poor, though its note rounds to 140
                                         QualityCase{970, PrintQuality::poor, "140"},
                                         QualityCase{971, PrintQuality::fair, "140"},
                                         QualityCase{1000, PrintQuality::fair, "144"},
                                         // 219.9 dpi: fair, though its note rounds to 220
                                         QualityCase{1524, PrintQuality::fair, "220"},
                                         QualityCase{1525, PrintQuality::good, nullptr},
                                         QualityCase{2000, PrintQuality::good, nullptr}));

// A pixel of width is worth about 0.1443 dpi: 600 gives 86.59 and 2000 gives 288.63. Small
// pictures are held at 38.4 dpi, so 266 pixels (38.39 at that rate) still read 38.4, and 267
// (38.53) is the first width above it.
TEST(PrintQuality, SmallImagesAreEnlargedAndLargeOnesCapped) {
    EXPECT_DOUBLE_EQ(printedDpiOf(100), 38.4);
    EXPECT_DOUBLE_EQ(printedDpiOf(266), 38.4);
    EXPECT_GT(printedDpiOf(267), 38.4);
    EXPECT_NEAR(printedDpiOf(600), 86.59, 0.01);
    EXPECT_NEAR(printedDpiOf(2000), 288.63, 0.01);
}

}  // namespace
