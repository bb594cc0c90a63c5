#pragma once

#include <QGlyphRun>
#include <QList>
#include <QTextLayout>
#include <vector>

#include "layout/glyph_text.h"

// What each glyph of a laid-out stretch of text stands for: the characters it was shaped from.
//
// A font's character map says which glyph a character gets, but a shaper goes further: required
// alternates and contextual forms swap glyphs for others the map never names, ligatures make
// one glyph of several characters, a mark may merge with another mark into one glyph. A text
// layer built from the map alone loses those characters; this one follows the shaper's clusters
// (the smallest groups of characters and glyphs that map onto each other) instead.
class ShapedText {
public:
    // For `runs`, which are `line.glyphRuns(from, length)` of a line of `layout`: what each
    // glyph of each run stands for. Within a cluster, a glyph that the font maps a character of
    // the cluster to stands for that character; the rest of the cluster's characters go to the
    // remaining glyphs, marks to a mark glyph and the others to the first spacing glyph, so that
    // a ligature stands for all its letters. Where marks sit on a letter, the letter stands for
    // them. A cluster that leaves a spacing glyph standing for nothing is read as one group.
    static std::vector<GlyphTexts> glyphTexts(const QTextLayout& layout, const QTextLine& line,
                                              int from, int length, const QList<QGlyphRun>& runs);
};
