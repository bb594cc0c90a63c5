/*
 * Turns the practitioner's summary into a column of paragraphs. build tries the rich texts first
 * and uses the plain text only when neither applies.
 */
#include "report/summary_block.h"

#include <QRegularExpression>

#include "layout/column.h"
#include "models/rich_summary.h"

BoxPtr SummaryBlock::build() const {
    const ReportState& s = kit_.state();
    // An Arabic report without Arabic rich content goes on to the other rich text, then to the
    // plain one.
    if (kit_.isArabic() && richSummaryHasContent(s.summaryRichAr)) {
        return rich(*s.summaryRichAr);
    }
    if (richSummaryHasContent(s.summaryRich)) {
        return rich(*s.summaryRich);
    }
    return plain();
}

BoxPtr SummaryBlock::rich(const QString& delta) const {
    std::vector<BoxPtr> paragraphs;
    for (const RichParagraph& paragraph : parseQuillDelta(delta)) {
        paragraphs.push_back(kit_.context().richParagraph(paragraph));
    }
    return std::make_shared<Column>(std::move(paragraphs), kit_.startCross(), kParagraphGap);
}

BoxPtr SummaryBlock::plain() const {
    const ReportContext& context = kit_.context();
    const QString summary = kit_.state().summary.trimmed();
    if (summary.isEmpty()) {
        return textParagraph(QStringLiteral("—"), context.emptyValueStyle, context.startAlign(),
                             context.direction());
    }
    // Paragraphs are separated by an empty line (which may hold white space).
    static const QRegularExpression emptyLine(QStringLiteral("\\r?\\n\\s*\\r?\\n+"));
    std::vector<BoxPtr> paragraphs;
    // "A", "B", two empty lines and "C" give two paragraphs, the first with a break between A and
    // B. Windows line ends are replaced before single line feeds; the other order would leave
    // stray carriage returns. Alignment and direction are decided per paragraph.
    for (const QString& piece : summary.split(emptyLine)) {
        // A single line break stays a line break inside its paragraph.
        const QString trimmed = piece.trimmed()
                                    .replace(QStringLiteral("\r\n"), QChar(QChar::LineSeparator))
                                    .replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
        paragraphs.push_back(emphasisParagraph(trimmed, context.paragraphStyle,
                                               context.freeJustify(trimmed),
                                               context.directionFor(trimmed)));
    }
    return std::make_shared<Column>(std::move(paragraphs), kit_.startCross(), kParagraphGap);
}
