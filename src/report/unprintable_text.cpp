/*
 * Merges the coverage of the report's faces into one bit set, indexed by code point, and tests
 * report text against it. The constructor fills the set and later calls only read it. fieldsOf()
 * picks the text that prints in the given language for each field, charactersIn() splits it into
 * code points and keeps the uncovered ones, and the message functions turn the result into a
 * sentence.
 */
#include "report/unprintable_text.h"

#include <QSet>

#include "models/content.h"
#include "models/rich_summary.h"

namespace {

// Characters that no glyph stands for: nothing is missing when no face has them.
bool printsNothing(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Other_Control:
        case QChar::Other_Format:
            return true;
        default:
            // Variation selectors need their own ranges because Unicode files them under
            // non-spacing marks, a category whose other members do print.
            return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    }
}

// The text a pair of English and Arabic fields prints: in the Arabic report the Arabic one,
// when it holds more than white space.
const QString& printed(const QString& english, const QString& arabic, ReportLang lang) {
    // Returns a reference to one of the arguments, so both must outlive its use; passing a
    // temporary would leave it dangling.
    return lang == ReportLang::ar && !arabic.trimmed().isEmpty() ? arabic : english;
}

QString richPlain(const QString& delta) {
    QStringList lines;
    for (const RichParagraph& paragraph : parseQuillDelta(delta)) {
        lines.append(paragraph.plain());
    }
    return lines.join(QLatin1Char('\n'));
}

// The first source with content wins: in an Arabic report the Arabic rich text, then in either
// language the English rich text, then the plain summary. Each dereference relies on the content
// check just before it.
QString summaryText(const ReportState& state, ReportLang lang) {
    if (lang == ReportLang::ar && richSummaryHasContent(state.summaryRichAr)) {
        return richPlain(*state.summaryRichAr);
    }
    if (richSummaryHasContent(state.summaryRich)) {
        return richPlain(*state.summaryRich);
    }
    return state.summary;
}

}  // namespace

UnprintableText::UnprintableText(const PdfAssets& assets) : covered_(0x10000) {
    for (const Face& face : assets.allFaces()) {
        if (face.coverage) {
            // The union makes a character printable as soon as one face has it, whichever face the
            // text around it uses.
            covered_ |= *face.coverage;
        }
    }
}

bool UnprintableText::printable(char32_t c) const {
    // The size test has to come before testBit(), which needs an index inside the array. With
    // 65536 bits, U+1F600 (128512) falls outside and counts as unprintable.
    return printsNothing(c) || (c < char32_t(covered_.size()) && covered_.testBit(int(c)));
}

QString UnprintableText::charactersIn(const QString& text) const {
    QString missing;
    QSet<char32_t> seen;
    for (int i = 0; i < text.size();) {
        // A surrogate pair is one character in two UTF-16 units, so it is tested, copied and
        // skipped as a whole. A lone surrogate is looked up under its own value and advances by
        // one unit, which keeps the loop moving on malformed text.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t c =
            pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
        if (!printable(c) && !seen.contains(c)) {
            seen.insert(c);
            missing += text.mid(i, pair ? 2 : 1);
        }
        i += pair ? 2 : 1;
    }
    return missing;
}

QVector<UnprintableField> UnprintableText::fieldsOf(const ReportState& state,
                                                    ReportLang lang) const {
    QVector<UnprintableField> fields;
    const auto check = [&](const QString& field, const QString& text) {
        const QString missing = charactersIn(text);
        if (missing.isEmpty()) {
            return;
        }
        const auto known =
            std::find_if(fields.begin(), fields.end(),
                         [&](const UnprintableField& f) { return f.field == field; });
        if (known == fields.end()) {
            fields.append({field, missing});
        } else {
            // Several texts can share one field name, such as the items of a list, and they get a
            // single entry. Filtering the joined string again removes repeats: "王小" followed by
            // "小明" becomes "王小明".
            known->characters = charactersIn(known->characters + missing);
        }
    };
    const auto items = [&](const QString& field, const QVector<CustomItem>& list) {
        for (const CustomItem& item : list) {
            // Unchecked items are skipped, so their characters raise no warning.
            if (item.checked) {
                check(field, printed(item.text, item.textAr, lang));
                check(field, printed(item.note, item.noteAr, lang));
            }
        }
    };
    check(QStringLiteral("Name"), printed(state.name, state.nameAr, lang));
    items(QStringLiteral("Key Findings"), state.customKeyFindings);
    items(QStringLiteral("Primary Areas of Focus"), state.customFocusAreas);
    for (const MapSlot& slot : state.maps) {
        check(QStringLiteral("Brain maps"), slot.label);
    }
    if (state.baseline) {
        check(QStringLiteral("Progress notes"),
              printed(state.baseline->notes, state.baseline->notesAr, lang));
    }
    // Evidence is matched to its dimension by position, and the shorter of the two lists ends the
    // loop.
    for (int i = 0; i < state.dims.size() && i < int(kDimensions.size()); ++i) {
        check(kDimensions[std::size_t(i)].name + QStringLiteral(" evidence"),
              printed(state.dims[i].evidence, state.dims[i].evidenceAr, lang));
    }
    items(QStringLiteral("Personalised Recommendations"), state.customRecommendations);
    check(QStringLiteral("Summary"), summaryText(state, lang));
    items(QStringLiteral("Potential Benefits"), state.customBenefits);
    check(QStringLiteral("Programme length"), state.sessions);
    check(QStringLiteral("Name under signature"), printed(state.signer, state.signerAr, lang));
    check(QStringLiteral("Role"), printed(state.role, state.roleAr, lang));
    return fields;
}

QString UnprintableText::message(const QVector<UnprintableField>& fields) {
    QStringList parts;
    for (const UnprintableField& field : fields) {
        parts.append(field.characters + QStringLiteral(" in ") + field.field);
    }
    return QStringLiteral("These characters cannot be printed: ") +
           parts.join(QStringLiteral("; "));
}

QString UnprintableText::fieldMessage(const QString& characters) {
    return QStringLiteral("These characters cannot be printed: ") + characters;
}
