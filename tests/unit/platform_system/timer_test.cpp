/*
 * Tests the timer and millisecond clock on a virtual clock that moves one sixtieth of a second per
 * flip, plus whatever AdvanceClock and SetClock add. The tests check four things. A timer gains
 * ticks only when input is queried, at most one per query. After a late tick the next one is due a
 * full period later, and a reset keeps the phase. The 32-bit millisecond count wraps while
 * differences between readings stay right. Each test turns the virtual clock on in SetUp and off
 * in TearDown.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/input.h"
#include "platform/internal/frame_clock.h"
#include "platform/testing.h"
#include "system_fixture.h"

namespace {

using testing_hooks::AdvanceClock;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    // With the virtual clock, time moves only by the flips and clock calls the test makes, so the
    // counts expected below are exact.
    testing_hooks::UseVirtualClock(true);
  }
  // Turning it off stops later tests in the same process from inheriting the virtual time.
  void TearDown() override { testing_hooks::UseVirtualClock(false); }

  // One frame of a screen loop: the flip, then the screen's input queries.
  static void Frame(int queries) {
    platform_internal::AfterFlip();
    // KeyHit is the input query that lets a due timer tick, as the TicksOnlyWhileInputIsPolled
    // test shows.
    for (int i = 0; i < queries; ++i) KeyHit(KEY_SPACE);
  }
};

// At 1000 Hz the period is 1 ms and a frame is about 16.7 ms. The first query of a frame takes one
// tick and moves the due time 1 ms on. The second query, at the same instant, finds nothing due,
// so 120 frames give 120 ticks.
TEST_F(TimerTest, ThousandHertzQueriedTwicePerFrameGainsOneTickPerFrame) {
  const Timer timer = CreateTimer(1000);
  for (int frame = 1; frame <= 120; ++frame) {
    Frame(2);
    ASSERT_EQ(TimerTicks(timer), frame);
  }
}

TEST_F(TimerTest, PolledEveryFrameRunsAtItsRate) {
  // Each frame is 1/60 s, so 600 frames make ten seconds: 100 ticks at 10 Hz and 500 at 50 Hz,
  // although each tick is taken at the frame after it fell due.
  for (const int hertz : {10, 50}) {
    SCOPED_TRACE(hertz);
    const Timer timer = CreateTimer(hertz);
    for (int frame = 0; frame < 600; ++frame) Frame(1);  // ten seconds
    EXPECT_EQ(TimerTicks(timer), 10 * hertz);
  }
}

TEST_F(TimerTest, OverdueTimerGainsOneTickAndKeepsItsRate) {
  const Timer timer = CreateTimer(10);
  // At 10 Hz the period is 100 ms, so 1000 ms is ten whole periods missed.
  AdvanceClock(1000);  // ten periods without a query
  PollSystem();
  EXPECT_EQ(TimerTicks(timer), 1);
  PollSystem();
  EXPECT_EQ(TimerTicks(timer), 1) << "one tick per query at most";
  // The late tick was taken at 1000, so the next is due at 1100: 99 ms later is still short, and 1
  // ms more reaches it.
  AdvanceClock(99);
  PollSystem();
  EXPECT_EQ(TimerTicks(timer), 1) << "the next tick is a full period after the late one";
  AdvanceClock(1);
  PollSystem();
  EXPECT_EQ(TimerTicks(timer), 2);
}

TEST_F(TimerTest, TicksOnlyWhileInputIsPolled) {
  const Timer timer = CreateTimer(10);
  // Sixty flips are one second, ten periods, yet with no query the count stays 0; the single poll
  // afterwards adds just one tick.
  for (int frame = 0; frame < 60; ++frame) platform_internal::AfterFlip();
  EXPECT_EQ(TimerTicks(timer), 0);
  PollSystem();
  EXPECT_EQ(TimerTicks(timer), 1);
}

TEST_F(TimerTest, ResetKeepsThePhase) {
  const Timer timer = CreateTimer(10);  // due at 100, 200, ...
  AdvanceClock(150);
  PollSystem();
  ASSERT_EQ(TimerTicks(timer), 1);
  // The reset at 150 clears the count but leaves the due time at 200, so 50 ms more is enough for
  // the next tick.
  ResetTimerTicks(timer);
  EXPECT_EQ(TimerTicks(timer), 0);
  AdvanceClock(50);
  PollSystem();
  EXPECT_EQ(TimerTicks(timer), 1) << "still due at 200, not 100 ms after the reset";
}

TEST_F(TimerTest, NoTimerHasNoTicks) {
  // A null timer reads as zero ticks, and resetting it does nothing the test can see.
  EXPECT_EQ(TimerTicks(nullptr), 0);
  ResetTimerTicks(nullptr);
}

TEST_F(TimerTest, VirtualClockStepsExactlyOneSixtiethPerFlip) {
  const int start = MilliSecs();
  EXPECT_EQ(start, 1000000) << "far from zero, like a clock counting since boot";
  // Three flips are 3 × 1000/60 = 50 ms, and sixty flips in all make exactly 1000 ms, with no
  // rounding drift.
  for (int frame = 0; frame < 3; ++frame) platform_internal::AfterFlip();
  EXPECT_EQ(MilliSecs() - start, 50);
  for (int frame = 0; frame < 57; ++frame) platform_internal::AfterFlip();
  EXPECT_EQ(MilliSecs() - start, 1000);
}

TEST_F(TimerTest, MilliSecsWrapsAsThirtyTwoBits) {
  testing_hooks::SetClock(INT_MAX);
  EXPECT_EQ(MilliSecs(), INT_MAX);
  const int before = MilliSecs();
  // One millisecond past INT_MAX wraps to INT_MIN.
  AdvanceClock(1);
  EXPECT_EQ(MilliSecs(), INT_MIN);
  AdvanceClock(5000);
  // Subtracting as unsigned gives 1 + 5000 = 5001 even though before is INT_MAX and the reading is
  // now near INT_MIN.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned>(MilliSecs()) - static_cast<unsigned>(before)), 5001)
      << "differences stay right across the wrap";
}

}  // namespace
