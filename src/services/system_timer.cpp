#include "services/system_timer.h"

SystemTimer::SystemTimer(int delayMs, std::function<void()> onTimeout) {
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; every delay of the program is a minimum.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(delayMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(onTimeout));
}
