#include "ui/eeg_trace_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "ui/tokens.h"

namespace {

constexpr double kPenWidth = 2;
constexpr double kFaintOpacity = 0.18;
// Over twice a loop's worth of animation values at the strip's 30 frames a second. Values off
// a loop's grid never come back, so beyond this they are all let go.
constexpr size_t kMaxKeptFrames = 256;

QSize devicePixelSize(QSize size, qreal devicePixelRatio) {
    return (QSizeF(size) * devicePixelRatio).toSize();
}

// The device columns [left, right) that hold the logical columns of `rect`, within `width`.
QPair<int, int> deviceColumns(const QRect& rect, qreal devicePixelRatio, int width) {
    return {std::max(0, int(std::floor(rect.left() * devicePixelRatio))),
            std::min(width, int(std::ceil((rect.right() + 1) * devicePixelRatio)))};
}

// Copies the full-height device columns [left, right) of `target` from `source`, starting at its
// column `sourceLeft`. Both images hold 32-bit pixels and are as tall.
void copyPixelColumns(const QImage& source, int sourceLeft, QImage& target, int left, int right) {
    const size_t bytes = size_t(right - left) * sizeof(QRgb);
    for (int y = 0; y < target.height(); ++y) {
        std::memcpy(reinterpret_cast<QRgb*>(target.scanLine(y)) + left,
                    reinterpret_cast<const QRgb*>(source.constScanLine(y)) + sourceLeft, bytes);
    }
}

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
        frames_.clear();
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

EegTracePainter::CometFrame& EegTracePainter::cometFrame(QSize size, double phase) {
    const EegTraceGeometry& trace = geometry(size);
    const auto kept = frames_.find(phase);
    if (kept != frames_.end()) {
        return kept->second;
    }
    CometFrame& frame = frames_[phase];
    frame.comet = EegTraceGeometry::cometSpans(phase, trace.length());
    frame.ends = aroundEnds(size, frame.comet);
    return frame;
}

void EegTracePainter::keepFramesBounded() {
    if (frames_.size() >= kMaxKeptFrames) {
        frames_.clear();
    }
}

const QImage& EegTracePainter::stillImage(QSize size, qreal devicePixelRatio, bool fullStrength) {
    const QSize pixels = devicePixelSize(size, devicePixelRatio);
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

// The columns of `frame`, left to right: around each end from an image stroked for it, between
// the ends from the trace at the brightness the comet gives that stretch.
void EegTracePainter::layOutRuns(QSize size, qreal devicePixelRatio, CometFrame& frame) {
    if (frame.runsRatio == devicePixelRatio) {
        return;
    }
    const EegTraceGeometry& trace = geometry(size);
    QImage canvas(devicePixelSize(size, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    frame.runs.clear();
    frame.endImages.clear();
    int done = 0;
    const auto runUpTo = [&](int right) {
        if (done < right) {
            const double middle = (done + right) / 2.0 / devicePixelRatio;
            frame.runs.append(
                {done, right, -1, opacityAt(frame.comet, trace.positionUnder(middle))});
        }
    };
    for (const QRect& end : frame.ends) {
        const auto [left, right] = deviceColumns(end, devicePixelRatio, canvas.width());
        runUpTo(left);
        frame.runs.append({left, right, int(frame.endImages.size()), 0});
        frame.endImages.push_back(drawnEnd(canvas, size, frame.comet, end,
                                           QRect(left, 0, right - left, canvas.height())));
        done = right;
    }
    runUpTo(canvas.width());
    frame.runsRatio = devicePixelRatio;
}

// The device pixels `devicePixels` around the comet's ends within `end`. They are stroked on a
// strip-sized canvas, so that they line up to the pixel with the trace at each brightness, and a
// logical pixel wider than `end` on either side, so that the device columns it shares with its
// neighbours come out whole.
QImage EegTracePainter::drawnEnd(QImage& canvas, QSize size, const QVector<TraceSpan>& comet,
                                 const QRect& end, const QRect& devicePixels) {
    const QRect part = end.adjusted(-1, 0, 1, 0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(part);
    strokeAroundEnds(painter, size, canvas.devicePixelRatio(), comet, part);
    painter.end();
    return canvas.copy(devicePixels);
}

void EegTracePainter::copyColumns(QSize size, qreal devicePixelRatio, const CometFrame& frame,
                                  int left, int right) {
    for (const ColumnRun& run : frame.runs) {
        const int from = std::max(left, run.left);
        const int to = std::min(right, run.right);
        if (from >= to) {
            continue;
        }
        if (run.endImage >= 0) {
            copyPixelColumns(frame.endImages[size_t(run.endImage)], from - run.left, shown_, from,
                             to);
        } else {
            const QImage& trace = run.opacity > 0 ? litImage(size, devicePixelRatio, run.opacity)
                                                  : stillImage(size, devicePixelRatio, false);
            copyPixelColumns(trace, from, shown_, from, to);
        }
    }
}

const QImage& EegTracePainter::frameImage(QSize size, qreal devicePixelRatio, double phase) {
    const bool sameStrip =
        !shown_.isNull() && shownSize_ == size && shown_.devicePixelRatio() == devicePixelRatio;
    if (sameStrip && shownPhase_ == phase) {
        return shown_;
    }
    const QRegion changed =
        sameStrip ? changedArea(size, shownPhase_, phase) : QRegion(QRect(QPoint(0, 0), size));
    if (!sameStrip) {
        shown_ =
            QImage(devicePixelSize(size, devicePixelRatio), QImage::Format_ARGB32_Premultiplied);
        shown_.setDevicePixelRatio(devicePixelRatio);
        shownSize_ = size;
    }
    CometFrame& frame = cometFrame(size, phase);
    layOutRuns(size, devicePixelRatio, frame);
    for (const QRect& columns : changed) {
        const auto [left, right] = deviceColumns(columns, devicePixelRatio, shown_.width());
        copyColumns(size, devicePixelRatio, frame, left, right);
    }
    shownPhase_ = phase;
    return shown_;
}

void EegTracePainter::paint(QPainter& painter, QSize size, qreal devicePixelRatio, double phase,
                            const QRegion& area) {
    if (size.isEmpty()) {
        return;
    }
    keepFramesBounded();
    const QImage& image = phase < 0 ? stillImage(size, devicePixelRatio, true)
                                    : frameImage(size, devicePixelRatio, phase);
    // Rectangle by rectangle, so that Qt copies the image as plain blits.
    for (const QRect& part : area& QRect(QPoint(0, 0), size)) {
        painter.save();
        painter.setClipRect(part, Qt::IntersectClip);
        painter.drawImage(QPointF(0, 0), image);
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
    keepFramesBounded();
    const CometFrame& before = cometFrame(size, from);
    CometFrame& after = cometFrame(size, to);
    if (after.changedFrom != from) {
        after.changedArea = changedBetween(size, before, after);
        after.changedFrom = from;
    }
    return after.changedArea;
}

QRegion EegTracePainter::changedBetween(QSize size, const CometFrame& before,
                                        const CometFrame& after) {
    const EegTraceGeometry& trace = geometry(size);
    QVector<double> ends;
    for (const CometFrame* frame : {&before, &after}) {
        for (const TraceSpan& span : frame->comet) {
            ends << span.start << span.end;
        }
    }
    std::sort(ends.begin(), ends.end());
    QRegion area = before.ends + after.ends;
    // Between two neighbouring ends, each frame gives the trace one brightness throughout.
    for (int i = 0; i + 1 < ends.size(); ++i) {
        const double middle = (ends[i] + ends[i + 1]) / 2;
        if (opacityAt(before.comet, middle) != opacityAt(after.comet, middle)) {
            area += columns(size, trace.xAt(ends[i]), trace.xAt(ends[i + 1]));
        }
    }
    return area;
}
