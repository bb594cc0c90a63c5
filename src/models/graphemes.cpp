/*
 * Counts and locates grapheme clusters by walking a QTextBoundaryFinder over the text.
 */
#include "models/graphemes.h"

#include <QTextBoundaryFinder>
#include <algorithm>

int Graphemes::count(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int clusters = 0;
    // Each step ends one cluster; an empty text gives 0.
    while (finder.toNextBoundary() != -1) {
        ++clusters;
    }
    return clusters;
}

int Graphemes::boundaryAtOrBefore(const QString& text, int position) {
    position = std::clamp(position, 0, int(text.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    if (finder.isAtBoundary()) {
        return position;
    }
    // For "e" plus a combining accent, position 1 moves back to 0.
    return std::max(0, int(finder.toPreviousBoundary()));
}
