#pragma once

#include <QPainterPath>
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

    // The comet's pieces for animation value t in [0, 1), tail to head; a piece that wraps past
    // the trace's end comes back as two spans.
    static QVector<TraceSpan> cometSpans(double t, double length);

    static const QVector<QPointF>& designPoints();
    static constexpr double kDesignWidth = 1200;
    static constexpr double kDesignHeight = 34;

private:
    QPointF pointAt(double position, int* segment) const;

    QVector<QPointF> points_;
    QVector<double> cumulative_;
    double length_ = 0;
};
