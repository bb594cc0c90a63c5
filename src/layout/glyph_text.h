#pragma once

#include <QList>
#include <QString>

// What one drawn glyph stands for in the PDF's text layer.
struct GlyphText {
    QString text;
    // Glyphs that stand for their characters only together share a group number (>= 0), and
    // each holds the group's whole text: a cluster whose characters cannot be shared out over
    // its spacing glyphs, such as one character the shaper drew as two letters. -1 otherwise.
    int group = -1;
};

// One per glyph of a glyph run.
using GlyphTexts = QList<GlyphText>;
