/*
 * Builds the score gauge as a GraphicBox whose callback does the drawing. The callback strokes the
 * full track first, then the coloured arc over it, and finally centres the two texts by their
 * measured widths. Coordinates are multiples of u, a fortieth of the box size, with y pointing up.
 */
#include "report/score_ring.h"

#include <algorithm>
#include <cmath>

#include "layout/graphic_box.h"
#include "report/hex_color.h"
#include "report/report_palette.h"

namespace {

const QColor kTrack = QColor::fromRgbF(230 / 255.0F, 226 / 255.0F, 217 / 255.0F);

// Draws `text` centred on the vertical axis x = `cx` with its baseline at `baseline`.
void centredText(GraphicCanvas& canvas, const QString& text, const Face& face, qreal size,
                 const QColor& color, qreal cx, qreal baseline) {
    const QRectF bounds = canvas.textBounds(text, face, size);
    canvas.drawText(text, face, size, color, QPointF(cx - bounds.width() / 2, baseline));
}

}  // namespace

void ScoreRing::addArc(QPainterPath& path, qreal cx, qreal cy, qreal r, qreal start, qreal sweep) {
    // One segment per started quarter turn: a score of 7 sweeps 2.8 quarters and gets 3. The lower
    // bound of 1 prevents a division by zero when the sweep is zero.
    const int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / (M_PI / 2))), 1, 8);
    const qreal step = sweep / n;
    // Distance of the control points from the segment's ends along the tangent. It takes the sign
    // of the step, so clockwise arcs need no separate case.
    const qreal k = 4.0 / 3.0 * std::tan(step / 4) * r;
    path.moveTo(cx + r * std::cos(start), cy + r * std::sin(start));
    qreal a0 = start;
    for (int i = 0; i < n; ++i) {
        const qreal a1 = a0 + step;
        const qreal c0 = std::cos(a0), s0 = std::sin(a0);
        const qreal c1 = std::cos(a1), s1 = std::sin(a1);
        path.cubicTo(cx + r * c0 - k * s0, cy + r * s0 + k * c0, cx + r * c1 + k * s1,
                     cy + r * s1 - k * c1, cx + r * c1, cy + r * s1);
        a0 = a1;
    }
}

BoxPtr ScoreRing::box(int score, const QColor& color, const Face& figureFace, const Face& unitFace,
                      qreal size) {
    return std::make_shared<GraphicBox>(QSizeF(size, size), [=](GraphicCanvas& canvas) {
        const qreal u = size / 40;
        QPainterPath track;
        track.addEllipse(QPointF(20 * u, 20 * u), 17 * u, 17 * u);
        canvas.stroke(track, kTrack, 3 * u);

        const int shown = std::clamp(score, 0, 10);
        // At zero no arc is stroked, since the round cap could leave a dot at twelve o'clock.
        if (shown > 0) {
            QPainterPath arc;
            addArc(arc, 20 * u, 20 * u, 17 * u, M_PI / 2, -2 * M_PI * shown / 10);
            canvas.stroke(arc, color, 3 * u, Qt::RoundCap);
        }
        centredText(canvas, QString::number(score), figureFace, 13 * u,
                    hexColor(reportPalette::ink), 20 * u, 18 * u);
        centredText(canvas, QStringLiteral("/10"), unitFace, 5 * u,
                    hexColor(reportPalette::labelGrey), 20 * u, 11 * u);
    });
}
