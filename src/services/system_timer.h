#pragma once

#include <QTimer>
#include <functional>

#include "services/timer.h"

// The program's timer: a precise single-shot QTimer on the event loop of the thread that made it.
class SystemTimer : public Timer {
public:
    SystemTimer(int delayMs, std::function<void()> onTimeout);

    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
