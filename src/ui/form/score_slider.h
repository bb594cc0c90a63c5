#pragma once

#include <QSlider>

// A dashboard score slider, 0 to 10 in whole steps. It follows the keyboard (arrows, Page Up and
// Page Down, Home and End) and the mouse wheel only while it has focus, so scrolling the form
// past it never changes a score. A click on the track moves the thumb there at once.
class ScoreSlider : public QSlider {
    Q_OBJECT
public:
    explicit ScoreSlider(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
