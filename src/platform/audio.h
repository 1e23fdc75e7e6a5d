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

// Ogg Vorbis (or WAV) file; nullptr when it is missing or its header is no such file's.
// flags SOUND_LOOP: the sound loops when played; looping sounds are streamed from the file,
// others decoded on a worker thread from the load on (the first play waits for that).
Sound LoadSound(const std::string& path, int flags = 0);

// Starts the sound on a new channel at full volume; nullptr when nothing could start.
Channel PlaySound(const Sound& sound);
void SetChannelVolume(const Channel& channel, float volume); // 0..1; above 1 plays at full
void StopChannel(const Channel& channel);
bool ChannelPlaying(const Channel& channel);
