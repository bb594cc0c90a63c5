/*
 * Scales a fixed polyline to the strip and converts between two measures on it: the position along
 * the trace and the horizontal x. points_ and cumulative_ run in parallel, cumulative_[i] being
 * the length from the start to corner i, and a segment goes by the index of its end corner, from 1
 * up. A binary search in either list finds the segment, and interpolation gives the place within
 * it.
 */
#include "ui/eeg_trace_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// std::fmod keeps the sign of the value, so -300 modulo 1000 comes out as -300 and is lifted to
// 700.
double positiveModulo(double value, double modulus) {
    const double r = std::fmod(value, modulus);
    return r < 0 ? r + modulus : r;
}

}  // namespace

const QVector<QPointF>& EegTraceGeometry::designPoints() {
    // x must rise from point to point for the search in segmentUnder(); neighbours with equal y
    // make the flat segments.
    static const QVector<QPointF> points = {
        {0, 17},   {120, 17}, {128, 11}, {136, 23}, {144, 11}, {152, 17}, {260, 17}, {266, 7},
        {272, 27}, {278, 7},  {284, 17}, {420, 17}, {430, 13}, {440, 21}, {450, 13}, {460, 17},
        {600, 17}, {607, 4},  {614, 28}, {621, 4},  {628, 17}, {790, 17}, {798, 12}, {806, 22},
        {814, 12}, {822, 17}, {960, 17}, {966, 8},  {972, 26}, {978, 8},  {984, 17}, {1200, 17},
    };
    return points;
}

EegTraceGeometry::EegTraceGeometry(QSizeF strip) {
    const double sx = strip.width() / kDesignWidth;
    const double sy = strip.height() / kDesignHeight;
    for (const QPointF& p : designPoints()) {
        points_.append(QPointF(p.x() * sx, p.y() * sy));
    }
    cumulative_.append(0);
    for (int i = 1; i < points_.size(); ++i) {
        const QPointF d = points_[i] - points_[i - 1];
        length_ += std::hypot(d.x(), d.y());
        cumulative_.append(length_);
    }
}

QPainterPath EegTraceGeometry::fullPath() const {
    QPainterPath path(points_.first());
    for (int i = 1; i < points_.size(); ++i) {
        path.lineTo(points_[i]);
    }
    return path;
}

QPointF EegTraceGeometry::pointAt(double position, int* segment) const {
    const auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), position);
    // The clamp keeps the trace's very end in the last segment, where the search runs past the
    // list. A position exactly on an inner corner belongs to the segment after it.
    const int i = std::clamp(int(it - cumulative_.begin()), 1, int(points_.size()) - 1);
    *segment = i;
    const double span = cumulative_[i] - cumulative_[i - 1];
    const double f = span > 0 ? (position - cumulative_[i - 1]) / span : 0;
    return points_[i - 1] + (points_[i] - points_[i - 1]) * std::clamp(f, 0.0, 1.0);
}

double EegTraceGeometry::xAt(double position) const {
    int segment = 0;
    return pointAt(position, &segment).x();
}

QPair<double, double> EegTraceGeometry::xRangeAffectedByAnEndAt(double position) const {
    int segment = 0;
    const QPointF point = pointAt(position, &segment);
    if (isFlat(segment)) {
        return {point.x(), point.x()};
    }
    return {points_[segment - 1].x(), points_[segment].x()};
}

bool EegTraceGeometry::isFlat(int segment) const {
    // Exact comparison works because equal design heights are scaled by the same factor.
    return points_[segment - 1].y() == points_[segment].y();
}

int EegTraceGeometry::segmentUnder(double x) const {
    const auto after =
        std::upper_bound(points_.begin(), points_.end(), x,
                         [](double value, const QPointF& p) { return value < p.x(); });
    return std::clamp(int(after - points_.begin()), 1, int(points_.size()) - 1);
}

double EegTraceGeometry::cutAtOrLeftOf(double x) const {
    if (x <= 0) {
        return 0;
    }
    const int segment = segmentUnder(x);
    // At design size x = 124 lies on the slant from (120, 17) to (128, 11), which is 10 long: this
    // cut falls at 120, the one to the right at 130, and positionUnder() gives 125.
    return isFlat(segment) ? positionUnder(x) : cumulative_[segment - 1];
}

double EegTraceGeometry::cutAtOrRightOf(double x) const {
    if (x >= points_.last().x()) {
        return length_;
    }
    const int segment = segmentUnder(x);
    return isFlat(segment) ? positionUnder(x) : cumulative_[segment];
}

double EegTraceGeometry::positionUnder(double x) const {
    const int segment = segmentUnder(x);
    const QPointF& from = points_[segment - 1];
    const double width = points_[segment].x() - from.x();
    const double along = width > 0 ? std::clamp((x - from.x()) / width, 0.0, 1.0) : 0;
    return cumulative_[segment - 1] + along * (cumulative_[segment] - cumulative_[segment - 1]);
}

QPainterPath EegTraceGeometry::subPath(double from, double to) const {
    int first = 0;
    int last = 0;
    QPainterPath path(pointAt(from, &first));
    const QPointF end = pointAt(to, &last);
    // Adds the corners passed on the way; with both ends on one segment there are none. At design
    // size, 60 to 125 passes (120, 17) and ends at (124, 14).
    for (int i = first; i < last; ++i) {
        path.lineTo(points_[i]);
    }
    path.lineTo(end);
    return path;
}

QVector<TraceSpan> EegTraceGeometry::cometSpans(double t, double length) {
    struct Piece {
        double from, to, opacity;
    };
    static constexpr Piece kPieces[] = {{0, 0.5, 0.3}, {0.5, 0.85, 0.6}, {0.85, 1, 1}};
    const double comet = 0.55 * length;
    const double tail = t * length - comet;
    QVector<TraceSpan> spans;
    for (const Piece& piece : kPieces) {
        // With length 1000 and t = 0.25 the tail is at -300, so the pieces run from 700 to 975,
        // from 975 round to 167.5, and from 167.5 to the head at 250. Neighbouring pieces share a
        // fraction, so they meet without a gap.
        const double start = positiveModulo(tail + piece.from * comet, length);
        const double end = positiveModulo(tail + piece.to * comet, length);
        if (start <= end) {
            spans.append({start, end, piece.opacity});
        } else {
            spans.append({start, length, piece.opacity});
            spans.append({0, end, piece.opacity});
        }
    }
    return spans;
}
