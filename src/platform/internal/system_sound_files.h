// Sound files for the mixer: an Ogg Vorbis or WAV file read whole with its header checked at
// once, its samples decoded on a worker thread into the mixer's format.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/decode_jobs.h"

namespace platform_internal {

struct MixerFormat {
  int rate = 0;
  SDL_AudioFormat format = 0;
  int channels = 0;
};

class SoundDecode : public DecodeJob {
 public:
  // The result: samples in the mixer's format, empty when the body turned out corrupt.
  std::vector<std::uint8_t> samples;
};

// The queued decoding of the file; nullptr when it is missing or no Ogg Vorbis or WAV file.
std::shared_ptr<SoundDecode> StartSoundDecode(const std::string& path, const MixerFormat& mixer);

// SDL picks its sample converters on first use without a lock: the mixer's start does that
// once on the main thread, before any worker converts.
void PrepareSampleConversion();

}  // namespace platform_internal
