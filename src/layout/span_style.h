#pragma once

#include <QColor>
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
