#pragma once

#include <QString>
#include <optional>

class QTextDocument;

// Converts between the summary editor's QTextDocument and the Quill Delta JSON text stored in a
// report: bold, italic, underline, a text colour and the paragraph direction. A document read
// from a Delta and written again without an edit gives the same operations; every other Quill
// attribute and every embed is dropped.
class RichTextDelta {
public:
    // Fills `document` from the stored rich text: an object with "ops" or an operation array.
    // Anything else (none, not JSON, no operations) shows `plain` without formatting instead.
    static void read(QTextDocument& document, const std::optional<QString>& rich,
                     const QString& plain);
    // The document as a compact JSON array of Quill operations. Every line ends with a newline
    // operation, so the text always ends with one, as a Quill document does.
    static QString write(const QTextDocument& document);
    // The document's text with lines joined by "\n" and no final line break: what the report
    // stores next to the Delta. Positions in it are positions in the document.
    static QString plainText(const QTextDocument& document);
};
