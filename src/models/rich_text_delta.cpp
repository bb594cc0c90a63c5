/*
 * Moves text and formatting between a QTextDocument and Delta JSON, keeping no state between
 * calls. Reading goes through readQuillLines, and fillLines then makes one text block per line.
 * Writing walks the blocks and their fragments, reduces the formats to OpStyle, and lets append
 * join equal neighbours before anything becomes JSON. plainText walks the same blocks and treats
 * soft breaks as write does, so the two results agree on where lines end.
 */
#include "models/rich_text_delta.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

#include "models/json_io.h"
#include "models/rich_summary.h"

namespace {

using Json = nlohmann::ordered_json;

// The attributes of one Delta operation: inline ones on text, the direction on a newline.
struct OpStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<quint32> color;
    bool rtl = false;

    // append merges on this, so an attribute left out here would let differently styled texts run
    // together.
    bool operator==(const OpStyle& o) const {
        return bold == o.bold && italic == o.italic && underline == o.underline &&
               color == o.color && rtl == o.rtl;
    }
};

struct Op {
    QString text;
    OpStyle style;
};

OpStyle inlineStyle(const QTextCharFormat& format) {
    OpStyle style;
    style.bold = format.fontWeight() >= QFont::Bold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::ForegroundBrush) &&
        format.foreground().style() != Qt::NoBrush) {
        // The mask drops alpha, so opaque red 0xFFFF0000 becomes 0xFF0000 and colorCode stays at
        // six digits.
        style.color = format.foreground().color().rgb() & 0xFFFFFFu;
    }
    return style;
}

OpStyle lineStyle(const QTextBlockFormat& format) {
    OpStyle style;
    style.rtl = format.layoutDirection() == Qt::RightToLeft;
    return style;
}

// Quill keeps a Delta canonical: neighbouring inserts with equal attributes are one operation.
void append(QVector<Op>& ops, const QString& text, const OpStyle& style) {
    if (text.isEmpty()) {
        return;
    }
    // An unstyled "abc" and its left-to-right newline become one "abc\n", while a bold "abc" stays
    // apart from the newline.
    if (!ops.isEmpty() && ops.last().style == style) {
        ops.last().text += text;
    } else {
        ops.append({text, style});
    }
}

QString colorCode(quint32 rgb) {
    // Padded with zeros to six digits, as readColor refuses shorter codes: 0xFF gives "#0000ff".
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

Json attributes(const OpStyle& style) {
    Json attrs = Json::object();
    if (style.bold) {
        attrs["bold"] = true;
    }
    if (style.italic) {
        attrs["italic"] = true;
    }
    if (style.underline) {
        attrs["underline"] = true;
    }
    if (style.color) {
        attrs["color"] = colorCode(*style.color).toStdString();
    }
    if (style.rtl) {
        attrs["direction"] = "rtl";
    }
    return attrs;
}

QTextCharFormat charFormat(const RichSpan& span) {
    QTextCharFormat format;
    if (span.bold) {
        format.setFontWeight(QFont::Bold);
    }
    if (span.italic) {
        format.setFontItalic(true);
    }
    if (span.underline) {
        format.setFontUnderline(true);
    }
    if (span.color) {
        // This constructor ignores the alpha bits, which are zero in a span's colour, and makes
        // the colour opaque.
        format.setForeground(QColor(QRgb(*span.color)));
    }
    return format;
}

void fillLines(QTextCursor& cursor, const QVector<RichParagraph>& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        QTextBlockFormat block;
        if (lines[i].rtl) {
            block.setLayoutDirection(Qt::RightToLeft);
        }
        if (i == 0) {
            // A cleared document already holds one block; inserting another here would leave a
            // blank line on top.
            cursor.setBlockFormat(block);
        } else {
            // The empty character format keeps the previous line's style from carrying over into
            // the new block.
            cursor.insertBlock(block, QTextCharFormat());
        }
        for (const RichSpan& span : lines[i].spans) {
            cursor.insertText(span.text, charFormat(span));
        }
    }
}

// A soft line break typed or pasted into the editor is stored as a line of its own.
QString withNewlines(QString text) {
    // One character replaces one, so positions in the text do not shift.
    return text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
}

}  // namespace

void RichTextDelta::read(QTextDocument& document, const std::optional<QString>& rich,
                         const QString& plain) {
    const std::optional<QVector<RichParagraph>> lines = rich ? readQuillLines(*rich) : std::nullopt;
    // Loading is no edit the user could undo.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    // A Delta without operations, such as [], also falls back to the plain text.
    if (lines && !lines->isEmpty()) {
        fillLines(cursor, *lines);
    } else {
        QString text = plain;
        // Pairs go first; otherwise "\r\n" would turn into two line breaks.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        cursor.insertText(text);
    }
    document.setUndoRedoEnabled(undo);
}

QString RichTextDelta::write(const QTextDocument& document) {
    QVector<Op> ops;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            append(ops, withNewlines(fragment.text()), inlineStyle(fragment.charFormat()));
        }
        append(ops, QStringLiteral("\n"), lineStyle(block.blockFormat()));
    }
    Json delta = Json::array();
    for (const Op& op : ops) {
        Json entry = {{"insert", toJsonString(op.text)}};
        Json attrs = attributes(op.style);
        // Unstyled text gets no "attributes" member at all.
        if (!attrs.empty()) {
            entry["attributes"] = std::move(attrs);
        }
        delta.push_back(std::move(entry));
    }
    // Invalid UTF-8 is replaced, where the default handler would throw; non-ASCII letters are
    // written unescaped.
    return QString::fromStdString(delta.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString RichTextDelta::plainText(const QTextDocument& document) {
    QString text;
    text.reserve(document.characterCount());
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            text += QLatin1Char('\n');
        }
        text += block.text();
    }
    return withNewlines(std::move(text));
}
