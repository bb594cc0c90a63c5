/*
 * Lays out paragraphs and checks the resulting frame against the QTextLayout inside it: line
 * pitch, line breaks, justification, alignment and font fallback. A test builds its paragraph with
 * oneSpan, lays it out in a LayoutContext under width limits, and reads the lines back through
 * layoutOf. Frame sizes and inkOf rectangles are compared in points, while line metrics are in
 * scaled layout units and are multiplied by kUnit first.
 */
#include "layout/paragraph.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>

#include "layout/layout_context.h"
#include "layout_faces.h"
#include "support/text_ink.h"

namespace {

using textInk::inkOf;
using textInk::layoutOf;

// Layouts are in units of 1/kTextScale point.
constexpr qreal kUnit = 1 / LayoutContext::kTextScale;

// A paragraph of `text` in one span of `style`.
std::shared_ptr<const Paragraph> oneSpan(const QString& text, const TypeStyle& style,
                                         TextAlign align, Qt::LayoutDirection dir) {
    return std::make_shared<Paragraph>(TextSpans{TextSpan{text, style.spanStyle()}}, style, align,
                                       dir);
}

// Eight copies of a 64-character sentence, 512 characters in all. The text ends in a space, so a
// word appended to it starts as a word of its own.
QString longText() {
    return QStringLiteral("The quick brown fox jumps over the lazy dog near the riverbank. ")
        .repeated(8);
}

TEST(Paragraph, EveryLineTakesOnePitch) {
    LayoutContext ctx;
    const TypeStyle s = LayoutFaces::paragraphStyle();
    const FramePtr empty = oneSpan(QString(), s, TextAlign::left, Qt::LeftToRight)
                               ->layout(ctx, BoxConstraints::loose(300));
    EXPECT_DOUBLE_EQ(empty->height(), s.pitch()) << "an empty paragraph still takes one line";
    EXPECT_TRUE(empty->items().empty());

    const FramePtr frame = oneSpan(longText(), s, TextAlign::justify, Qt::LeftToRight)
                               ->layout(ctx, BoxConstraints::loose(300));
    const QTextLayout& layout = layoutOf(*frame);
    // Stops the test when there are too few lines for the per-line checks below to show a steady
    // pitch.
    ASSERT_GT(layout.lineCount(), 3);
    EXPECT_DOUBLE_EQ(frame->height(), layout.lineCount() * s.pitch());
    EXPECT_DOUBLE_EQ(frame->width(), 300);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        // Qt keeps line positions in 1/64 point.
        EXPECT_NEAR((line.y() + line.ascent()) * kUnit, s.firstBaseline() + i * s.pitch(),
                    1.0 / 64);
        EXPECT_LE(line.naturalTextWidth() * kUnit, 300 + 1e-9);
    }
}

// A word far longer than a line (a name typed without spaces) is broken anywhere, every line of
// it full, while the words around it still break only between words.
TEST(Paragraph, AWordLongerThanManyLinesBreaksAnywhereAndTheWordsAroundItDoNot) {
    LayoutContext ctx;
    const QString before = longText();
    const QString after = QStringLiteral(" ") + longText();
    // The text has 512 + 20000 + 513 characters, so the long word takes up positions 512 to 20511.
    const QString text = before + QString(20000, QLatin1Char('m')) + after;
    const FramePtr frame =
        oneSpan(text, LayoutFaces::paragraphStyle(), TextAlign::left, Qt::LeftToRight)
            ->layout(ctx, BoxConstraints::loose(300));
    const QTextLayout& layout = layoutOf(*frame);
    int wordLines = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int start = line.textStart();
        const int end = start + line.textLength();
        EXPECT_LE(line.naturalTextWidth() * kUnit, 300 + 1e-9) << i;
        // True for lines with 512 <= start and end < 20512. The line that holds the end of the
        // word is left out, because it goes on with the words after it and need not be full of
        // m's.
        const bool insideWord = start >= before.size() && end < text.size() - after.size();
        if (insideWord) {
            ++wordLines;
            // A full line may still fall short by the width of the letter that no longer fitted.
            // The allowance of 12 points is a little more than one em at the 10.2 point size.
            EXPECT_GT(line.naturalTextWidth() * kUnit, 300 - 12) << "line " << i << " is full";
        } else if (end < text.size()) {
            // A line that ends in a space cannot have taken the first letters of the long word
            // along, so the word has to start on a line of its own. The line with the word's tail
            // is checked here too.
            const QChar last = text.at(end - 1);
            EXPECT_TRUE(last == u' ' || end == before.size()) << "line " << i << " ends in a word";
        }
    }
    // Without this count the test would pass even if no line had ever been taken as lying inside
    // the word.
    EXPECT_GT(wordLines, 50);
    EXPECT_EQ(layout.lineAt(layout.lineCount() - 1).textStart() +
                  layout.lineAt(layout.lineCount() - 1).textLength(),
              text.size());
}

