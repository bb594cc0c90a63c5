#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRegion>
#include <QSize>
#include <map>
#include <optional>

#include "ui/eeg_trace_geometry.h"

class QPainter;

// Paints the EEG strip for one animation value onto an opaque background. The still part (the
// background and the faint full trace, or the whole trace at full strength when animations are
// off) is drawn once into an image kept per size and device pixel ratio, and so is the whole trace
// at each of the comet's brightnesses. A frame copies columns from these images and strokes the
// comet only around the ends of its pieces.
class EegTracePainter {
public:
    explicit EegTracePainter(QColor background);

    // Paints `area` of the strip of `size` logical pixels for animation value `phase` (0..1, or
    // negative for the still, full-strength trace) at the painter's origin.
    void paint(QPainter& painter, QSize size, qreal devicePixelRatio, double phase,
               const QRegion& area);

    // The part of the strip whose pixels differ between animation values `from` and `to`: around
    // the ends of the comet's pieces, where they were and where they are now, and wherever a
    // piece's brightness changed. The rest of a moving comet stays as it was drawn. The whole
    // strip when either value is negative.
    QRegion changedArea(QSize size, double from, double to);

private:
    const EegTraceGeometry& geometry(QSize size);
    const QImage& stillImage(QSize size, qreal devicePixelRatio, bool fullStrength);
    const QPen& gradientPen(QSize size, qreal devicePixelRatio);
    const QImage& litImage(QSize size, qreal devicePixelRatio, double opacity);
    QRegion aroundEnds(QSize size, const QVector<TraceSpan>& comet);
    void strokeAroundEnds(QPainter& painter, QSize size, qreal devicePixelRatio,
                          const QVector<TraceSpan>& comet, const QRect& part);

    QColor background_;
    std::optional<EegTraceGeometry> geometry_;
    QSize geometrySize_;
    QImage still_;
    bool stillFullStrength_ = false;
    QPen gradientPen_;
    QSize penSize_;
    qreal penRatio_ = 0;
    // The still image with the whole trace stroked over it at each brightness of the comet.
    std::map<double, QImage> lit_;
};
