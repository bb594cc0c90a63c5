/*
 * Checks which direction a rich paragraph takes and where its Latin and Arabic words land, by
 * laying it out and comparing the ink of character ranges.
 */
#include <gtest/gtest.h>

#include "report/engine_fixture.h"
#include "support/text_ink.h"

namespace {

using textInk::inkOf;
using textInk::layoutOf;

RichSpan span(const QString& text) {
    RichSpan s;
    s.text = text;
    return s;
}

TEST(RichParagraph, ArabicInALatinParagraphReadsRightToLeft) {
    EngineFixture f;
    const QString first = QString::fromUtf8("الأولى");
    const QString second = QString::fromUtf8("الثانية");
    RichParagraph p;
    p.spans.push_back(span(QStringLiteral("Label: ") + first + QLatin1Char(' ') + second));
    const ParagraphPtr para = f.composer->richParagraph(p);
    ASSERT_EQ(para->dir(), Qt::LeftToRight);
    const FramePtr frame = para->layout(f.composer->layoutContext(), BoxConstraints::loose(400));
    const QTextLayout& layout = layoutOf(*frame);
    // Ranges are given as start and length: "Label:" fills 0 to 5 and the space is 6, so the first
    // Arabic word starts at 7 and the second one space after its end.
    const QRectF label = inkOf(layout, 0, 6);
    const QRectF one = inkOf(layout, 7, first.size());
    const QRectF two = inkOf(layout, 8 + first.size(), second.size());
    EXPECT_LT(label.right(), two.left()) << "the Latin label comes first";
    EXPECT_LT(two.right(), one.left()) << "the first Arabic word stands rightmost";
}

TEST(RichParagraph, RightToLeftRichParagraphFromItsFirstLetter) {
    EngineFixture f;
    RichParagraph p;
    // Digits and the hyphen have no strong direction, so the first Arabic letter decides.
    p.spans.push_back(span(QString::fromUtf8("12 - مرحبا")));
    EXPECT_EQ(f.composer->richParagraph(p)->dir(), Qt::RightToLeft);
    RichParagraph flagged;
    // The flag outweighs the letters: purely Latin text still becomes right to left.
    flagged.rtl = true;
    flagged.spans.push_back(span(QStringLiteral("Latin text")));
    EXPECT_EQ(f.composer->richParagraph(flagged)->dir(), Qt::RightToLeft);
}

}  // namespace
