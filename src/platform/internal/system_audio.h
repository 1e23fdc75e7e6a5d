// Between the start-up (system.cpp) and the mixer (audio.cpp).
#pragma once

namespace platform_internal {

// Opens the mixer at 44100 Hz stereo with Ogg Vorbis decoding; without a usable sound device
// it opens on the silent "dummy" driver, so sounds still load and play without being heard.
void OpenAudio();

}  // namespace platform_internal
