/*
 * Draws a band's icon by sampling a sine curve on a 48-unit grid and scaling disc, ring and wave
 * by one factor.
 */
#include "report/band_icon.h"

#include <QPainterPath>
#include <QPointF>
#include <QVector>
#include <cmath>

#include "layout/graphic_box.h"
#include "report/hex_color.h"

namespace {
constexpr int kWaveSteps = 72;
}

QVector<QPointF> BandIcon::wavePoints(qreal cycles, qreal amplitude) {
    QVector<QPointF> points;
    points.reserve(kWaveSteps + 1);
    for (int i = 0; i <= kWaveSteps; ++i) {
        const qreal t = static_cast<qreal>(i) / kWaveSteps;
        // x runs from 11 to 37 and y swings around 24. With 1 cycle and amplitude 5, step 18 has t
        // = 0.25 and gives (17.5, 29).
        points.append({11 + 26 * t, 24 + amplitude * std::sin(cycles * 2 * M_PI * t)});
    }
    return points;
}

BoxPtr BandIcon::box(quint32 color, qreal cycles, qreal amplitude, qreal size) {
    return std::make_shared<GraphicBox>(QSizeF(size, size), [=](GraphicCanvas& canvas) {
        const qreal u = size / 48;
        QPainterPath disc;
        // Radius 22 plus half the 1.5 ring reaches 22.75 units, inside the 24 available.
        disc.addEllipse(QPointF(24 * u, 24 * u), 22 * u, 22 * u);
        canvas.fill(disc, tint8(color));
        canvas.stroke(disc, hexColor(color), 1.5 * u);

        const QVector<QPointF> points = wavePoints(cycles, amplitude);
        // Both ends of the range are sampled, so there are 73 points and first() has one to
        // return.
        QPainterPath wave(points.first() * u);
        for (int i = 1; i < points.size(); ++i) {
            wave.lineTo(points[i] * u);
        }
        canvas.stroke(wave, hexColor(color), 2.1 * u, Qt::RoundCap, Qt::RoundJoin);
    });
}
