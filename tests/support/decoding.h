// Holds the decoding workers, so that a test sees what happens to pictures and sounds whose
// decoding no worker has started.
#pragma once

#include "platform/testing.h"

// Workers start no decoding while it lives.
struct DecodingPaused {
  DecodingPaused() { testing_hooks::PauseDecoding(true); }
  ~DecodingPaused() { testing_hooks::PauseDecoding(false); }
  DecodingPaused(const DecodingPaused&) = delete;
  DecodingPaused& operator=(const DecodingPaused&) = delete;
};
