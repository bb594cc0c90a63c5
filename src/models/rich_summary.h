#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <optional>

// A run of summary text with one style. Never empty, never holds a newline.
struct RichSpan {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<quint32> color;  // 0xRRGGBB

    bool operator==(const RichSpan& o) const {
        return text == o.text && bold == o.bold && italic == o.italic && underline == o.underline &&
               color == o.color;
    }
};

// One line of the rich summary.
struct RichParagraph {
    QVector<RichSpan> spans;
    bool rtl = false;

    QString plain() const;
    // True when all spans are blank, also for a paragraph without spans.
    bool isEmpty() const;
};

// Every line of a Quill Delta JSON text, blank ones included, as the editor holds them; a last
// line that no newline ends counts when it has text. None when the text is not a Delta.
std::optional<QVector<RichParagraph>> readQuillLines(const QString& delta);
// The paragraphs of a Quill Delta JSON text (bold, italic, underline, colour, direction) without
// its trailing blank lines. Any malformed input gives an empty list.
QVector<RichParagraph> parseQuillDelta(const QString& delta);
// Whether the rich summary has any visible text.
bool richSummaryHasContent(const std::optional<QString>& delta);
