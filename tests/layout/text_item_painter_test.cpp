#include "layout/text_item_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "layout/layout_context.h"
#include "layout/paragraph.h"
#include "layout_faces.h"
#include "recording_text_layer.h"
#include "support/pixel_difference.h"

namespace {

constexpr qreal kWidth = 300;
constexpr qreal kZoom = 150.0 / 72;  // 150 dpi

const QString kMarked = QString::fromUtf8(
    "حدّد تقييم تخطيط الدماغ الكمّي الأنماط الأساسية، وتقدّم النتائج الملخّصة أدناه نظرة عامة "
    "على نتائج التقييم، وقد رُوعيت إلى جانب تاريخك السريري أيضاً عند إعداد برنامج مُثبّت "
    "ومهدّئ يزداد استهدافًا.");

struct PaintCase {
    const char* name;
    Qt::LayoutDirection dir;
    TextAlign align;
    std::function<TextSpans(const TypeStyle&)> spans;
};

TextSpans oneSpan(const QString& text, const TypeStyle& style) {
    return {{text, style.spanStyle()}};
}

// Coloured and bold spans with marks, among Latin words and digits. (Underlines are compared in
// the PDF: on a raster, QTextLayout::draw snaps them to whole pixels and the painter does not.)
TextSpans colouredSpans(const TypeStyle& style) {
    SpanStyle red = style.spanStyle();
    red.color = QColor(0xA8206B);
    SpanStyle blue = style.spanStyle(style.bold);
    blue.color = QColor(0x2050C0);
    return {{QString::fromUtf8("حدّد التقييم الكمّي "), red},
            {QString::fromUtf8("نهجًا مُثبّتًا (QEEG 2) "), blue},
            {QString::fromUtf8("وتقدّم النتائج."), red}};
}

const PaintCase kPaintCases[] = {
    {"ArabicJustifiedWithMarks", Qt::RightToLeft, TextAlign::justify,
     [](const TypeStyle& s) { return oneSpan(kMarked, s); }},
    {"ColouredSpans", Qt::RightToLeft, TextAlign::justify, colouredSpans},
    {"EnglishWithLigaturesAndAnArabicPhrase", Qt::LeftToRight, TextAlign::justify,
     [](const TypeStyle& s) {
         return oneSpan(QString::fromUtf8("Affluent officers fitted the staff with effective "
                                          "filters; the summary reads «حدّد الكمّي» in Arabic."),
                        s);
     }},
};

// A paragraph of `spans` laid out `kWidth` points wide.
std::shared_ptr<const QTextLayout> layoutOf(LayoutContext& ctx, const PaintCase& c,
                                            FramePtr& frame) {
    const TypeStyle style = LayoutFaces::paragraphStyle();
    const Paragraph paragraph(c.spans(style), style, c.align, c.dir);
    frame = paragraph.layout(ctx, BoxConstraints::loose(kWidth));
    return std::get<TextItem>(frame->items().at(0)).layout;
}

// The layout painted at 150 dpi on white, as the preview paints a page.
QImage imageOf(const QTextLayout& layout, const std::function<void(QPainter&)>& paint) {
    QImage image(
        QSize(int(kWidth * kZoom),
              int(layout.boundingRect().height() / LayoutContext::kTextScale * kZoom) + 20),
        QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kZoom / LayoutContext::kTextScale, kZoom / LayoutContext::kTextScale);
    paint(painter);
    return image;
}

// The characters of `text` that glyphs stand for (no spaces or direction marks), sorted.
QString inkedCharacters(const QString& text) {
    QString kept;
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        if (!c.isSpace() && c.category() != QChar::Other_Format) {
            kept += c;
        }
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

class TextItemPainterTest : public testing::TestWithParam<PaintCase> {};

// The painter draws glyph run by glyph run what QTextLayout::draw draws: the same glyphs in the
// same places and colours. A glyph out of place or a wrong colour makes strong differences;
// anti-aliased edges only faint ones. Every character reaches the text layer exactly once.
TEST_P(TextItemPainterTest, PaintsWhatQTextLayoutDrawsAndGivesTheTextLayerEveryCharacter) {
    LayoutContext ctx;
    FramePtr frame;
    const auto layout = layoutOf(ctx, GetParam(), frame);
    RecordingTextLayer textLayer;
    const QImage reference =
        imageOf(*layout, [&](QPainter& painter) { layout->draw(&painter, QPointF(0, 0)); });
    const QImage painted = imageOf(*layout, [&](QPainter& painter) {
        TextItemPainter(painter, textLayer).paint(*layout, QPointF(0, 0));
    });
    const PixelDifference d = PixelDifference::between(reference, painted);
    ASSERT_GT(d.ink, 500) << "the text is drawn";
    EXPECT_EQ(d.strong, 0);
    EXPECT_LE(d.faint, d.ink / 20) << "faint differences: " << d.faint << " of " << d.ink;

    EXPECT_EQ(inkedCharacters(textLayer.runs.join(QString())), inkedCharacters(layout->text()))
        << "every character is given to the text layer once";
}

INSTANTIATE_TEST_SUITE_P(Texts, TextItemPainterTest, testing::ValuesIn(kPaintCases),
                         [](const testing::TestParamInfo<PaintCase>& testInfo) {
                             return std::string(testInfo.param.name);
                         });

}  // namespace
