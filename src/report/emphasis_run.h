#pragma once

#include <QString>
#include <QVector>

// One run of a text with inline emphasis; `text` is never empty.
struct EmphasisRun {
    QString text;
    bool bold = false;

    bool operator==(const EmphasisRun& o) const { return text == o.text && bold == o.bold; }
};

// Splits `text` at every "**": the pieces alternate plain, bold, plain, ... starting plain.
// Empty pieces are dropped but still count, so an unmatched "**" makes the rest bold.
QVector<EmphasisRun> splitEmphasis(const QString& text);
