/*
 * Keeps a simulated time as a start plus elapsed milliseconds in one shared state, together with a
 * list of the timers built from it. A timer enters the list when constructed and leaves it when
 * destroyed, while starting or stopping only sets or clears its due time. Advancing repeatedly
 * picks the earliest due timer, moves the time to it and runs its action. Clocks share ownership
 * of the state, whereas timers and their source hold it weakly.
 */
#include "support/fake_timers.h"

#include <QList>
#include <functional>
#include <optional>

struct FakeTimers::State {
    QDateTime start;
    qint64 elapsedMs = 0;
    // Orders timers due at the same time by when they were started.
    quint64 starts = 0;
    QList<FakeTimer*> timers;
};

class FakeTimers::FakeTimer : public Timer {
public:
    FakeTimer(std::weak_ptr<State> state, int delayMs, std::function<void()> onTimeout)
        : state_(std::move(state)), delayMs_(delayMs), onTimeout_(std::move(onTimeout)) {
        // Once the state is gone, locking yields null: the timer can still be used and destroyed,
        // but starting it no longer gives it a due time.
        if (const auto shared = state_.lock()) {
            shared->timers.append(this);
        }
    }
    // A timer may outlive the test's time, e.g. in a window closed after the test's end.
    ~FakeTimer() override {
        if (const auto shared = state_.lock()) {
            shared->timers.removeOne(this);
        }
    }

    void start() override {
        if (const auto shared = state_.lock()) {
            // Starting again while active replaces the due time and takes a new place in the start
            // order.
            due_ = shared->elapsedMs + delayMs_;
            order_ = ++shared->starts;
        }
    }
    void stop() override { due_.reset(); }
    bool isActive() const override { return due_.has_value(); }

    bool dueBy(qint64 ms) const { return due_ && *due_ <= ms; }
    // Earlier due time first, then earlier start.
    bool before(const FakeTimer& other) const {
        return std::pair(*due_, order_) < std::pair(*other.due_, other.order_);
    }
    qint64 due() const { return *due_; }
    // Runs its action; the action may stop, restart or delete this timer.
    void fire() {
        // Cleared before the action runs, so that a restart inside the action stays in force.
        due_.reset();
        // The copy keeps the function alive when the action deletes this timer, so no member may
        // be touched after the call.
        const std::function<void()> action = onTimeout_;
        action();
    }

private:
    std::weak_ptr<State> state_;
    int delayMs_;
    std::function<void()> onTimeout_;
    std::optional<qint64> due_;
    quint64 order_ = 0;
};

FakeTimers::FakeTimers(QDateTime start) : state_(std::make_shared<State>()) {
    state_->start = std::move(start);
}

FakeTimers::~FakeTimers() = default;

TimerSource FakeTimers::source() const {
    return TimerSource([state = std::weak_ptr<State>(state_)](
                           int delayMs, std::function<void()> onTimeout) -> std::unique_ptr<Timer> {
        return std::make_unique<FakeTimer>(state, delayMs, std::move(onTimeout));
    });
}

Clock FakeTimers::clock() const {
    return Clock([state = state_] { return state->start.addMSecs(state->elapsedMs); });
}

void FakeTimers::advance(int ms) {
    const qint64 end = state_->elapsedMs + ms;
    for (;;) {
        // The search begins afresh each round because an action may add, remove or restart timers.
        // With timers due at 100 and 250, advancing from 0 by 200 fires the first at 100 and ends
        // at 200.
        FakeTimer* next = nullptr;
        for (FakeTimer* timer : state_->timers) {
            if (timer->dueBy(end) && (!next || timer->before(*next))) {
                next = timer;
            }
        }
        if (!next) {
            break;
        }
        state_->elapsedMs = next->due();
        next->fire();
    }
    state_->elapsedMs = end;
}
