#include "ui/eeg_trace_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/tokens.h"

namespace {

constexpr double kPenWidth = 2;
constexpr double kFaintOpacity = 0.18;

// The opacity the comet gives a trace position (0 where it does not reach).
double opacityAt(const QVector<TraceSpan>& spans, double position) {
    for (const TraceSpan& span : spans) {
        if (span.start <= position && position < span.end) {
            return span.opacity;
        }
    }
    return 0;
}

void stroke(QPainter& painter, const QPen& pen, const QPainterPath& path, double opacity) {
    painter.setPen(pen);
    painter.setOpacity(opacity);
    painter.drawPath(path);
}

// Full-height columns of the strip around the trace between two horizontal positions.
QRect columns(QSize size, double left, double right) {
    // Round caps and joins reach half a pen beyond the trace; antialiasing one pixel more.
    const double reach = kPenWidth / 2 + 1;
    const int x = int(std::floor(left - reach));
    return QRect(x, 0, int(std::ceil(right + reach)) - x, size.height()) &
           QRect(QPoint(0, 0), size);
}

// The stretch of `span` to stroke for the pixels of `part`: cut a pen's reach outside the part,
// where the cut ends' caps fall outside it and every segment that does reach the part is stroked
// as when the whole span is drawn.
std::optional<QPair<double, double>> stretchReaching(const EegTraceGeometry& trace,
                                                     const TraceSpan& span, const QRect& part) {
    const double margin = kPenWidth / 2 + 2;
    const double from = std::max(span.start, trace.cutAtOrLeftOf(part.left() - margin));
    const double to = std::min(span.end, trace.cutAtOrRightOf(part.right() + 1 + margin));
    if (from >= to) {
        return std::nullopt;
    }
    return QPair<double, double>(from, to);
}

}  // namespace

EegTracePainter::EegTracePainter(QColor background) : background_(background) {}

const EegTraceGeometry& EegTracePainter::geometry(QSize size) {
    if (!geometry_ || geometrySize_ != size) {
        geometry_.emplace(QSizeF(size));
        geometrySize_ = size;
    }
    return *geometry_;
}

