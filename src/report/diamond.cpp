/*
 * Joins the midpoints of a square box's four sides into a filled rhombus, drawn in the given
 * colour when the graphic is painted.
 */
#include "report/diamond.h"

#include <QPainterPath>

#include "layout/graphic_box.h"

BoxPtr Diamond::box(const QColor& color) {
    return std::make_shared<GraphicBox>(QSizeF(kSize, kSize), [color](GraphicCanvas& canvas) {
        const qreal s = kSize;
        QPainterPath rhombus;
        rhombus.moveTo(s / 2, 0);
        rhombus.lineTo(s, s / 2);
        rhombus.lineTo(s / 2, s);
        rhombus.lineTo(0, s / 2);
        rhombus.closeSubpath();
        canvas.fill(rhombus, color);
    });
}
