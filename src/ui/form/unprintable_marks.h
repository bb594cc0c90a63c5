#pragma once

#include "report/unprintable_text.h"

class QWidget;

// Marks the inputs of a form whose text holds characters that no face of the report has: a red
// outline and the hover text "These characters cannot be printed: 王小明". The form itself shows
// such text in system fonts, so without the mark it would look fine until the PDF is read.
class UnprintableMarks {
public:
    explicit UnprintableMarks(const PdfAssets& assets);

    // Marks or clears every line and text input inside `form`. Restyles an input only when its
    // mark changes, so a keystroke costs a lookup per character.
    void refresh(QWidget* form) const;
    // The characters an input is marked for; empty when it is not marked.
    static QString markedCharacters(const QWidget* input);

private:
    void mark(QWidget* input, const QString& text) const;

    UnprintableText text_;
};
