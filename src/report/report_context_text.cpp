// The report's text rules: directions, alignments, wording lookups and rich-summary spans.
#include "report/report_context.h"
#include "report/report_palette.h"

namespace {

// Tests two whole Unicode blocks, U+0600 to U+06FF and U+0750 to U+077F, so an Arabic-Indic digit
// such as U+0661 counts as well, while presentation forms from U+FB50 up do not.
bool isArabicLetter(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F);
}

// One match is enough. Both ranges lie below the surrogates, so single UTF-16 units can be tested
// without joining pairs.
bool hasArabic(const QString& text) {
    for (QChar c : text) {
        if (isArabicLetter(c.unicode())) {
            return true;
        }
    }
    return false;
}

}  // namespace

Qt::LayoutDirection ReportContext::directionFor(const QString& text) const {
    return isArabic() && hasArabic(text) ? direction() : Qt::LeftToRight;
}

// Text that mixes Latin with even one Arabic letter is justified; an empty text has none and goes
// right in the Arabic report.
TextAlign ReportContext::freeJustify(const QString& text) const {
    return isArabic() && directionFor(text) == Qt::LeftToRight ? TextAlign::right
                                                               : TextAlign::justify;
}

QString ReportContext::localized(const QString& text, const QHash<QString, QString>& table) const {
    // The text is both key and default, so a wording the table lacks prints unchanged instead of
    // empty.
    return isArabic() ? table.value(text, text) : text;
}

bool ReportContext::startsRightToLeft(const QString& text) {
    for (int i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is joined and its second half skipped; a lone half matches neither test
        // below and is passed over.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
            text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (isArabicLetter(c)) {
            return true;
        }
        // Only ASCII letters end the search with false: in "3 MRI" the digit and the space are
        // passed over and the M decides.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return false;
        }
    }
    return false;
}

std::pair<Face, QVector<Face>> ReportContext::spanFace(bool bold, bool italic, bool arabic) const {
    const PdfAssets& a = *assets_;
    const Face& outfit = bold ? (italic ? a.outfitBoldOblique : a.outfitBold)
                              : (italic ? a.outfitOblique : a.outfitRegular);
    // The italic flag picks only between the Outfit faces; a span set in Tajawal stays upright.
    const Face& tajawal = bold ? a.tajawalBold : a.tajawalRegular;
    if (arabic) {
        return {tajawal, QVector<Face>{outfit, a.amiriRegular} + a.scriptFallbacks(tajawal)};
    }
    return {outfit, QVector<Face>{tajawal, a.amiriRegular} + a.scriptFallbacks(outfit)};
}

// Qt's layout runs the Unicode bidi algorithm inside every paragraph, so an Arabic phrase in a
// left-to-right paragraph is already printed right to left; the spans go in in logical order.
ParagraphPtr ReportContext::richParagraph(const RichParagraph& paragraph) const {
    const bool rtl = paragraph.rtl || startsRightToLeft(paragraph.plain());
    TextSpans spans;
    for (const RichSpan& span : paragraph.spans) {
        const auto [face, fallback] = spanFace(span.bold, span.italic, hasArabic(span.text));
        const QColor color = span.color ? QColor(QRgb(*span.color)) : QColor(reportPalette::ink);
        spans.push_back(
            {span.text, SpanStyle{face, fallback, paragraphStyle.size, color, 0, span.underline}});
    }
    return spansParagraph(std::move(spans), paragraphStyle, TextAlign::justify,
                          rtl ? Qt::RightToLeft : Qt::LeftToRight);
}
