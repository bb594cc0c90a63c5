/*
 * Draws a faint full circle with a 100-degree arc turning over it once a second. The animation
 * runs only while the widget is shown. Each new value asks for a repaint, which reads the angle
 * straight from the animation.
 */
#include "ui/progress_ring.h"

#include <QPainter>

#include "ui/tokens.h"

ProgressRing::ProgressRing(int diameter, QWidget* parent)
    : QWidget(parent), diameter_(diameter), colour_(tokens::kAccent) {
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    spin_.setStartValue(0.0);
    spin_.setEndValue(360.0);
    spin_.setDuration(1000);
    spin_.setLoopCount(-1);
    connect(&spin_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressRing::setColour(QRgb colour) {
    colour_ = colour;
    update();
}

void ProgressRing::showEvent(QShowEvent*) {
    spin_.start();
}

void ProgressRing::hideEvent(QHideEvent*) {
    spin_.stop();
}

void ProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = qMax(2.0, diameter_ / 12.0);
    const QRectF box = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    QColor track = QColor::fromRgba(colour_);
    track.setAlphaF(0.15f);
    painter.setPen(QPen(track, stroke));
    painter.drawEllipse(box);
    painter.setPen(QPen(QColor::fromRgba(colour_), stroke, Qt::SolidLine, Qt::RoundCap));
    // Arc angles count in sixteenths of a degree, counter-clockwise from three o'clock. An
    // animation value of 90 gives a start of 0, a quarter turn clockwise from the top.
    const int start = int(-spin_.currentValue().toDouble() * 16);
    painter.drawArc(box, start + 90 * 16, -100 * 16);
}
