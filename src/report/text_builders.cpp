/*
 * Wraps strings or ready-made spans into Paragraph objects, giving the other report builders a
 * common way to create text.
 */
#include "report/text_builders.h"

#include "report/emphasis_run.h"

ParagraphPtr textParagraph(const QString& str, const TypeStyle& style, TextAlign align,
                           Qt::LayoutDirection dir, bool underline) {
    SpanStyle run = style.spanStyle();
    run.underline = underline;
    return std::make_shared<Paragraph>(TextSpans{TextSpan{str, run}}, style, align, dir);
}

// Each run becomes a span in the style's bold or regular face, so "**Note:** text" yields a bold
// "Note:" followed by regular text.
ParagraphPtr emphasisParagraph(const QString& str, const TypeStyle& style, TextAlign align,
                               Qt::LayoutDirection dir) {
    TextSpans spans;
    for (const EmphasisRun& run : splitEmphasis(str)) {
        spans.push_back({run.text, style.spanStyle(run.bold ? style.bold : style.face)});
    }
    return std::make_shared<Paragraph>(std::move(spans), style, align, dir);
}

ParagraphPtr spansParagraph(TextSpans spans, const TypeStyle& style, TextAlign align,
                            Qt::LayoutDirection dir) {
    return std::make_shared<Paragraph>(std::move(spans), style, align, dir);
}
