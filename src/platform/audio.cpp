// Sounds over SDL2_mixer: every play has a mixer channel of its own (the channels grow on
// demand, so any number overlap). A decoded sound plays as a chunk; a looping Ogg Vorbis
// sound plays a silent looping chunk whose every buffer the channel's effect fills from the
// play's own stream. The channel's volume is set before it starts.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/internal/system_audio.h"
#include "platform/internal/system_sound_files.h"
#include "platform/testing.h"

struct SoundData {
  std::string path;
  bool loop = false;
  std::shared_ptr<const platform_internal::SoundFile> streamed;  // a looping Ogg Vorbis sound's file
  std::shared_ptr<platform_internal::SoundDecode> decoding;      // any other until its first play
  std::vector<std::uint8_t> samples;                             // played by the chunk
  Mix_Chunk* chunk = nullptr;
  ~SoundData() {
    // Freeing the chunk halts the channels that play it; the samples go after it.
    if (chunk) Mix_FreeChunk(chunk);
  }
};

struct ChannelData {
  int mixerChannel = 0;
  unsigned generation = 0;
  int id = 0;  // names the channel in the audio log
  std::string path;
};

namespace {

// A play's stream on its mixer channel. The effect that reads it is taken off the channel
// (under the mixer's lock) before the stream goes.
struct ChannelStream {
  int mixerChannel;
  std::unique_ptr<platform_internal::SoundStream> stream;
  ~ChannelStream() { Mix_UnregisterAllEffects(mixerChannel); }
};

// What plays on one mixer channel. The generation changes whenever the channel starts another
// sound, so an old handle can no longer stop or change it; the slot holds the sound so that it
// plays to its end even when the program lets go of it.
struct Slot {
  unsigned generation = 0;
  Sound sound;
  std::unique_ptr<ChannelStream> stream;
};

std::vector<Slot> channelSlots;
int nextChannelId = 1;

bool audioLogOn = false;
std::vector<testing_hooks::AudioCall> audioLog;

// What the mixer put out while a test listens; the mixer's thread adds to it.
std::mutex mixedMutex;
testing_hooks::MixedSound mixed;
int mixedChannels = 2;

void LogCall(const char* op, const ChannelData& channel, float volume) {
  if (audioLogOn) audioLog.push_back({op, channel.path, channel.id, volume});
}

// The handle still names what plays on its mixer channel.
bool Current(const ChannelData& channel) {
  return channelSlots[channel.mixerChannel].generation == channel.generation;
}

int MixerLevel(float volume) {
  return !(volume > 0) ? 0
         : volume >= 1 ? MIX_MAX_VOLUME
                       : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// A mixer channel with nothing playing; the channels double when all are busy.
int FreeMixerChannel() {
  const int count = Mix_AllocateChannels(-1);
  if (channelSlots.size() < static_cast<std::size_t>(count)) channelSlots.resize(count);
  for (int channel = 0; channel < count; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  const int grown = std::max(2 * count, MIX_CHANNELS);
  if (Mix_AllocateChannels(grown) != grown) return -1;
  channelSlots.resize(grown);
  return count;
}

// The chunk a streamed play loops: silence that the stream's effect overwrites. A plain
// array, so that it outlives every static object the mixer's thread might still read it after.
Mix_Chunk* SilentLoop() {
  static std::uint8_t silence[16384];
  static Mix_Chunk* chunk = Mix_QuickLoad_RAW(silence, sizeof silence);
  return chunk;
}

void FillFromStream(int, void* buffer, int size, void* stream) {
  static_cast<platform_internal::SoundStream*>(stream)->Fill(static_cast<std::uint8_t*>(buffer), size);
}

// The mixer's format is 16-bit signed: Mix_OpenAudio allows no other.
void Listen(void*, Uint8* buffer, int size) {
  const auto* samples = reinterpret_cast<const Sint16*>(buffer);
  int loudest = 0;
  for (int i = 0; i < size / 2; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
  std::lock_guard lock(mixedMutex);
  mixed.frames += size / 2 / mixedChannels;
  mixed.loudest = std::max(mixed.loudest, loudest);
}

// The effect's chunk, once its samples are decoded; nullptr when they are empty.
Mix_Chunk* Chunk(SoundData& sound) {
  if (sound.decoding) {
    sound.decoding->Finish();
    sound.samples = std::move(sound.decoding->samples);
    sound.decoding.reset();
    if (!sound.samples.empty())
      sound.chunk = Mix_QuickLoad_RAW(sound.samples.data(), Uint32(sound.samples.size()));
  }
  return sound.chunk;
}

// Starts the chunk on a free channel (with the stream's effect on it, for a streamed play).
Channel Start(const Sound& sound, Mix_Chunk* chunk, std::unique_ptr<platform_internal::SoundStream> stream,
              float volume) {
  const int mixerChannel = FreeMixerChannel();
  if (mixerChannel < 0) return nullptr;
  Slot& slot = channelSlots[mixerChannel];
  slot.stream.reset();
  if (stream) {
    slot.stream.reset(new ChannelStream{mixerChannel, std::move(stream)});
    if (!Mix_RegisterEffect(mixerChannel, FillFromStream, nullptr, slot.stream->stream.get())) return nullptr;
  }
  Mix_Volume(mixerChannel, MixerLevel(volume));
  if (Mix_PlayChannel(mixerChannel, chunk, sound->loop ? -1 : 0) < 0) return nullptr;
  ++slot.generation;
  slot.sound = sound;
  auto channel = std::make_shared<ChannelData>();
  channel->mixerChannel = mixerChannel;
  channel->generation = slot.generation;
  channel->id = nextChannelId++;
  channel->path = sound->path;
  LogCall("play", *channel, volume);
  return channel;
}

bool QueryMixer(platform_internal::MixerFormat& mixer) {
  return Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels) != 0;
}

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

void platform_internal::OpenAudio() {
  PrepareSampleConversion();
  if (OpenMixer()) return;
  // A computer without a sound device still loads and "plays" every sound, silently, so the
  // program behaves the same and reports nothing per sound.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!OpenMixer()) std::fprintf(stderr, "No audio: %s\n", Mix_GetError());
}

Sound LoadSound(const std::string& path, int flags) {
  platform_internal::MixerFormat mixer;
  const auto file = platform_internal::ReadSoundFile(path);
  if (!file || !QueryMixer(mixer)) return nullptr;
  auto sound = std::make_shared<SoundData>();
  sound->path = path;
  sound->loop = (flags & SOUND_LOOP) != 0;
  if (sound->loop && file->ogg) {
    sound->streamed = file;
  } else {
    sound->decoding = platform_internal::StartSoundDecode(file, mixer);
    if (!sound->decoding) return nullptr;
  }
  return sound;
}

Channel PlaySound(const Sound& sound, float volume) {
  if (!sound) return nullptr;
  if (!sound->streamed) {
    Mix_Chunk* chunk = Chunk(*sound);
    return chunk ? Start(sound, chunk, nullptr, volume) : nullptr;
  }
  platform_internal::MixerFormat mixer;
  auto stream = QueryMixer(mixer) ? platform_internal::OpenSoundStream(sound->streamed, mixer) : nullptr;
  return stream ? Start(sound, SilentLoop(), std::move(stream), volume) : nullptr;
}

void SetChannelVolume(const Channel& channel, float volume) {
  if (!channel) return;
  LogCall("volume", *channel, volume);
  if (Current(*channel)) Mix_Volume(channel->mixerChannel, MixerLevel(volume));
}

void StopChannel(const Channel& channel) {
  if (!channel) return;
  LogCall("stop", *channel, 0);
  if (Current(*channel)) Mix_HaltChannel(channel->mixerChannel);
}

bool ChannelPlaying(const Channel& channel) {
  return channel && Current(*channel) && Mix_Playing(channel->mixerChannel) != 0;
}

namespace testing_hooks {

void StartAudioLog() {
  audioLogOn = true;
  audioLog.clear();
}

std::vector<AudioCall> TakeAudioLog() { return std::exchange(audioLog, {}); }

void StopAudioLog() {
  audioLogOn = false;
  audioLog.clear();
}

void ListenToMixer(bool on) {
  int channels = 0;
  if (Mix_QuerySpec(nullptr, nullptr, &channels) && channels > 0) mixedChannels = channels;
  Mix_SetPostMix(on ? Listen : nullptr, nullptr);
  TakeMixedSound();
}

MixedSound TakeMixedSound() {
  std::lock_guard lock(mixedMutex);
  return std::exchange(mixed, {});
}

}  // namespace testing_hooks
