/*
 * Sends synthetic mouse events straight to a slider, so that a drag runs through the widget's own
 * press, move and release handling. thumbCentre() asks the slider's style where the thumb lies for
 * a value, and drag() aims each of its events at such a point.
 */
#include "support/slider_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {

void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

namespace sliderDrag {

QPoint thumbCentre(const QSlider* slider, int value) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderGroove, slider);
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    // The thumb's centre travels the groove less one thumb width: a groove of 200 and a thumb of
    // 20 leave 180, so value 50 of 0 to 100 lies at groove.x() + 10 + 90.
    const int span = groove.width() - handle.width();
    const int x =
        groove.x() + handle.width() / 2 +
        QStyle::sliderPositionFromValue(slider->minimum(), slider->maximum(), value, span);
    return QPoint(x, slider->height() / 2);
}

void drag(QSlider* slider, int from, int to) {
    sendMouse(slider, QEvent::MouseButtonPress, thumbCentre(slider, from), Qt::LeftButton);
    const int step = to >= from ? 1 : -1;
    // Begins one step past the pressed value and includes `to`; when the two are equal it sends no
    // move at all.
    for (int value = from + step; value != to + step; value += step) {
        sendMouse(slider, QEvent::MouseMove, thumbCentre(slider, value), Qt::LeftButton);
    }
    sendMouse(slider, QEvent::MouseButtonRelease, thumbCentre(slider, to), Qt::NoButton);
}

}  // namespace sliderDrag
