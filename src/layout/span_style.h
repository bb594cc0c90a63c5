#pragma once

#include <QColor>
#include <QDataStream>
#include <QVector>
#include <optional>

#include "layout/face.h"

// The style of one run of text as the layout engine uses it: the face that carries the run, the
// faces that supply glyphs it lacks (in order), size, colour, letter spacing and underline.
struct SpanStyle {
    Face face;
    QVector<Face> fallback;
    qreal size = 10;
    QColor color = Qt::black;
    qreal letterSpacing = 0;
    bool underline = false;
};

// Everything of the style that shapes and paints a run, for keys of shaped text.
inline QDataStream& operator<<(QDataStream& out, const SpanStyle& style) {
    return out << style.face << style.fallback << style.size << style.color << style.letterSpacing
               << style.underline;
}
