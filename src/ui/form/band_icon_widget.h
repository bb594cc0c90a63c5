#pragma once

#include <QWidget>

struct Band;

// The icon of a band card: a pale disc with a ring and a sine wave of the band's rhythm, drawn
// on the same 48-unit grid as the report's band icon.
class BandIconWidget : public QWidget {
    Q_OBJECT
public:
    explicit BandIconWidget(const Band& band, int size = 26, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
    qreal cycles_;
    qreal amplitude_;
};
