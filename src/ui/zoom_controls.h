#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class ZoomState;

// "Fit", "−", a 150 px slider, "+" and the zoom as a percentage; reads and writes the shell's
// zoom state.
class ZoomControls : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSliderScale = 1000;

    ZoomControls(ZoomState* zoom, QWidget* parent = nullptr);

    QPushButton* fitButton() const { return fit_; }
    QPushButton* minusButton() const { return minus_; }
    QPushButton* plusButton() const { return plus_; }
    QSlider* slider() const { return slider_; }
    QLabel* percentLabel() const { return percent_; }

private:
    void refresh();

    ZoomState* zoom_;
    QPushButton* fit_;
    QPushButton* minus_;
    QPushButton* plus_;
    QSlider* slider_;
    QLabel* percent_;
};
