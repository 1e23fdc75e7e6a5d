// Listening to what the audio mixer puts out, for tests of what a player hears.
#pragma once

#include "platform/testing.h"

// What the mixer puts out over the next `frames` sample frames, counted from the call (mixed
// in real time, also on the silent driver); a test failure when the mixer does not get that
// far. Needs testing_hooks::ListenToMixer(true).
testing_hooks::MixedSound Listen(long frames);

// The mixer's rate: sample frames in a second.
constexpr long kMixRate = 44100;
