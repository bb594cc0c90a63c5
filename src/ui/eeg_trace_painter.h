#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QRegion>
#include <QSize>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "ui/eeg_trace_geometry.h"

class QPainter;

// Paints the EEG strip for one animation value onto an opaque background.
//
// The still part (the background and the faint full trace, or the whole trace at full strength
// when animations are off) is drawn once into an image kept per size and device pixel ratio, and
// so is the whole trace at each of the comet's brightnesses. A frame is made of full-height
// columns of device pixels: around the ends of the comet's pieces, from small images stroked once
// per animation value and kept, so that a loop's frames are drawn only the first time round;
// between the ends, from the trace at that stretch's brightness. The frame on show is kept as a
// whole image and brought to the next value by copying only the columns that change.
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
    // Full-height device columns [left, right) of a frame, copied from one image: the frame's
    // image of the columns around an end (`endImage`), or else the trace at `opacity`.
    struct ColumnRun {
        int left = 0;
        int right = 0;
        int endImage = -1;
        double opacity = 0;
    };

    // What one animation value needs, worked out once: the comet's pieces, the logical columns
    // around their ends, and, for the device pixel ratio last drawn, the frame's column runs.
    struct CometFrame {
        QVector<TraceSpan> comet;
        QRegion ends;
        qreal runsRatio = 0;
        QVector<ColumnRun> runs;
        std::vector<QImage> endImages;
        // The last changed area asked for on the way to this value, and where it came from.
        double changedFrom = std::numeric_limits<double>::quiet_NaN();
        QRegion changedArea;
    };

    const EegTraceGeometry& geometry(QSize size);
    CometFrame& cometFrame(QSize size, double phase);
    // Lets go of the kept animation values once there are more than a loop's worth; called
    // before any of them is held.
    void keepFramesBounded();
    const QImage& stillImage(QSize size, qreal devicePixelRatio, bool fullStrength);
    const QPen& gradientPen(QSize size, qreal devicePixelRatio);
    const QImage& litImage(QSize size, qreal devicePixelRatio, double opacity);
    QRegion aroundEnds(QSize size, const QVector<TraceSpan>& comet);
    QRegion changedBetween(QSize size, const CometFrame& before, const CometFrame& after);
    void strokeAroundEnds(QPainter& painter, QSize size, qreal devicePixelRatio,
                          const QVector<TraceSpan>& comet, const QRect& part);
    void layOutRuns(QSize size, qreal devicePixelRatio, CometFrame& frame);
    QImage drawnEnd(QImage& canvas, QSize size, const QVector<TraceSpan>& comet, const QRect& end,
                    const QRect& devicePixels);
    const QImage& frameImage(QSize size, qreal devicePixelRatio, double phase);
    void copyColumns(QSize size, qreal devicePixelRatio, const CometFrame& frame, int left,
                     int right);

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
    // Per animation value, for the current size.
    std::map<double, CometFrame> frames_;
    // The frame on show, for `shownSize_` and `shownPhase_`.
    QImage shown_;
    QSize shownSize_;
    double shownPhase_ = -1;
};