// The trace's colours run from coral through the second accent to the accent across the strip.
// They are painted once into a row of device pixels and stroked as a texture: unlike a gradient
// brush, whose colours drift by a unit depending on where a painted span starts, a texture gives
// every pixel the same colour however a frame's changed area cuts the strip.
const QPen& EegTracePainter::gradientPen(QSize size, qreal devicePixelRatio) {
    if (penSize_ == size && penRatio_ == devicePixelRatio) {
        return gradientPen_;
    }
    const double width = size.width() * devicePixelRatio;
    QImage colours(QSize(int(std::ceil(width)), 1), QImage::Format_ARGB32_Premultiplied);
    QLinearGradient gradient(0, 0, width, 0);
    const QRgb stops[] = {tokens::kCoral, tokens::kSecondAccent, tokens::kAccent};
    for (int i = 0; i < 3; ++i) {
        gradient.setColorAt(i / 2.0, QColor::fromRgba(stops[i]));
    }
    QPainter(&colours).fillRect(colours.rect(), gradient);
    QBrush brush(colours);
    brush.setTransform(QTransform::fromScale(1 / devicePixelRatio, 1 / devicePixelRatio));
    gradientPen_ = QPen(brush, kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    penSize_ = size;
    penRatio_ = devicePixelRatio;
    return gradientPen_;
}

const QImage& EegTracePainter::stillImage(QSize size, qreal devicePixelRatio, bool fullStrength) {
    const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
    if (still_.size() == pixels && still_.devicePixelRatio() == devicePixelRatio &&
        stillFullStrength_ == fullStrength) {
        return still_;
    }
    still_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    still_.setDevicePixelRatio(devicePixelRatio);
    still_.fill(background_);
    stillFullStrength_ = fullStrength;
    QPainter painter(&still_);
    painter.setRenderHint(QPainter::Antialiasing);
    stroke(painter, gradientPen(size, devicePixelRatio), geometry(size).fullPath(),
           fullStrength ? 1.0 : kFaintOpacity);
    return still_;
}

const QImage& EegTracePainter::litImage(QSize size, qreal devicePixelRatio, double opacity) {
    const QImage& still = stillImage(size, devicePixelRatio, false);
    QImage& lit = lit_[opacity];
    if (lit.size() != still.size() || lit.devicePixelRatio() != devicePixelRatio) {
        lit = still.copy();
        QPainter painter(&lit);
        painter.setRenderHint(QPainter::Antialiasing);
        stroke(painter, gradientPen(size, devicePixelRatio), geometry(size).fullPath(), opacity);
    }
    return lit;
}

QRegion EegTracePainter::aroundEnds(QSize size, const QVector<TraceSpan>& comet) {
    QRegion area;
    for (const TraceSpan& span : comet) {
        for (const double end : {span.start, span.end}) {
            const auto [left, right] = geometry(size).xRangeAffectedByAnEndAt(end);
            area += columns(size, left - 1, right + 1);
        }
    }
    return area;
}

void EegTracePainter::strokeAroundEnds(QPainter& painter, QSize size, qreal devicePixelRatio,
                                       const QVector<TraceSpan>& comet, const QRect& part) {
    const EegTraceGeometry& trace = geometry(size);
    painter.drawImage(QPointF(0, 0), stillImage(size, devicePixelRatio, false));
    for (const TraceSpan& span : comet) {
        if (const auto stretch = stretchReaching(trace, span, part)) {
            stroke(painter, gradientPen(size, devicePixelRatio),
                   trace.subPath(stretch->first, stretch->second), span.opacity);
        }
    }
    painter.setOpacity(1);
}

void EegTracePainter::paint(QPainter& painter, QSize size, qreal devicePixelRatio, double phase,
                            const QRegion& area) {
    if (size.isEmpty()) {
        return;
    }
    const QRegion strip = area & QRect(QPoint(0, 0), size);
    if (phase < 0) {
        painter.drawImage(QPointF(0, 0), stillImage(size, devicePixelRatio, true));
        return;
    }
    const EegTraceGeometry& trace = geometry(size);
    const QVector<TraceSpan> comet = EegTraceGeometry::cometSpans(phase, trace.length());
    const QRegion ends = aroundEnds(size, comet);
    painter.setRenderHint(QPainter::Antialiasing);
    // Part by part, each clipped to a rectangle so that Qt copies images as plain blits. Away
    // from the comet's piece ends a column shows the trace at one brightness, ready in an image;
    // only around the ends is the comet stroked, and only the stretch of it that reaches there.
    for (const QRect& part : strip - ends) {
        const double opacity = opacityAt(comet, trace.positionUnder(part.center().x() + 0.5));
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        painter.drawImage(QPointF(0, 0), opacity > 0 ? litImage(size, devicePixelRatio, opacity)
                                                     : stillImage(size, devicePixelRatio, false));
        painter.restore();
    }
    for (const QRect& part : strip& ends) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        strokeAroundEnds(painter, size, devicePixelRatio, comet, part);
        painter.restore();
    }
}

QRegion EegTracePainter::changedArea(QSize size, double from, double to) {
    if (size.isEmpty()) {
        return {};
    }
    if (from < 0 || to < 0) {
        return QRect(QPoint(0, 0), size);
    }
    const EegTraceGeometry& trace = geometry(size);
    const QVector<TraceSpan> before = EegTraceGeometry::cometSpans(from, trace.length());
    const QVector<TraceSpan> after = EegTraceGeometry::cometSpans(to, trace.length());
    QVector<double> ends;
    for (const QVector<TraceSpan>* spans : {&before, &after}) {
        for (const TraceSpan& span : *spans) {
            ends << span.start << span.end;
        }
    }
    std::sort(ends.begin(), ends.end());
    QRegion area = aroundEnds(size, before) + aroundEnds(size, after);
    // Between two neighbouring ends, each frame gives the trace one brightness throughout.
    for (int i = 0; i + 1 < ends.size(); ++i) {
        const double middle = (ends[i] + ends[i + 1]) / 2;
        if (opacityAt(before, middle) != opacityAt(after, middle)) {
            area += columns(size, trace.xAt(ends[i]), trace.xAt(ends[i + 1]));
        }
    }
    return area;
}
