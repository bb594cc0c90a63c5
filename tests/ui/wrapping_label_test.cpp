/*
 * Compares the heights of a WrappingLabel with those of a plain word-wrapped QLabel given the same
 * text and font, so a height kept from an earlier text or font shows up as a difference.
 */
#include "ui/wrapping_label.h"

#include <gtest/gtest.h>

#include <QFont>

namespace {

// The remembered heights are those QLabel gives, also after the text or the font changed.
TEST(WrappingLabel, RemembersHeightsOnlyForTheTextAndFontItMeasured) {
    WrappingLabel remembering(QStringLiteral("Reduced attention and focus"));
    QLabel plain(remembering.text());
    plain.setWordWrap(true);
    const auto expectSameHeights = [&](const char* when) {
        // Width 60 comes back last, to ask for a height already measured after other widths came
        // between.
        for (const int width : {60, 140, 400, 60}) {
            EXPECT_EQ(remembering.heightForWidth(width), plain.heightForWidth(width))
                << when << " at " << width;
        }
    };
    expectSameHeights("first text");

    const QString longer =
        QStringLiteral("Reduced attention and focus — %1").arg(QString(60, QLatin1Char('w')));
    remembering.setText(longer);
    plain.setText(longer);
    expectSameHeights("longer text");

    QFont larger = remembering.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    remembering.setFont(larger);
    plain.setFont(larger);
    expectSameHeights("larger font");
}

}  // namespace
