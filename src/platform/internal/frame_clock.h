// Between Flip (display.cpp) and the clock, timers and test script (timer.cpp, testing.cpp).
#pragma once

namespace platform_internal {

// The clock in milliseconds as a double: real monotonic time, or the virtual clock.
double ClockMs();
bool VirtualClockOn();

// Called by Flip just before the frame is shown: counts the frame, advances the virtual clock
// by 1/60 s when it is on, and feeds the scripted input of the new frame number (a capture
// among it saves the frame being flipped).
void AfterFlip();

// The number of flips so far: input takes its view of a frame once per flip.
long FlipCount();

// Advances the timers (called by every input query after the window events are processed).
void AdvanceTimers();

}  // namespace platform_internal
