// Sounds and channels over the platform mixer. Every PlaySound starts a new channel, so any
// number of sounds overlap.
#pragma once

#include <memory>
#include <string>

struct SoundData;
// A loaded sound; nullptr is "none" (the file did not load).
using Sound = std::shared_ptr<SoundData>;

struct ChannelData;
// One playing instance of a sound; nullptr is an empty channel on which every operation
// does nothing.
using Channel = std::shared_ptr<ChannelData>;

constexpr int SOUND_LOOP = 1;

// Ogg Vorbis (or WAV) file; nullptr when it is missing, no such file, or an Ogg Vorbis file
// cut short or damaged (the whole file is read and checked at load).
// flags SOUND_LOOP: the sound loops when played; a looping Ogg Vorbis sound is decoded as it
// plays, every other sound on a worker thread from the load on (the first play waits for that).
Sound LoadSound(const std::string& path, int flags = 0);

// Starts the sound on a new channel of its own at the volume (0..1; above 1 plays at full),
// which holds from its first sample; nullptr when nothing could start.
Channel PlaySound(const Sound& sound, float volume = 1);
void SetChannelVolume(const Channel& channel, float volume);  // 0..1; above 1 plays at full
void StopChannel(const Channel& channel);
bool ChannelPlaying(const Channel& channel);
