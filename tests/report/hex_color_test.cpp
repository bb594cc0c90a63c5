/*
 * Checks that hexColor reads 0xRRGGBB as an opaque colour and that tint8 mixes a colour into white
 * at a strength of 20/255.
 */
#include "report/hex_color.h"

#include <gtest/gtest.h>

namespace {

TEST(HexColor, SplitsTheChannels) {
    const QColor c = hexColor(0x4B1173);
    EXPECT_EQ(c.red(), 0x4B);
    EXPECT_EQ(c.green(), 0x11);
    EXPECT_EQ(c.blue(), 0x73);
    EXPECT_EQ(c.alpha(), 255);
}

TEST(HexColor, TintIsPaleAndKeepsWhite) {
    const QColor white = tint8(0xFFFFFF);
    EXPECT_DOUBLE_EQ(white.redF(), 1.0);
    EXPECT_DOUBLE_EQ(white.blueF(), 1.0);

    const QColor black = tint8(0x000000);
    // Black shows the full effect: each channel falls from 1 to 235/255, about 0.922.
    for (const float channel : {black.redF(), black.greenF(), black.blueF()}) {
        EXPECT_NEAR(channel, 1.0 - 20.0 / 255.0, 1e-4);
    }
    // A saturated colour keeps its hue but moves close to white.
    const QColor red = tint8(0xFF0000);
    EXPECT_EQ(red.red(), 255);
    EXPECT_NEAR(red.greenF(), 1.0 - 20.0 / 255.0, 1e-4);
}

}  // namespace
