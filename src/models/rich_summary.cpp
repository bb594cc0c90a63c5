/*
 * Turns the stored Delta text into paragraphs of styled spans. readQuillLines does the parsing: it
 * walks the operations, gathers spans and closes a paragraph at a newline. parseQuillDelta builds
 * on it and drops blank lines at the end, and richSummaryHasContent asks whether text is left
 * after that. The attribute helpers fall back to unset for a value of the wrong type, so a bad
 * attribute costs its style and not the text.
 */
#include "models/rich_summary.h"

#include <algorithm>

#include "models/json_io.h"

namespace {

using Json = nlohmann::ordered_json;

// True for an empty text too, so readColor checks the length as well. The digits are checked
// because toUInt in base 16 also takes a 0x prefix, and "0x12ab" has six characters.
bool isHexDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

// "#RRGGBB", "RRGGBB" or "#AARRGGBB"; anything else (short forms, names) has no colour.
std::optional<quint32> readColor(const Json* attrs) {
    const Json* value = attrs ? jsonMember(*attrs, "color") : nullptr;
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    QString hex = fromJsonString(*value);
    const int hash = hex.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        hex.remove(hash, 1);
    }
    hex = hex.trimmed();
    // Eight digits put alpha first, and it is dropped: "#80FF0000" becomes "FF0000" and gives
    // 0xFF0000.
    if (hex.size() == 8) {
        hex.remove(0, 2);
    }
    if (hex.size() != 6 || !isHexDigits(hex)) {
        return std::nullopt;
    }
    return hex.toUInt(nullptr, 16);
}

bool isTrue(const Json* attrs, const char* key) {
    const Json* value = attrs ? jsonMember(*attrs, key) : nullptr;
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

bool isRtl(const Json* attrs) {
    const Json* value = attrs ? jsonMember(*attrs, "direction") : nullptr;
    return value != nullptr && value->is_string() && value->get_ref<const std::string&>() == "rtl";
}

const Json* deltaOps(const Json& document) {
    const Json* ops = document.is_object() ? jsonMember(document, "ops") : &document;
    return ops != nullptr && ops->is_array() ? ops : nullptr;
}

}  // namespace

QString RichParagraph::plain() const {
    QString text;
    for (const RichSpan& span : spans) {
        text += span.text;
    }
    return text;
}

bool RichParagraph::isEmpty() const {
    return std::all_of(spans.begin(), spans.end(),
                       [](const RichSpan& span) { return span.text.trimmed().isEmpty(); });
}

std::optional<QVector<RichParagraph>> readQuillLines(const QString& delta) {
    const std::optional<Json> document = readJson(delta.toUtf8());
    const Json* ops = document ? deltaOps(*document) : nullptr;
    if (ops == nullptr) {
        return std::nullopt;
    }
    QVector<RichParagraph> paragraphs;
    // Lives across operations, since one line may be built from several: "a" in bold and then
    // "b\nc" give a paragraph of a and b, with c left waiting.
    QVector<RichSpan> spans;
    for (const Json& op : *ops) {
        const Json* insert = jsonMember(op, "insert");
        // An embed such as an image has an object here and is skipped.
        if (insert == nullptr || !insert->is_string()) {
            continue;
        }
        const Json* attributes = jsonMember(op, "attributes");
        const Json* attrs = attributes && attributes->is_object() ? attributes : nullptr;
        // Empty pieces are kept because they mark line ends: "x\n\n" splits into three pieces and
        // so closes two lines, the second without spans.
        const QStringList pieces = fromJsonString(*insert).split(QLatin1Char('\n'));
        for (int i = 0; i < pieces.size(); ++i) {
            if (!pieces[i].isEmpty()) {
                spans.append({pieces[i], isTrue(attrs, "bold"), isTrue(attrs, "italic"),
                              isTrue(attrs, "underline"), readColor(attrs)});
            }
            // A line's direction sits on the newline that ends it.
            if (i + 1 < pieces.size()) {
                paragraphs.append({spans, isRtl(attrs)});
                spans.clear();
            }
        }
    }
    if (!spans.isEmpty()) {
        paragraphs.append({spans, false});
    }
    return paragraphs;
}

QVector<RichParagraph> parseQuillDelta(const QString& delta) {
    QVector<RichParagraph> paragraphs = readQuillLines(delta).value_or(QVector<RichParagraph>());
    while (!paragraphs.isEmpty() && paragraphs.last().isEmpty()) {
        paragraphs.removeLast();
    }
    return paragraphs;
}

bool richSummaryHasContent(const std::optional<QString>& delta) {
    if (!delta) {
        return false;
    }
    const QVector<RichParagraph> paragraphs = parseQuillDelta(*delta);
    return std::any_of(paragraphs.begin(), paragraphs.end(),
                       [](const RichParagraph& p) { return !p.isEmpty(); });
}
