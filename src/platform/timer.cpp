#include "platform/timer.h"

#include <time.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/internal/frame_clock.h"
#include "platform/internal/system_switches.h"
#include "platform/testing.h"

struct TimerData {
  double period = 0;  // milliseconds
  double due = 0;     // clock time of the next tick
  int ticks = 0;
};

namespace {

// Tests start the virtual clock far from zero, as a since-boot clock would be, so that
// differences against a stored time of 0 behave as they do on a real machine.
constexpr int kVirtualClockStart = 1000000;

// The virtual clock counts its frames apart, so that N frames make exactly N * 1000 / 60 ms
// without the rounding that adding 16.67 ms again and again would pile up.
bool virtualClockOn = false;
double virtualBase = kVirtualClockStart;
long virtualFrames = 0;

// Dropped timers vanish from the registry at the next advance.
std::vector<std::weak_ptr<TimerData>>& Registry() {
  static std::vector<std::weak_ptr<TimerData>> timers;
  return timers;
}

double MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1.0e6;
}

}  // namespace

namespace platform_internal {

double ClockMs() { return virtualClockOn ? virtualBase + virtualFrames * 1000.0 / 60.0 : MonotonicMs(); }

bool VirtualClockOn() { return virtualClockOn; }

void AdvanceTimers() {
  const double now = ClockMs();
  auto& timers = Registry();
  std::erase_if(timers, [](const std::weak_ptr<TimerData>& timer) { return timer.expired(); });
  for (const auto& weak : timers) {
    const auto timer = weak.lock();
    if (now < timer->due) continue;
    // An overdue timer gains one tick, not one per missed period, and its next tick is at
    // least a full period away: the count never runs ahead of the timer's rate.
    timer->ticks += 1;
    timer->due += timer->period;
    if (timer->due <= now) timer->due = now + timer->period;
  }
}

void AdvanceVirtualClockOneFrame() { ++virtualFrames; }

}  // namespace platform_internal

int MilliSecs() {
  const auto ms = static_cast<std::int64_t>(std::floor(platform_internal::ClockMs()));
  return static_cast<int>(static_cast<std::uint32_t>(ms));
}

Timer CreateTimer(double hertz) {
  auto timer = std::make_shared<TimerData>();
  timer->period = 1000.0 / hertz;
  timer->due = platform_internal::ClockMs() + timer->period;
  Registry().push_back(timer);
  return timer;
}

int TimerTicks(const Timer& timer) { return timer ? timer->ticks : 0; }

void ResetTimerTicks(const Timer& timer) {
  if (timer) timer->ticks = 0;
}

namespace testing_hooks {

void UseVirtualClock(bool on) {
  virtualClockOn = on;
  if (on) SetClock(kVirtualClockStart);
}

void AdvanceClock(double milliseconds) { virtualBase += milliseconds; }

void SetClock(int milliseconds) {
  virtualBase = milliseconds;
  virtualFrames = 0;
}

}  // namespace testing_hooks
