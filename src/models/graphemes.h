#pragma once

#include <QString>

// User-perceived characters (grapheme clusters) of a text, as a reader counts them: an emoji with
// its modifiers or a letter with its accents is one, however many UTF-16 code units it takes.
class Graphemes {
public:
    static int count(const QString& text);
    // The last grapheme boundary at or before the code unit position `position` (clamped to the
    // text), so a cut there never splits a surrogate pair or a cluster.
    static int boundaryAtOrBefore(const QString& text, int position);
};
