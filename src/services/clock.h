#pragma once

#include <QDateTime>
#include <functional>

// The current local date and time, for everything that shows or stores time. The program uses the
// system clock; tests pin it instead of sleeping or matching the time with patterns.
class Clock {
public:
    using NowFunction = std::function<QDateTime()>;

    Clock() : now_([] { return QDateTime::currentDateTime(); }) {}
    explicit Clock(NowFunction now) : now_(std::move(now)) {}

    QDateTime now() const { return now_(); }

private:
    NowFunction now_;
};