// An Arabic justified paragraph with a Latin run: every line but the last fills the width with
// even word gaps (Qt's own justification hands one gap most of the spare width), on the line
// breaks of the unjustified text, and the last line sits at the right.
TEST(Paragraph, ArabicJustifiedLinesSpreadEvenlyAtWordGaps) {
    LayoutContext ctx;
    const QString sentence = QString::fromUtf8(
        "حدّد تقييم تخطيط الدماغ الكمّي (QEEG) الأنماط الأساسية لنشاط الدماغ التي لوحظت أثناء "
        "التسجيل. وتقدّم النتائج الملخّصة أدناه نظرة عامة على نتائج التقييم. ");
    // Trimming removes the space after the last sentence, so the last line ends in a word.
    const QString paragraph = sentence.repeated(3).trimmed();
    const TypeStyle s = LayoutFaces::paragraphStyle();
    const FramePtr frame = oneSpan(paragraph, s, TextAlign::justify, Qt::RightToLeft)
                               ->layout(ctx, BoxConstraints::loose(300));
    const QTextLayout& layout = layoutOf(*frame);
    const FramePtr plain = oneSpan(paragraph, s, TextAlign::start, Qt::RightToLeft)
                               ->layout(ctx, BoxConstraints::loose(300));
    const QTextLayout& unjustified = layoutOf(*plain);
    ASSERT_GT(layout.lineCount(), 3);
    ASSERT_EQ(layout.lineCount(), unjustified.lineCount());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        EXPECT_EQ(line.textStart(), unjustified.lineAt(i).textStart()) << "line " << i;
        QList<QRectF> words;
        int wordStart = line.textStart();
        const int end = line.textStart() + line.textLength();
        // The loop runs one step past the line to close a word that ends with it. Testing c == end
        // first keeps paragraph.at(c) from reading beyond the text on the last line.
        for (int c = wordStart; c <= end; ++c) {
            if (c == end || paragraph.at(c) == u' ') {
                // A space at the end of a line, or two in a row, leaves an empty word, which is
                // skipped. A line "ab cd " gives the words (0, 2) and (3, 2) and nothing for the
                // position after the last space.
                if (c > wordStart) {
                    words.append(inkOf(layout, wordStart, c - wordStart));
                }
                wordStart = c + 1;
            }
        }
        // Words were collected in reading order, which runs from right to left here. Sorted by
        // their left edge, neighbours in the list are neighbours on the line, and the last one is
        // the rightmost.
        std::sort(words.begin(), words.end(),
                  [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        const bool last = i + 1 == layout.lineCount();
        EXPECT_NEAR(words.last().right(), 300, 1.0) << "line " << i << " ends at the right";
        if (last) {
            EXPECT_GT(words.first().left(), 30) << "the last line is not spread";
            continue;
        }
        EXPECT_NEAR(words.first().left(), 0, 1.0) << "line " << i << " starts at the left";
        qreal narrowest = 1e9;
        qreal widest = 0;
        for (int w = 1; w < words.size(); ++w) {
            const qreal gap = words[w].left() - words[w - 1].right();
            narrowest = qMin(narrowest, gap);
            widest = qMax(widest, gap);
        }
        // Gaps run from ink to ink, so they vary a little with the shapes of the letters on either
        // side even when the word spaces are equal; hence a tolerance instead of equality.
        EXPECT_LT(widest - narrowest, 1.5)
            << "line " << i << " gaps " << narrowest << " to " << widest;
    }
}

// With no width limit there is no far edge to align to, so right-aligned text must give a frame as
// wide as its single line.
TEST(Paragraph, UnboundedWidthIsTheTextsOwnWidth) {
    LayoutContext ctx;
    const FramePtr frame = oneSpan(QStringLiteral("Page 1 of 3"), LayoutFaces::paragraphStyle(),
                                   TextAlign::right, Qt::LeftToRight)
                               ->layout(ctx, BoxConstraints());
    const QTextLayout& layout = layoutOf(*frame);
    EXPECT_EQ(layout.lineCount(), 1);
    EXPECT_NEAR(frame->width(), layout.lineAt(0).naturalTextWidth() * kUnit, 0.001);
}

// left and right hold whatever the direction, while start and end follow it. A justified paragraph
// of one line is also its own last line, so it sits at the start side, which is the right for
// right-to-left text.
TEST(Paragraph, AlignmentFollowsDirection) {
    LayoutContext ctx;
    struct Case {
        TextAlign align;
        Qt::LayoutDirection dir;
        bool atRight;
    };
    const Case cases[] = {
        {TextAlign::left, Qt::RightToLeft, false},   {TextAlign::right, Qt::LeftToRight, true},
        {TextAlign::start, Qt::RightToLeft, true},   {TextAlign::end, Qt::LeftToRight, true},
        {TextAlign::justify, Qt::RightToLeft, true}, {TextAlign::start, Qt::LeftToRight, false},
    };
    const QString word = QString::fromUtf8("نص قصير");
    for (const Case& c : cases) {
        const FramePtr frame = oneSpan(word, LayoutFaces::paragraphStyle(), c.align, c.dir)
                                   ->layout(ctx, BoxConstraints::loose(400));
        // The text is far shorter than the 400 points offered, so the centre of its ink falls
        // clearly on one side of the middle at 200.
        const QRectF ink = inkOf(layoutOf(*frame), 0, word.size());
        EXPECT_EQ(ink.center().x() > 200, c.atRight) << int(c.align) << " " << int(c.dir);
    }
}

TEST(Paragraph, GlyphsComeFromTheFirstFaceThatHasThem) {
    LayoutContext ctx;
    const QString mixed = QString::fromUtf8("Focus مرحبا");
    const FramePtr frame =
        oneSpan(mixed, LayoutFaces::paragraphStyle(), TextAlign::left, Qt::LeftToRight)
            ->layout(ctx, BoxConstraints::loose(400));
    const QTextLayout& layout = layoutOf(*frame);
    // Positions 0 to 4 are "Focus" and 6 to 10 the Arabic word. If there is no glyph run, value(0)
    // gives an empty one, and the comparison fails instead of reading out of range.
    EXPECT_EQ(layout.glyphRuns(0, 5).value(0).rawFont().familyName(), LayoutFaces::latin().family);
    // Outfit has no Arabic, Outfit Bold neither: Tajawal is the first fallback with it.
    EXPECT_EQ(layout.glyphRuns(6, 5).value(0).rawFont().familyName(), LayoutFaces::arabic().family);
}

}  // namespace
