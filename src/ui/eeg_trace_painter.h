#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <optional>

#include "ui/eeg_trace_geometry.h"

class QPainter;

// Paints the EEG strip for one animation value onto an opaque background. The still part (the
// background and the faint full trace, or the whole trace at full strength when animations are
// off) is drawn once into an image kept per size and device pixel ratio; a frame copies it and
// strokes only the comet over it.
class EegTracePainter {
public:
    explicit EegTracePainter(QColor background);

    // Paints the strip of `size` logical pixels for animation value `phase` (0..1, or negative
    // for the still, full-strength trace) at the painter's origin.
    void paint(QPainter& painter, QSize size, qreal devicePixelRatio, double phase);

    // The part of the strip that the comet covers at `phase`, its stroke included; empty for a
    // negative phase. A frame changes only the union of the old and the new comet's areas.
    QRegion cometArea(QSize size, double phase);

private:
    const EegTraceGeometry& geometry(QSize size);
    const QImage& stillImage(QSize size, qreal devicePixelRatio, bool fullStrength);
    void stroke(QPainter& painter, double width, const QPainterPath& path, double opacity) const;

    QColor background_;
    std::optional<EegTraceGeometry> geometry_;
    QSize geometrySize_;
    QImage still_;
    bool stillFullStrength_ = false;
};
