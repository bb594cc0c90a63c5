#pragma once

#include <QGraphicsDropShadowEffect>

// A drop shadow whose widget, shadow included, can be faded: a widget takes only one graphics
// effect, and a floating card needs both.
class FadingShadowEffect : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    explicit FadingShadowEffect(QObject* parent = nullptr);

    qreal opacity() const { return opacity_; }
    void setOpacity(qreal opacity);

protected:
    void draw(QPainter* painter) override;

private:
    qreal opacity_ = 1.0;
};
