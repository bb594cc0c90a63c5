#pragma once

#include <QColor>
#include <QPainterPath>

#include "layout/box.h"
#include "layout/face.h"

// The score gauge of a dashboard card: a grey track, an arc from twelve o'clock clockwise in
// proportion to the score out of ten, and the score over "/10" in the middle. Drawn on a 40-unit
// grid so it scales as a whole.
class ScoreRing {
public:
    static BoxPtr box(int score, const QColor& color, const Face& figureFace, const Face& unitFace,
                      qreal size);

    // Appends a circular arc (drawing space, y up; a negative sweep turns clockwise) to `path`:
    // a move to its start, then one cubic Bezier segment per quarter turn or part of one.
    static void addArc(QPainterPath& path, qreal cx, qreal cy, qreal r, qreal start, qreal sweep);
};
