#pragma once

#include <QSizeF>
#include <limits>

// The space a parent offers a child box: a range of widths and a range of heights. An unbounded
// maximum is infinity. A box always returns a size inside the range it was given.
struct BoxConstraints {
    static constexpr qreal kUnbounded = std::numeric_limits<qreal>::infinity();

    qreal minW = 0;
    qreal maxW = kUnbounded;
    qreal minH = 0;
    qreal maxH = kUnbounded;

    // Any width up to `maxW`, any height.
    static BoxConstraints loose(qreal maxW) { return {0, maxW, 0, kUnbounded}; }
    // Exactly `w` wide, any height.
    static BoxConstraints tightWidth(qreal w) { return {w, w, 0, kUnbounded}; }
    static BoxConstraints tight(QSizeF size) {
        return {size.width(), size.width(), size.height(), size.height()};
    }

    bool boundedW() const { return maxW < kUnbounded; }
    bool boundedH() const { return maxH < kUnbounded; }
    bool tightW() const { return minW >= maxW; }
    bool tightH() const { return minH >= maxH; }

    qreal constrainW(qreal w) const { return qBound(minW, w, qMax(minW, maxW)); }
    qreal constrainH(qreal h) const { return qBound(minH, h, qMax(minH, maxH)); }
    QSizeF constrain(QSizeF s) const { return {constrainW(s.width()), constrainH(s.height())}; }
    // The same maxima with the minima dropped.
    BoxConstraints loosened() const { return {0, maxW, 0, maxH}; }
    // Shrunk by `dx` horizontally and `dy` vertically (never below zero).
    BoxConstraints deflated(qreal dx, qreal dy) const {
        return {qMax<qreal>(0, minW - dx), qMax<qreal>(0, maxW - dx), qMax<qreal>(0, minH - dy),
                qMax<qreal>(0, maxH - dy)};
    }
};
