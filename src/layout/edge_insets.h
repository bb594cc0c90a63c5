/*
 * Holds the space on each side of a box and sums it per axis.
 */
#pragma once

#include <QtGlobal>

// Space on the four sides of a box, in points.
struct EdgeInsets {
    qreal left = 0;
    qreal top = 0;
    qreal right = 0;
    qreal bottom = 0;

    static EdgeInsets all(qreal v) { return {v, v, v, v}; }
    static EdgeInsets symmetric(qreal horizontal, qreal vertical) {
        // The values follow field order, so symmetric(8, 4) gives horizontal() 16 and vertical()
        // 8.
        return {horizontal, vertical, horizontal, vertical};
    }
    static EdgeInsets only(qreal l, qreal t, qreal r, qreal b) { return {l, t, r, b}; }

    qreal horizontal() const { return left + right; }
    qreal vertical() const { return top + bottom; }
};
