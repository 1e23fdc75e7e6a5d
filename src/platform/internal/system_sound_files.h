// Sound files for the mixer: an Ogg Vorbis or WAV file read whole and checked at load; its
// samples decoded on a worker thread into the mixer's format, or, for a looping Ogg Vorbis
// sound, streamed by each play as the mixer asks for them.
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

struct SoundFile {
  std::vector<unsigned char> bytes;
  bool ogg = false;  // else a WAV file
};

// nullptr when the file is missing or no Ogg Vorbis or WAV file, or an Ogg Vorbis one cut short
// or damaged: every page must be whole with its checksum right, the last one must end the
// stream, and the Vorbis headers must read.
std::shared_ptr<const SoundFile> ReadSoundFile(const std::string& path);

class SoundDecode : public DecodeJob {
 public:
  // The result: samples in the mixer's format, empty when they cannot be decoded after all.
  std::vector<std::uint8_t> samples;
};

// The queued decoding of the file; nullptr when a WAV file's format cannot be read.
std::shared_ptr<SoundDecode> StartSoundDecode(const std::shared_ptr<const SoundFile>& file,
                                              const MixerFormat& mixer);

// One play of a looping Ogg Vorbis sound: its own decoder over the shared file, which starts
// over at the end. Used by the mixer's thread alone once the play has started.
class SoundStream {
 public:
  virtual ~SoundStream() = default;
  // The next `size` bytes of the loop in the mixer's format; silence where nothing decodes.
  virtual void Fill(std::uint8_t* out, int size) = 0;
};

// nullptr when the stream cannot be opened.
std::unique_ptr<SoundStream> OpenSoundStream(const std::shared_ptr<const SoundFile>& file,
                                             const MixerFormat& mixer);

// SDL picks its sample converters on first use without a lock: the mixer's start does that
// once on the main thread, before any worker converts.
void PrepareSampleConversion();

}  // namespace platform_internal
