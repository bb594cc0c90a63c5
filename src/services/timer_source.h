#pragma once

#include <functional>
#include <memory>

#include "services/timer.h"

// Where the debounce, autosave and message delays get their timers. The program uses system
// timers; tests hand in timers they move on themselves instead of sleeping.
class TimerSource {
public:
    using MakeTimer = std::function<std::unique_ptr<Timer>(int delayMs, std::function<void()>)>;

    TimerSource();
    explicit TimerSource(MakeTimer make) : make_(std::move(make)) {}

    // A stopped single-shot timer that runs `onTimeout` `delayMs` after each start().
    std::unique_ptr<Timer> singleShot(int delayMs, std::function<void()> onTimeout) const {
        return make_(delayMs, std::move(onTimeout));
    }

private:
    MakeTimer make_;
};
