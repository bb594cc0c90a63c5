#pragma once

#include <QDateTime>
#include <memory>

#include "services/clock.h"
#include "services/timer_source.h"

// Time that moves only when a test moves it: the timers of source() and the time of clock().
// advance() fires the timers that fall due on the way, in the order they fall due, on the calling
// thread, with clock() showing each one's due time while it runs. A test sees the effects of a
// delay without sleeping, and a deadline it moved past has certainly been acted on.
class FakeTimers {
public:
    explicit FakeTimers(QDateTime start = QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    ~FakeTimers();

    TimerSource source() const;
    Clock clock() const;

    // Moves time on by `ms`, firing every timer due by then (also those started on the way).
    void advance(int ms);

private:
    class FakeTimer;
    struct State;
    std::shared_ptr<State> state_;
};
