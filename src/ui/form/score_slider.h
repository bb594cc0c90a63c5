#pragma once

#include <QSlider>

// A dashboard score slider, 0 to 10 in whole steps. It follows the keyboard (arrows, Page Up and
// Page Down, Home and End) and the mouse wheel only while it has focus, so scrolling the form
// past it never changes a score. A click on the track moves the thumb there at once.
class ScoreSlider : public QSlider {
    Q_OBJECT
public:
    explicit ScoreSlider(QWidget* parent = nullptr);

    // A press of the left button starts one gesture that lasts until its release: the jump to
    // where it was pressed and the drag that follows. Its moves are one undo step.
    bool inGesture() const { return inGesture_; }
    int gestureNumber() const { return gestureNumber_; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool inGesture_ = false;
    int gestureNumber_ = 0;
};
