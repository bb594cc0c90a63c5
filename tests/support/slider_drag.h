#pragma once

#include <QPoint>

class QSlider;

// Drives a horizontal slider with the mouse as a user does.
namespace sliderDrag {

// Where the slider's thumb centre sits for `value`.
QPoint thumbCentre(const QSlider* slider, int value);
// Presses the thumb at `from`, moves it through every whole step to `to`, and releases it.
void drag(QSlider* slider, int from, int to);

}  // namespace sliderDrag
