#pragma once

// A single-shot timer whose delay and action are fixed when it is made. It runs its action on the
// thread that made it, once the delay has passed since the last start().
class Timer {
public:
    virtual ~Timer() = default;

    // Starts the delay, or starts it over from now when it is already running.
    virtual void start() = 0;
    // Drops a pending timeout; nothing when none is pending.
    virtual void stop() = 0;
    // A timeout is pending.
    virtual bool isActive() const = 0;
};
