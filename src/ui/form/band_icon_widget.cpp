/*
 * Copies the band's colour, cycles and amplitude at construction, so painting needs no access to
 * the Band afterwards. Each paint scales the painter once and then works purely in grid units,
 * with the wave laid over the disc.
 */
#include "ui/form/band_icon_widget.h"

#include <QPainter>
#include <QPainterPath>

#include "models/content.h"
#include "report/band_icon.h"

BandIconWidget::BandIconWidget(const Band& band, int size, QWidget* parent)
    : QWidget(parent),
      color_(QColor::fromRgb(band.color)),
      cycles_(band.cycles),
      amplitude_(band.amplitude) {
    setFixedSize(size, size);
}

void BandIconWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the default 26 px a unit is about 0.54 px, so the 1.5-unit ring pen comes out about 0.8
    // px wide.
    const qreal unit = width() / 48.0;
    painter.scale(unit, unit);
    QColor pale = color_;
    pale.setAlpha(20);
    painter.setBrush(pale);
    painter.setPen(QPen(color_, 1.5));
    // Radius 22 plus half the pen is 22.75, which keeps the ring inside the 24-unit half width.
    painter.drawEllipse(QPointF(24, 24), 22, 22);

    // The report's wave rises with y; on screen y grows downwards, so it is mirrored about 24.
    const QVector<QPointF> points = BandIcon::wavePoints(cycles_, amplitude_);
    QPainterPath wave;
    for (int i = 0; i < points.size(); ++i) {
        const QPointF point(points[i].x(), 48 - points[i].y());
        i == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    // The pale brush is still set here, and drawPath() would fill the open wave with it.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color_, 2.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(wave);
}
