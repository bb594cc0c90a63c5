/*
 * Paints a disc in the given colour on a transparent pixmap, then strokes a white tick,
 * exclamation mark or "i" over it, and returns the result for the caller to draw.
 */
#include "ui/form/state_mark.h"

#include <QPainter>
#include <QPainterPath>

QPixmap StateMark::pixmap(Kind kind, const QColor& color, int size, qreal devicePixelRatio) {
    // Sized in device pixels: size 12 at ratio 2 allocates 24 x 24, yet it still draws as 12 x 12.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 16-unit grid of the coordinates below onto the requested size.
    painter.scale(size / 16.0, size / 16.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    switch (kind) {
        case Kind::check: {
            QPainterPath tick;
            tick.moveTo(4.8, 8.2);
            tick.lineTo(7.1, 10.4);
            tick.lineTo(11.2, 5.8);
            painter.drawPath(tick);
            break;
        }
        case Kind::error:
            painter.drawLine(QPointF(8, 4.6), QPointF(8, 8.8));
            // The round cap turns a point into a dot as wide as the pen.
            painter.drawPoint(QPointF(8, 11.4));
            break;
        case Kind::info:
            painter.drawPoint(QPointF(8, 4.8));
            painter.drawLine(QPointF(8, 7.4), QPointF(8, 11.4));
            break;
    }
    return pixmap;
}
