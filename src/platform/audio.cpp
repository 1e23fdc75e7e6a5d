// Sounds over SDL2_mixer: effects are decoded chunks on mixer channels (grown on demand, so
// any number overlap); looping sounds are streamed as the mixer's one music stream. An effect
// is decoded on a worker thread from its load on; its first play waits for that.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/internal/system_audio.h"
#include "platform/internal/system_sound_files.h"
#include "platform/testing.h"

struct SoundData {
  std::string path;
  std::shared_ptr<platform_internal::SoundDecode> decoding;  // an effect until its first play
  std::vector<std::uint8_t> samples;                         // an effect's, played by its chunk
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;  // a looping stream
  ~SoundData() {
    // The chunk only points into the samples, which go after it.
    if (chunk) Mix_FreeChunk(chunk);
    if (music) Mix_FreeMusic(music);
  }
};

struct ChannelData {
  int mixerChannel = 0;  // kMusicStream for the music stream
  unsigned generation = 0;
  int id = 0;  // names the channel in the audio log
  std::string path;
};

namespace {

constexpr int kMusicStream = -1;

// What plays on one mixer channel (or the music stream). The generation changes whenever the
// channel starts another sound, so an old handle can no longer stop or change it; the slot
// holds the sound so that it plays to its end even when the program lets go of it.
struct Slot {
  unsigned generation = 0;
  Sound sound;
};

std::vector<Slot> channelSlots;
Slot musicSlot;
int nextChannelId = 1;

bool audioLogOn = false;
std::vector<testing_hooks::AudioCall> audioLog;

void LogCall(const char* op, const ChannelData& channel, float volume) {
  if (audioLogOn) audioLog.push_back({op, channel.path, channel.id, volume});
}

Slot& SlotOf(int mixerChannel) {
  return mixerChannel == kMusicStream ? musicSlot : channelSlots[mixerChannel];
}

// The handle still names what plays on its mixer channel.
bool Current(const ChannelData& channel) {
  return SlotOf(channel.mixerChannel).generation == channel.generation;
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

Channel Started(int mixerChannel, const Sound& sound) {
  Slot& slot = SlotOf(mixerChannel);
  ++slot.generation;
  slot.sound = sound;
  auto channel = std::make_shared<ChannelData>();
  channel->mixerChannel = mixerChannel;
  channel->generation = slot.generation;
  channel->id = nextChannelId++;
  channel->path = sound->path;
  LogCall("play", *channel, 1);
  return channel;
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

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

void platform_internal::OpenAudio() {
  PrepareSampleConversion();
  Mix_Init(MIX_INIT_OGG);
  if (OpenMixer()) return;
  // A computer without a sound device still loads and "plays" every sound, silently, so the
  // program behaves the same and reports nothing per sound.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!OpenMixer()) std::fprintf(stderr, "No audio: %s\n", Mix_GetError());
}

Sound LoadSound(const std::string& path, int flags) {
  auto sound = std::make_shared<SoundData>();
  sound->path = path;
  if (flags & SOUND_LOOP) {
    // Streamed: a music track is opened at every start and must not stall the frame.
    sound->music = Mix_LoadMUS(path.c_str());
    if (!sound->music) return nullptr;
  } else {
    platform_internal::MixerFormat mixer;
    if (!Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels)) return nullptr;
    sound->decoding = platform_internal::StartSoundDecode(path, mixer);
    if (!sound->decoding) return nullptr;
  }
  return sound;
}

Channel PlaySound(const Sound& sound) {
  if (!sound) return nullptr;
  if (sound->music) {
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    if (Mix_PlayMusic(sound->music, -1) != 0) return nullptr;
    return Started(kMusicStream, sound);
  }
  Mix_Chunk* chunk = Chunk(*sound);
  const int mixerChannel = chunk ? FreeMixerChannel() : -1;
  if (mixerChannel < 0) return nullptr;
  // The channel keeps the volume of its last sound; a new sound starts at full volume.
  Mix_Volume(mixerChannel, MIX_MAX_VOLUME);
  if (Mix_PlayChannel(mixerChannel, chunk, 0) < 0) return nullptr;
  return Started(mixerChannel, sound);
}

void SetChannelVolume(const Channel& channel, float volume) {
  if (!channel) return;
  LogCall("volume", *channel, volume);
  if (!Current(*channel)) return;
  const int level = !(volume > 0) ? 0
                    : volume >= 1 ? MIX_MAX_VOLUME
                                  : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  if (channel->mixerChannel == kMusicStream) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(channel->mixerChannel, level);
  }
}

void StopChannel(const Channel& channel) {
  if (!channel) return;
  LogCall("stop", *channel, 0);
  if (!Current(*channel)) return;
  if (channel->mixerChannel == kMusicStream) {
    Mix_HaltMusic();
    musicSlot.sound.reset();
  } else {
    Mix_HaltChannel(channel->mixerChannel);
  }
}

bool ChannelPlaying(const Channel& channel) {
  if (!channel || !Current(*channel)) return false;
  return channel->mixerChannel == kMusicStream ? Mix_PlayingMusic() != 0
                                               : Mix_Playing(channel->mixerChannel) != 0;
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

}  // namespace testing_hooks
