/*
 * Paints one QTextLayout into a small PDF twice, through QTextLayout::draw and through
 * TextItemPainter, and compares the two rasterised pages pixel by pixel. A second test extracts
 * the text from PDFs painted by TextItemPainter and looks up each typed word in it. Both tests
 * take their layouts from LaidOutText, which lays out boxes with the report's own styles, and pass
 * them through pdfOf, where the painting function is the one thing that varies. They judge
 * finished PDF bytes, after the text layer has been completed, and not calls on the painter.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRegularExpression>
#include <functional>

#include "layout/layout_context.h"
#include "layout/text_item_painter.h"
#include "pdf/pdf_text_layer.h"
#include "pdf/point_pages.h"
#include "report/engine_fixture.h"
#include "report/text_builders.h"
#include "support/pdf_probe.h"
#include "support/pixel_difference.h"

namespace {

// In points. The text spans x from 40 to at most 340, inside the roughly 420 points of an A5
// page's width.
const QPointF kAt(40, 40);
constexpr qreal kWidth = 300;
// Pixels per point, about 2.08, so an A5 page of about 420 by 595 points becomes about 875 by 1240
// pixels.
constexpr qreal kZoom = 150.0 / 72;  // 150 dpi

using Painting = std::function<void(QPainter&, PdfTextLayer&, const QTextLayout&)>;

// Leaves the text layer without runs. That suits the reference page, which is compared by its
// pixels alone.
void drawnByQt(QPainter& painter, PdfTextLayer&, const QTextLayout& layout) {
    layout.draw(&painter, QPointF(0, 0));
}

void drawnByGlyphRuns(QPainter& painter, PdfTextLayer& textLayer, const QTextLayout& layout) {
    TextItemPainter(painter, textLayer).paint(layout, QPointF(0, 0));
}

// A one-page PDF with `layout` painted as the composer paints its pages, text layer included.
QByteArray pdfOf(const QTextLayout& layout, const Painting& painting) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PdfTextLayer textLayer;
    {
        // The inner scope ends the painter first and then the writer, whose destructor finishes
        // the file. Reading the buffer before that would give an incomplete PDF.
        QPdfWriter writer(&buffer);
        pointPages::setUp(writer, QPageSize::A5);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        // As the frame painter does: layouts are in units of 1/kTextScale point.
        painter.translate(kAt);
        // Scaling comes after the translation, so kAt stays in points; the other way round, the
        // offset would shrink by kTextScale too.
        painter.scale(1 / LayoutContext::kTextScale, 1 / LayoutContext::kTextScale);
        painting(painter, textLayer, layout);
    }
    // The text layer is worked out against the closed file's bytes and applied as edits to those
    // same bytes.
    PdfEdits edits;
    textLayer.complete(buffer.data(), edits);
    return edits.applyTo(buffer.data());
}

// The page as the preview shows it: Qt PDF's rasteriser, on white paper.
QImage rasterOf(const QByteArray& pdf) {
    // Declared before the document, which reads from it, and so destroyed after it.
    QBuffer buffer;
    buffer.setData(pdf);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    const QSize size = (document.pagePointSize(0) * kZoom).toSize();
    QImage page(size, QImage::Format_RGB32);
    // A new QImage has undefined pixels. Filling it gives both rasters the same opaque ground, so
    // pixels without text compare equal.
    page.fill(Qt::white);
    // The temporary painter ends with this statement, before the image is returned.
    QPainter(&page).drawImage(0, 0, document.render(0, size));
    return page;
}

// Paragraph boxes laid out as the composer lays them out, in the Arabic or English report.
class LaidOutText {
public:
    explicit LaidOutText(ReportLang lang)
        : composer_(std::make_unique<ReportComposer>(testAssets(), state_, lang)) {}

    const ReportContext& context() const { return *composer_; }

    // Expects the box's first item to be text; std::get throws for another kind. The returned
    // pointer shares ownership, so a layout stays valid when the next call replaces the frame, as
    // the extraction test needs when it collects several.
    std::shared_ptr<const QTextLayout> layoutOf(const BoxPtr& box) {
        frame_ = box->layout(ctx_, BoxConstraints::loose(kWidth));
        return std::get<TextItem>(frame_->items().at(0)).layout;
    }

private:
    // Must stay above the composer: members are initialised in declaration order, and the
    // composer's constructor is given this state.
    ReportState state_ = ReportState::blank();
    std::unique_ptr<ReportComposer> composer_;
    LayoutContext ctx_;
    FramePtr frame_;
};

// Holds letters with one mark and with two, and tanween typed both after the final alif (أيضاً)
// and before it (استهدافًا).
const QString kMarked = QString::fromUtf8(
    "حدّد تقييم تخطيط الدماغ الكمّي الأنماط الأساسية، وتقدّم النتائج الملخّصة أدناه نظرة عامة "
    "على نتائج التقييم، وقد رُوعيت إلى جانب تاريخك السريري أيضاً عند إعداد برنامج مُثبّت "
    "ومهدّئ يزداد استهدافًا.");

struct LookCase {
    const char* name;
    ReportLang lang;
    // A function, because the styles and faces it needs exist only once the test has built a
    // composer for `lang`.
    std::function<BoxPtr(const ReportContext&)> box;
};

TextSpans colouredSpans(const ReportContext& context) {
    SpanStyle red;
    red.face = context.body();
    red.fallback = context.fallbackFaces(context.body());
    red.size = 10.2;
    red.color = QColor(0xA8206B);
    // Starting from a copy keeps the size and fallback faces, so the spans differ in face, colour
    // and underline only.
    SpanStyle blue = red;
    blue.face = context.bodyBold();
    blue.color = QColor(0x2050C0);
    blue.underline = true;
    return {{QString::fromUtf8("حدّد التقييم الكمّي "), red},
            {QString::fromUtf8("نهجًا مُثبّتًا (QEEG 2) "), blue},
            {QString::fromUtf8("وتقدّم النتائج."), red}};
}

const LookCase kLookCases[] = {
    {"ArabicJustifiedParagraphWithMarks", ReportLang::ar,
     [](const ReportContext& context) {
         return emphasisParagraph(kMarked + QStringLiteral(" **") + kMarked + QStringLiteral("**"),
                                  context.paragraphStyle, TextAlign::justify, context.direction());
     }},
    {"ArabicUnderlinedHeadingWithLatin", ReportLang::ar,
     [](const ReportContext& context) {
         return textParagraph(QString::fromUtf8("نظرة عامة على تخطيط الدماغ الكمّي (QEEG):"),
                              context.headingStyle, TextAlign::right, context.direction(), true);
     }},
    {"ColouredSpansWithMarks", ReportLang::ar,
     [](const ReportContext& context) {
         return spansParagraph(colouredSpans(context), context.paragraphStyle, TextAlign::justify,
                               context.direction());
     }},
    {"EnglishWithLigaturesAndAnArabicPhrase", ReportLang::en,
     [](const ReportContext& context) {
         // The Latin words offer ffl, ffi, ff and fi to the shaper, and the quoted phrase puts a
         // right-to-left run inside a left-to-right line.
         return emphasisParagraph(
             QString::fromUtf8("Affluent officers **fitted the staff** with effective "
                               "filters; the summary reads «حدّد الكمّي» in Arabic."),
             context.paragraphStyle, TextAlign::justify, context.direction());
     }},
    {"EnglishUnderlinedHeading", ReportLang::en,
     [](const ReportContext& context) {
         return textParagraph(QStringLiteral("QEEG Overview:"), context.headingStyle,
                              TextAlign::left, context.direction(), true);
     }},
};

class TextItemPainterLook : public testing::TestWithParam<LookCase> {};

// The page looks as QTextLayout::draw paints it: same glyphs in the same places and colours,
// same underlines. Marks drawn as outlines differ only in the anti-aliasing of their edges; a
// glyph out of place, a lost underline or a wrong colour makes strong differences.
TEST_P(TextItemPainterLook, MatchesQTextLayoutDraw) {
    LaidOutText laidOut(GetParam().lang);
    const auto layout = laidOut.layoutOf(GetParam().box(laidOut.context()));
    // Both PDFs come from the same layout object, so shaping and line breaks are identical and a
    // difference can come only from the painting.
    const QImage reference = rasterOf(pdfOf(*layout, drawnByQt));
    const QImage painted = rasterOf(pdfOf(*layout, drawnByGlyphRuns));
    const PixelDifference d = PixelDifference::between(reference, painted);
    // Two blank pages would match perfectly, so the comparison counts only if there is enough ink.
    ASSERT_GT(d.ink, 500) << "the text is on the page";
    EXPECT_EQ(d.strong, 0);
    // Allows one faint pixel for every 20 of ink: with 10000 of ink, up to 500.
    EXPECT_LE(d.faint, d.ink / 20) << "faint differences: " << d.faint << " of " << d.ink;
}

INSTANTIATE_TEST_SUITE_P(Texts, TextItemPainterLook, testing::ValuesIn(kLookCases),
                         [](const testing::TestParamInfo<LookCase>& testInfo) {
                             // Becomes part of the test's name, so case names must be unique and
                             // made of letters and digits.
                             return std::string(testInfo.param.name);
                         });

// NFKC turns presentation forms into plain letters and puts stacked marks in one standard order,
// so typed and extracted words compare equal. Splitting drops punctuation and direction controls:
// "(QEEG):" gives "QEEG".
QStringList words(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC)
        .split(QRegularExpression(QStringLiteral("[\\s.,;:()«»،\\x{202A}-\\x{202E}]+")),
               Qt::SkipEmptyParts);
}

// Words with vowel marks, shadda and tanween read back as they were typed, in paragraphs, in a
// heading and among coloured spans, from the right and inside a Latin line.
TEST(TextItemPainterExtraction, MarkedArabicWordsReadBack) {
    LaidOutText ar(ReportLang::ar);
    LaidOutText en(ReportLang::en);
    const QString heading = QString::fromUtf8("نظرة عامة على تخطيط الدماغ الكمّي (QEEG):");
    const QString latin = QString::fromUtf8("The summary reads «حدّد الكمّي» in Arabic.");
    // `typed` lists the words to look for, not necessarily the whole text: the coloured spans'
    // entry leaves out "(QEEG 2)".
    const struct {
        std::shared_ptr<const QTextLayout> layout;
        QString typed;
    } cases[] = {
        {ar.layoutOf(emphasisParagraph(kMarked, ar.context().paragraphStyle, TextAlign::right,
                                       ar.context().direction())),
         kMarked},
        {ar.layoutOf(textParagraph(heading, ar.context().headingStyle, TextAlign::right,
                                   ar.context().direction(), true)),
         heading},
        {ar.layoutOf(spansParagraph(colouredSpans(ar.context()), ar.context().paragraphStyle,
                                    TextAlign::justify, ar.context().direction())),
         QString::fromUtf8("حدّد التقييم الكمّي نهجًا مُثبّتًا وتقدّم النتائج")},
        {en.layoutOf(emphasisParagraph(latin, en.context().paragraphStyle, TextAlign::left,
                                       en.context().direction())),
         latin},
    };
    for (const auto& c : cases) {
        // Each word must be found whole, so a space inside it or a lost mark fails. Order and
        // repeats are not compared: a word typed twice passes if it is read once.
        const QStringList extracted = words(pdfProbe::text(pdfOf(*c.layout, drawnByGlyphRuns)));
        for (const QString& word : words(c.typed)) {
            EXPECT_TRUE(extracted.contains(word))
                << word.toStdString() << " in: " << extracted.join(QLatin1Char(' ')).toStdString();
        }
    }
}

}  // namespace
