#pragma once

#include <QColor>
#include <QIcon>

// The line icons of the library panel, drawn with the painter so that they stay sharp at every
// screen resolution and take the palette's colours.
class LibraryIcons {
public:
    static QIcon search(const QColor& color);
    static QIcon clear(const QColor& color);
    // A ticked box: "Select reports".
    static QIcon select(const QColor& color);
    // A chevron pointing to the right edge: "Hide reports".
    static QIcon hide(const QColor& color);
    static QIcon chevronLeft(const QColor& color);
    static QIcon bin(const QColor& color);
    // The empty states: a document, and a search struck through.
    static QIcon document(const QColor& color);
    static QIcon noMatch(const QColor& color);
};
