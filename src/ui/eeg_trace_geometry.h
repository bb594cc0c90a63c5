#pragma once

#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QSizeF>
#include <QVector>

// One stretch of the trace to stroke: positions along the trace (in its own length units) and
// the opacity of the stroke.
struct TraceSpan {
    double start = 0;
    double end = 0;
    double opacity = 1;
};

// The decorative EEG polyline and the comet that runs along it: pure geometry, no painting, so
// the rules can be checked without a screen.
class EegTraceGeometry {
public:
    explicit EegTraceGeometry(QSizeF strip);

    double length() const { return length_; }
    QPainterPath fullPath() const;
    // The part of the trace between two positions along it (0 <= from <= to <= length()).
    QPainterPath subPath(double from, double to) const;
    // The horizontal position of a point along the trace; the trace runs left to right, so a
    // stretch of it lies between the positions of its ends.
    double xAt(double position) const;
    // The horizontal stretch whose pixels can change when a stroked stretch of the trace starts
    // or ends at `position`, pen width aside. On a flat segment that is the point itself; on a
    // slanted one it is the whole segment, whose stroke direction, computed from the moved end,
    // may round differently.
    QPair<double, double> xRangeAffectedByAnEndAt(double position) const;
    // Where to cut the trace so that the cut end changes no pixel right of `x` (left of it for
    // the second), as close to `x` as that allows: on a flat segment the point above `x`, on a
    // slanted one its corner on the far side. 0 and the length beyond the trace's ends.
    double cutAtOrLeftOf(double x) const;
    double cutAtOrRightOf(double x) const;
    // A position of the trace above `x`.
    double positionUnder(double x) const;

    // The comet's pieces for animation value t in [0, 1), tail to head; a piece that wraps past
    // the trace's end comes back as two spans.
    static QVector<TraceSpan> cometSpans(double t, double length);

    static const QVector<QPointF>& designPoints();
    static constexpr double kDesignWidth = 1200;
    static constexpr double kDesignHeight = 34;

private:
    QPointF pointAt(double position, int* segment) const;
    // The segment whose horizontal stretch holds `x` (its end point's index).
    int segmentUnder(double x) const;
    bool isFlat(int segment) const;

    QVector<QPointF> points_;
    QVector<double> cumulative_;
    double length_ = 0;
};
