#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/internal/system_sound_files.h"

namespace platform_internal {

namespace {

// Samples as they come from the file, converted to the mixer's format; empty on failure.
std::vector<std::uint8_t> Convert(std::vector<std::uint8_t> samples, SDL_AudioFormat format, int channels,
                                  int rate, const MixerFormat& mixer) {
  if (format == mixer.format && channels == mixer.channels && rate == mixer.rate) return samples;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(format, Uint8(channels), rate, mixer.format, Uint8(mixer.channels), mixer.rate);
  if (!stream) return {};
  std::vector<std::uint8_t> converted;
  if (SDL_AudioStreamPut(stream, samples.data(), int(samples.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    converted.resize(std::size_t(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, converted.data(), int(converted.size()));
    converted.resize(std::size_t(std::max(got, 0)));
  }
  SDL_FreeAudioStream(stream);
  return converted;
}

// libvorbisfile reads the file from memory.
struct MemoryReader {
  std::vector<unsigned char> bytes;
  std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto& reader = *static_cast<MemoryReader*>(source);
  const std::size_t wanted = size * count, left = reader.bytes.size() - reader.at;
  const std::size_t taken = std::min(wanted, left);
  std::memcpy(out, reader.bytes.data() + reader.at, taken);
  reader.at += taken;
  return size == 0 ? 0 : taken / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& reader = *static_cast<MemoryReader*>(source);
  const ogg_int64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? ogg_int64_t(reader.at)
                                                : ogg_int64_t(reader.bytes.size());
  if (base + offset < 0 || base + offset > ogg_int64_t(reader.bytes.size())) return -1;
  reader.at = std::size_t(base + offset);
  return 0;
}

long TellMemory(void* source) { return long(static_cast<MemoryReader*>(source)->at); }

const ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// Decodes an Ogg Vorbis file whose headers were read from its start.
class OggDecode final : public SoundDecode {
 public:
  OggDecode(std::string path, const MixerFormat& mixer) : path_(std::move(path)), mixer_(mixer) {}
  // Safe on a stream never opened or already cleared.
  ~OggDecode() override { ov_clear(&file_); }

  // Reads the stream's headers from `bytes`, the file or its start: false when they are no
  // Ogg Vorbis ones or run past the bytes.
  bool TestHeaders(const std::vector<unsigned char>& bytes, bool whole) {
    reader_ = {bytes, 0};
    whole_ = whole;
    return ov_test_callbacks(&reader_, &file_, nullptr, 0, kMemoryCallbacks) == 0;
  }

 private:
  void Run() override {
    samples = Decode();
    // What stays until the first play is the samples alone.
    ov_clear(&file_);
    reader_.bytes = {};
  }

  std::vector<std::uint8_t> Decode() {
    // The stream reads on from where the headers ended, now in the whole file.
    if (!whole_ && !ReadFileBytes(path_, reader_.bytes)) return {};
    if (ov_test_open(&file_) != 0) return {};
    const vorbis_info* first = ov_info(&file_, -1);
    const int channels = first->channels;
    const long rate = first->rate;
    std::vector<std::uint8_t> pcm;
    pcm.reserve(std::size_t(std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0)) * channels * 2);
    char buffer[16384];
    for (int section = 0;;) {
      const long got =
          ov_read(&file_, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
      if (got == OV_HOLE) continue;  // a gap in the data: the sound goes on after it
      if (got <= 0) break;
      // A chained stream whose later part has another format ends where that part begins.
      const vorbis_info* info = ov_info(&file_, section);
      if (info->channels != channels || info->rate != rate) break;
      pcm.insert(pcm.end(), buffer, buffer + got);
    }
    return Convert(std::move(pcm), AUDIO_S16SYS, channels, int(rate), mixer_);
  }

  std::string path_;
  MixerFormat mixer_;
  MemoryReader reader_;
  bool whole_ = false;
  OggVorbis_File file_{};
};

class WavDecode final : public SoundDecode {
 public:
  WavDecode(std::vector<std::uint8_t> pcm, const SDL_AudioSpec& spec, const MixerFormat& mixer)
      : pcm_(std::move(pcm)), spec_(spec), mixer_(mixer) {}

 private:
  void Run() override {
    samples = Convert(std::move(pcm_), spec_.format, spec_.channels, spec_.freq, mixer_);
  }

  std::vector<std::uint8_t> pcm_;
  SDL_AudioSpec spec_;
  MixerFormat mixer_;
};

std::shared_ptr<SoundDecode> ReadWav(const std::vector<unsigned char>& bytes, const MixerFormat& mixer) {
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &buffer, &length)) {
    return nullptr;
  }
  std::vector<std::uint8_t> pcm(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  return std::make_shared<WavDecode>(std::move(pcm), spec, mixer);
}

bool StartsWith(const std::vector<unsigned char>& bytes, std::size_t at, const char* magic) {
  const std::size_t length = std::strlen(magic);
  return bytes.size() >= at + length && std::memcmp(bytes.data() + at, magic, length) == 0;
}

}  // namespace

std::shared_ptr<SoundDecode> StartSoundDecode(const std::string& path, const MixerFormat& mixer) {
  std::vector<unsigned char> bytes;
  std::shared_ptr<SoundDecode> decode;
  CheckFileHeader(path, bytes, [&](bool whole) {
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WAVE")) {
      // Plain samples: parsed whole at once, the job only converts them.
      if (whole) decode = ReadWav(bytes, mixer);
    } else if (StartsWith(bytes, 0, "OggS")) {
      auto ogg = std::make_shared<OggDecode>(path, mixer);
      if (ogg->TestHeaders(bytes, whole)) decode = std::move(ogg);
    }
    return decode != nullptr;
  });
  if (decode) QueueDecode(decode);
  return decode;
}

void PrepareSampleConversion() {
  if (SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 48000)) {
    SDL_FreeAudioStream(stream);
  }
}

}  // namespace platform_internal
