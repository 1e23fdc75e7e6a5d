#include <ogg/ogg.h>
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

// libvorbisfile reads the file from memory; each reader has its own position.
struct MemoryReader {
  std::shared_ptr<const SoundFile> file;
  std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto& reader = *static_cast<MemoryReader*>(source);
  const std::vector<unsigned char>& bytes = reader.file->bytes;
  const std::size_t wanted = size * count, left = bytes.size() - reader.at;
  const std::size_t taken = std::min(wanted, left);
  std::memcpy(out, bytes.data() + reader.at, taken);
  reader.at += taken;
  return size == 0 ? 0 : taken / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& reader = *static_cast<MemoryReader*>(source);
  const auto size = ogg_int64_t(reader.file->bytes.size());
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(reader.at) : size;
  if (base + offset < 0 || base + offset > size) return -1;
  reader.at = std::size_t(base + offset);
  return 0;
}

long TellMemory(void* source) { return long(static_cast<MemoryReader*>(source)->at); }

const ov_callbacks kMemoryCallbacks = {ReadMemory, SeekMemory, nullptr, TellMemory};

// An Ogg Vorbis file opened from memory and read as 16-bit samples in the format of its first
// part; a later part in another format counts as the end.
class OggReader {
 public:
  explicit OggReader(std::shared_ptr<const SoundFile> file) : reader_{std::move(file), 0} {}
  // Safe on a stream never opened, or whose opening failed.
  ~OggReader() { ov_clear(&vorbis_); }
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  bool Open() {
    if (ov_open_callbacks(&reader_, &vorbis_, nullptr, 0, kMemoryCallbacks) != 0) return false;
    const vorbis_info* info = ov_info(&vorbis_, -1);
    channels = info->channels;
    rate = int(info->rate);
    return true;
  }

  // Up to `size` bytes of samples; 0 at the end.
  long Read(char* out, int size) {
    for (;;) {
      int section = 0;
      const long got = ov_read(&vorbis_, out, size, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
      if (got == OV_HOLE) continue;  // a gap in the data: the sound goes on after it
      if (got <= 0) return 0;
      const vorbis_info* info = ov_info(&vorbis_, section);
      return info->channels == channels && info->rate == rate ? got : 0;
    }
  }

  bool Rewind() { return ov_pcm_seek(&vorbis_, 0) == 0; }
  std::size_t SampleBytes() {
    return std::size_t(std::max<ogg_int64_t>(ov_pcm_total(&vorbis_, -1), 0)) * channels * 2;
  }

  int channels = 0;
  int rate = 0;

 private:
  MemoryReader reader_;
  OggVorbis_File vorbis_{};
};

// Every page whole with its checksum right and the last one ending the stream: so a file cut
// short anywhere, even between two pages, or damaged anywhere fails.
bool OggPagesIntact(const std::vector<unsigned char>& bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
  bool intact = buffer != nullptr;
  if (intact) {
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, long(bytes.size()));
  }
  bool ended = false;
  ogg_page page;
  for (long step = 0; intact && (step = ogg_sync_pageseek(&sync, &page)) != 0;) {
    intact = step > 0;  // skipped bytes: no page there, or one whose checksum fails
    ended = intact && ogg_page_eos(&page) != 0;
  }
  intact = intact && ended && sync.returned == sync.fill;
  ogg_sync_clear(&sync);
  return intact;
}

// Decodes a whole file into the mixer's format, on a worker thread.
class OggDecode final : public SoundDecode {
 public:
  OggDecode(std::shared_ptr<const SoundFile> file, const MixerFormat& mixer)
      : file_(std::move(file)), mixer_(mixer) {}

 private:
  void Run() override {
    OggReader ogg(std::move(file_));
    if (!ogg.Open()) return;
    std::vector<std::uint8_t> pcm;
    pcm.reserve(ogg.SampleBytes());
    char buffer[16384];
    for (long got = 0; (got = ogg.Read(buffer, sizeof buffer)) > 0;)
      pcm.insert(pcm.end(), buffer, buffer + got);
    samples = Convert(std::move(pcm), AUDIO_S16SYS, ogg.channels, ogg.rate, mixer_);
  }

  std::shared_ptr<const SoundFile> file_;
  MixerFormat mixer_;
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

class OggStream final : public SoundStream {
 public:
  OggStream(std::shared_ptr<const SoundFile> file, const MixerFormat& mixer)
      : ogg_(std::move(file)), mixer_(mixer) {}
  ~OggStream() override {
    if (converter_) SDL_FreeAudioStream(converter_);
  }

  bool Open() {
    if (!ogg_.Open()) return false;
    converter_ = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(ogg_.channels), ogg_.rate, mixer_.format,
                                    Uint8(mixer_.channels), mixer_.rate);
    return converter_ != nullptr;
  }

  void Fill(std::uint8_t* out, int size) override {
    while (SDL_AudioStreamAvailable(converter_) < size && Decode()) {
    }
    const int got = std::max(SDL_AudioStreamGet(converter_, out, size), 0);
    std::memset(out + got, 0, std::size_t(size - got));  // zero is silence in the mixer's signed format
  }

 private:
  // The next piece into the converter, from the start again after the end; false when the
  // file gives nothing even from its start.
  bool Decode() {
    char buffer[8192];
    long got = ogg_.Read(buffer, sizeof buffer);
    if (got == 0 && ogg_.Rewind()) got = ogg_.Read(buffer, sizeof buffer);
    return got > 0 && SDL_AudioStreamPut(converter_, buffer, int(got)) == 0;
  }

  OggReader ogg_;
  MixerFormat mixer_;
  SDL_AudioStream* converter_ = nullptr;
};

bool StartsWith(const std::vector<unsigned char>& bytes, std::size_t at, const char* magic) {
  const std::size_t length = std::strlen(magic);
  return bytes.size() >= at + length && std::memcmp(bytes.data() + at, magic, length) == 0;
}

}  // namespace

std::shared_ptr<const SoundFile> ReadSoundFile(const std::string& path) {
  auto file = std::make_shared<SoundFile>();
  if (!ReadFileBytes(path, file->bytes)) return nullptr;
  if (StartsWith(file->bytes, 0, "RIFF") && StartsWith(file->bytes, 8, "WAVE")) return file;
  file->ogg = true;
  if (!StartsWith(file->bytes, 0, "OggS") || !OggPagesIntact(file->bytes) || !OggReader(file).Open()) {
    return nullptr;
  }
  return file;
}

std::shared_ptr<SoundDecode> StartSoundDecode(const std::shared_ptr<const SoundFile>& file,
                                              const MixerFormat& mixer) {
  std::shared_ptr<SoundDecode> decode =
      file->ogg ? std::make_shared<OggDecode>(file, mixer) : ReadWav(file->bytes, mixer);
  if (decode) QueueDecode(decode);
  return decode;
}

std::unique_ptr<SoundStream> OpenSoundStream(const std::shared_ptr<const SoundFile>& file,
                                             const MixerFormat& mixer) {
  auto stream = std::make_unique<OggStream>(file, mixer);
  if (!stream->Open()) return nullptr;
  return stream;
}

void PrepareSampleConversion() {
  if (SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 48000)) {
    SDL_FreeAudioStream(stream);
  }
}

}  // namespace platform_internal
