/*
 * Scales the painter's opacity around the base effect's drawing, so widget and shadow fade
 * together; at zero neither is drawn.
 */
#include "ui/fading_shadow_effect.h"

#include <QPainter>

FadingShadowEffect::FadingShadowEffect(QObject* parent) : QGraphicsDropShadowEffect(parent) {}

void FadingShadowEffect::setOpacity(qreal opacity) {
    opacity = qBound(0.0, opacity, 1.0);
    if (qFuzzyCompare(opacity, opacity_)) {
        return;
    }
    opacity_ = opacity;
    update();
}

void FadingShadowEffect::draw(QPainter* painter) {
    if (opacity_ <= 0.0) {
        return;
    }
    painter->save();
    // Multiplied, not replaced: 0.5 inside a painter already at 0.5 draws at 0.25.
    painter->setOpacity(painter->opacity() * opacity_);
    QGraphicsDropShadowEffect::draw(painter);
    painter->restore();
}
