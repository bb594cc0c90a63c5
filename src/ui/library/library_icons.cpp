/*
 * Draws each icon from a few strokes on a shared 24 x 24 grid. Each public method supplies its
 * size, stroke width and strokes to one helper, which handles scaling and resolution.
 */
#include "ui/library/library_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&)>;

// Draws on a 24 x 24 grid, scaled to `size`, at one and two device pixels per logical pixel.
QIcon drawn(int size, const QColor& color, qreal stroke, const Drawing& draw) {
    QIcon icon;
    for (const qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(size, size) * dpr);
        // Set before the painter opens, so the painter works in logical pixels: a 16 icon at ratio
        // 2 has 32 device pixels but is still drawn as 16 wide.
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pen is scaled along with the shapes. A stroke of 2.2 in a 16 icon is about 1.5
        // pixels wide, and 1.4 in a 40 icon about 2.3, so small icons need larger numbers.
        painter.scale(size / 24.0, size / 24.0);
        painter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        draw(painter);
        icon.addPixmap(pixmap);
    }
    return icon;
}

void magnifier(QPainter& p) {
    // The rim reaches about 15.1 on the diagonal, and the handle starts at 15.5, near enough for
    // the strokes to join.
    p.drawEllipse(QPointF(10.5, 10.5), 6.5, 6.5);
    p.drawLine(QPointF(15.5, 15.5), QPointF(20.5, 20.5));
}

}  // namespace

QIcon LibraryIcons::search(const QColor& color) {
    return drawn(16, color, 2.2, magnifier);
}

QIcon LibraryIcons::clear(const QColor& color) {
    return drawn(14, color, 2.4, [](QPainter& p) {
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
    });
}

QIcon LibraryIcons::select(const QColor& color) {
    return drawn(18, color, 1.9, [](QPainter& p) {
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 4.5, 4.5);
        p.drawPolyline(QPolygonF({{8, 12.2}, {10.8, 15}, {16.2, 9}}));
    });
}

QIcon LibraryIcons::hide(const QColor& color) {
    return drawn(18, color, 1.9, [](QPainter& p) {
        p.drawRoundedRect(QRectF(3.5, 4.5, 17, 15), 3.5, 3.5);
        p.drawLine(QPointF(14.5, 4.5), QPointF(14.5, 19.5));
        // The middle point has the largest x, which makes the chevron point right; chevronLeft has
        // the smallest there.
        p.drawPolyline(QPolygonF({{7.5, 9}, {10.5, 12}, {7.5, 15}}));
    });
}

QIcon LibraryIcons::chevronLeft(const QColor& color) {
    return drawn(18, color, 2.2, [](QPainter& p) {
        p.drawPolyline(QPolygonF({{14.5, 6}, {8.5, 12}, {14.5, 18}}));
    });
}

QIcon LibraryIcons::bin(const QColor& color) {
    return drawn(16, color, 2, [](QPainter& p) {
        p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
        p.drawPolyline(QPolygonF({{9, 6.5}, {9, 4}, {15, 4}, {15, 6.5}}));
        // The can is left open at the top, because the lid line at y = 6.5 already closes it.
        QPainterPath can;
        can.moveTo(6, 6.5);
        can.lineTo(7.2, 20);
        can.lineTo(16.8, 20);
        can.lineTo(18, 6.5);
        p.drawPath(can);
        p.drawLine(QPointF(10.2, 10.5), QPointF(10.2, 16));
        p.drawLine(QPointF(13.8, 10.5), QPointF(13.8, 16));
    });
}

QIcon LibraryIcons::document(const QColor& color) {
    return drawn(40, color, 1.4, [](QPainter& p) {
        QPainterPath page;
        page.moveTo(6, 3);
        page.lineTo(14, 3);
        page.lineTo(19, 8);
        page.lineTo(19, 21);
        page.lineTo(6, 21);
        page.closeSubpath();
        p.drawPath(page);
        // The folded corner, meeting the outline at both ends of its slanted edge.
        p.drawPolyline(QPolygonF({{14, 3}, {14, 8}, {19, 8}}));
        p.drawLine(QPointF(9, 12.5), QPointF(16, 12.5));
        p.drawLine(QPointF(9, 16), QPointF(14, 16));
    });
}

QIcon LibraryIcons::noMatch(const QColor& color) {
    return drawn(40, color, 1.4, [](QPainter& p) {
        magnifier(p);
        // Runs through the centre of the lens at (10.5, 10.5), at right angles to the handle.
        p.drawLine(QPointF(18.5, 2.5), QPointF(2.5, 18.5));
    });
}
