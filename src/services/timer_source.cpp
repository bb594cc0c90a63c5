/*
 * Supplies the default factory, which turns each requested delay and action into a SystemTimer.
 */
#include "services/timer_source.h"

#include "services/system_timer.h"

TimerSource::TimerSource()
    : make_([](int delayMs, std::function<void()> onTimeout) -> std::unique_ptr<Timer> {
          return std::make_unique<SystemTimer>(delayMs, std::move(onTimeout));
      }) {}
