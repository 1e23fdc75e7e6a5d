/*
 * Measures the mixer's output over a span of frames by draining the testing hook's accumulated
 * sound every 5 ms, summing frame counts and keeping the loudest level.
 */
#include "support/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

testing_hooks::MixedSound Listen(long frames) {
  // Discards whatever was mixed before the call, so counting starts now.
  testing_hooks::TakeMixedSound();
  testing_hooks::MixedSound heard;
  // A 20-second wall-clock cap ends the wait on a stalled mixer; the check below then fails.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (heard.frames < frames && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto more = testing_hooks::TakeMixedSound();
    heard.frames += more.frames;
    heard.loudest = std::max(heard.loudest, more.loudest);
  }
  EXPECT_GE(heard.frames, frames) << "the mixer did not run";
  return heard;
}
