#include "ui/eeg_trace_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "ui/tokens.h"

namespace {

constexpr double kPenWidth = 2;
constexpr double kFaintOpacity = 0.18;

}  // namespace

EegTracePainter::EegTracePainter(QColor background) : background_(background) {}

const EegTraceGeometry& EegTracePainter::geometry(QSize size) {
    if (!geometry_ || geometrySize_ != size) {
        geometry_.emplace(QSizeF(size));
        geometrySize_ = size;
    }
    return *geometry_;
}

void EegTracePainter::stroke(QPainter& painter, double width, const QPainterPath& path,
                             double opacity) const {
    QLinearGradient gradient(0, 0, width, 0);
    const QRgb stops[] = {tokens::kCoral, tokens::kSecondAccent, tokens::kAccent};
    for (int i = 0; i < 3; ++i) {
        QColor color = QColor::fromRgba(stops[i]);
        color.setAlphaF(float(opacity));
        gradient.setColorAt(i / 2.0, color);
    }
    painter.setPen(QPen(QBrush(gradient), kPenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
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
    stroke(painter, size.width(), geometry(size).fullPath(), fullStrength ? 1.0 : kFaintOpacity);
    return still_;
}

void EegTracePainter::paint(QPainter& painter, QSize size, qreal devicePixelRatio, double phase) {
    if (size.isEmpty()) {
        return;
    }
    painter.drawImage(QPointF(0, 0), stillImage(size, devicePixelRatio, phase < 0));
    if (phase < 0) {
        return;
    }
    const EegTraceGeometry& trace = geometry(size);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const TraceSpan& span : EegTraceGeometry::cometSpans(phase, trace.length())) {
        if (span.end > span.start) {
            stroke(painter, size.width(), trace.subPath(span.start, span.end), span.opacity);
        }
    }
}

QRegion EegTracePainter::cometArea(QSize size, double phase) {
    QRegion area;
    if (phase < 0 || size.isEmpty()) {
        return area;
    }
    const EegTraceGeometry& trace = geometry(size);
    // The round caps reach half a pen beyond a span's ends; antialiasing one pixel more.
    const double reach = kPenWidth / 2 + 1;
    for (const TraceSpan& span : EegTraceGeometry::cometSpans(phase, trace.length())) {
        const int left = int(std::floor(trace.xAt(span.start) - reach));
        const int right = int(std::ceil(trace.xAt(span.end) + reach));
        area += QRect(left, 0, right - left, size.height()) & QRect(QPoint(0, 0), size);
    }
    return area;
}
