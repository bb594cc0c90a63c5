#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include "layout/face.h"
#include "layout/frame.h"

class LayoutContext;

// The drawing surface of a GraphicBox. Coordinates are the box's own drawing space: origin at
// the bottom-left corner, x to the right, y upwards, in points. Everything drawn is recorded
// into the box's frame (as paths and text), so a graphic is laid out once and printed as data.
class GraphicCanvas {
public:
    GraphicCanvas(LayoutContext& ctx, QSizeF size, Frame& target);

    QSizeF size() const { return size_; }
    // Maps the drawing space (y up) onto the frame (y down).
    QTransform toFrame() const { return toFrame_; }

    void fill(const QPainterPath& path, const QColor& color);
    void stroke(const QPainterPath& path, const QColor& color, qreal width,
                Qt::PenCapStyle cap = Qt::FlatCap, Qt::PenJoinStyle join = Qt::MiterJoin);

    // The string's ink bounds at `size` points, relative to its origin on the baseline, in the
    // drawing space (y up): left, right, bottom (descent, negative below) and top.
    QRectF textBounds(const QString& text, const Face& face, qreal size);
    // Draws the string in `face` with its origin (start of the baseline) at `origin`.
    void drawText(const QString& text, const Face& face, qreal size, const QColor& color,
                  QPointF origin);

private:
    LayoutContext& ctx_;
    QSizeF size_;
    Frame& target_;
    QTransform toFrame_;
};
