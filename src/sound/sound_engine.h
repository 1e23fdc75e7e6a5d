// The sound engine: the registry of named effects, music tracks and ambience packs, their
// volumes and playback. Names compare exactly; every operation returns 0.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

// One effect: loaded once at registration, started on a new channel at every request.
class TGameSound {
public:
  Sound sound; // none when the file did not load
  std::string name;

  static std::shared_ptr<TGameSound> Create(const std::string& path, const std::string& name, int flags);
};

// One music track: only its path; loaded anew, looping, every time it is started.
class TGameMusic {
public:
  std::string path;
  std::string name;

  static std::shared_ptr<TGameMusic> Create(const std::string& path, const std::string& name);
};

// One ambience pack: every Ogg Vorbis clip of a folder; a request plays one at random.
class TGameSoundPack {
public:
  std::vector<Sound> sounds; // listing order; an entry is none where its file did not load
  std::string name;

  static std::shared_ptr<TGameSoundPack> Create(const std::string& dir, const std::string& name);
  int Play(float volume);
};

class TSoundEngine {
public:
  Channel musicChannel; // empty until the first PlayMusic
  float sfxVolume = 0.5f;
  float musicVolume = 0.0f;
  float ambientVolume = 0.0f;
  std::vector<std::shared_ptr<TGameSound>> sfxList;
  std::vector<std::shared_ptr<TGameMusic>> musicList;
  std::vector<std::shared_ptr<TGameSoundPack>> soundPackList;
  int sfxEnabled = 1;

  // The levels are taken at the precision the caller passes them (the options screen's live
  // music update passes an exact double quotient).
  int Update(double sfxLevel, double musicLevel);
  int AddSfx(const std::string& path, const std::string& name);
  int AddMusic(const std::string& path, const std::string& name);
  int AddSoundPack(const std::string& dir, const std::string& name);
  int PlaySfx(const std::string& name);
  int PlayMusic(const std::string& name);
  int PlaySoundPack(const std::string& name);
  int StopMusic();
  int SfxOn();
  int SfxOff();
};
