#include <gtest/gtest.h>

#include <QGlyphRun>

#include "report/engine_fixture.h"

namespace {

RichSpan span(const QString& text) {
    RichSpan s;
    s.text = text;
    return s;
}

// Layouts are in units of 1/kTextScale point.
constexpr qreal kUnit = 1 / LayoutContext::kTextScale;

// The extent in points of the glyphs that print text[from, from + length).
QRectF inkOf(const QTextLayout& layout, int from, int length) {
    QRectF r;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        r = r.united(run.boundingRect());
    }
    return QTransform::fromScale(kUnit, kUnit).mapRect(r);
}

const QTextLayout& layoutOf(const Frame& frame) {
    return *std::get<TextItem>(frame.items().at(0)).layout;
}

TEST(RichParagraph, ArabicInALatinParagraphReadsRightToLeft) {
    EngineFixture f;
    const QString first = QString::fromUtf8("الأولى");
    const QString second = QString::fromUtf8("الثانية");
    RichParagraph p;
    p.spans.push_back(span("Label: " + first + " " + second));
    const ParagraphPtr para = f.composer->richParagraph(p);
    ASSERT_EQ(para->dir(), Qt::LeftToRight);
    const FramePtr frame = para->layout(f.composer->layoutContext(), BoxConstraints::loose(400));
    const QTextLayout& layout = layoutOf(*frame);
    const QRectF label = inkOf(layout, 0, 6);
    const QRectF one = inkOf(layout, 7, first.size());
    const QRectF two = inkOf(layout, 8 + first.size(), second.size());
    EXPECT_LT(label.right(), two.left()) << "the Latin label comes first";
    EXPECT_LT(two.right(), one.left()) << "the first Arabic word stands rightmost";
}

TEST(RichParagraph, RightToLeftRichParagraphFromItsFirstLetter) {
    EngineFixture f;
    RichParagraph p;
    p.spans.push_back(span(QString::fromUtf8("12 - مرحبا")));
    EXPECT_EQ(f.composer->richParagraph(p)->dir(), Qt::RightToLeft);
    RichParagraph flagged;
    flagged.rtl = true;
    flagged.spans.push_back(span("Latin text"));
    EXPECT_EQ(f.composer->richParagraph(flagged)->dir(), Qt::RightToLeft);
}

}  // namespace
