// The millisecond clock and tick timers. Ticks advance only while input is polled: a timer
// that is due at that moment gains one tick, never more, so its count grows by at most one
// per input query and never faster than its rate.
#pragma once

#include <cstdint>
#include <memory>

// Milliseconds of a monotonic clock, as a 32-bit value that wraps.
int MilliSecs();
// Milliseconds from the reading `earlier` to the reading `later`: unsigned subtraction wraps,
// so the difference stays right across the clock's 32-bit wrap.
constexpr int MilliSecsBetween(int earlier, int later) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

struct TimerData;
using Timer = std::shared_ptr<TimerData>;

// A timer counting from now at `hertz` ticks a second.
Timer CreateTimer(double hertz);
int TimerTicks(const Timer& timer);
// Restarts the count (the timer's phase is kept).
void ResetTimerTicks(const Timer& timer);
