// The millisecond clock and tick timers. Ticks advance only while input is polled: a timer
// that is due at that moment gains one tick, never more, so its count grows by at most one
// per input query and never faster than its rate.
#pragma once

#include <memory>

// Milliseconds of a monotonic clock, as a 32-bit value that wraps.
int MilliSecs();

struct TimerData;
using Timer = std::shared_ptr<TimerData>;

// A timer counting from now at `hertz` ticks a second.
Timer CreateTimer(double hertz);
int TimerTicks(const Timer& timer);
// Restarts the count (the timer's phase is kept).
void ResetTimerTicks(const Timer& timer);
