#include "sound/sound_engine.h"

#include "platform/files.h"
#include "platform/system.h"

namespace {

// The 32-bit float nearest 0.05 passes; anything below it is silence. The comparison is made in
// double so that a level passed as an exact double quotient is judged at that precision.
constexpr double kLevelThreshold = 0.05f;

void NotFound(const std::string& name) { Notify("Nie mozna znalesc dzwieku " + name); }

// Registered names compare exactly and the first registered entry wins.
template <typename T>
std::shared_ptr<T> FindByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
  for (const auto& entry : list) {
    if (entry->name == name) return entry;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<TGameSound> TGameSound::Create(const std::string& path, const std::string& name, int flags) {
  auto gameSound = std::make_shared<TGameSound>();
  gameSound->name = name;
  gameSound->sound = LoadSound(path, flags);
  if (!gameSound->sound) Notify("Nie mozna zaladowac " + path);
  return gameSound;
}

std::shared_ptr<TGameMusic> TGameMusic::Create(const std::string& path, const std::string& name) {
  auto music = std::make_shared<TGameMusic>();
  music->path = path;
  music->name = name;
  return music;
}

std::shared_ptr<TGameSoundPack> TGameSoundPack::Create(const std::string& dir, const std::string& name) {
  auto pack = std::make_shared<TGameSoundPack>();
  pack->name = name;
  Dir listing = ReadDir(dir);
  if (!listing) RuntimeError("failed to read current directory");
  for (std::string file = NextFile(listing); !file.empty(); file = NextFile(listing)) {
    const std::string path = dir + "/" + file;
    // Clips that fail to load keep their place, so a random pick of one simply stays silent.
    if (ExtractExt(path) == "ogg") pack->sounds.push_back(LoadSound(path, 0));
  }
  CloseDir(listing);
  return pack;
}

int TGameSoundPack::Play(float volume) {
  if (sounds.empty()) return 0;
  // On a channel of its own that is not kept, so the clip plays to its end.
  PlaySound(sounds[Rand(0, static_cast<int>(sounds.size()) - 1)], volume);
  return 0;
}

int TSoundEngine::Update(double sfxLevel, double musicLevel) {
  const bool musicOn = musicLevel >= kLevelThreshold;
  sfxVolume = sfxLevel >= kLevelThreshold ? static_cast<float>(sfxLevel) : 0.0f;
  musicVolume = musicOn ? static_cast<float>(musicLevel / 2) : 0.0f;
  // The ambience is deliberately not halved: it plays at twice the music's volume.
  ambientVolume = musicOn ? static_cast<float>(musicLevel) : 0.0f;
  SetChannelVolume(musicChannel, musicVolume);
  return 0;
}

int TSoundEngine::AddSfx(const std::string& path, const std::string& name) {
  sfxList.push_back(TGameSound::Create(path, name, 0));
  return 0;
}

int TSoundEngine::AddMusic(const std::string& path, const std::string& name) {
  musicList.push_back(TGameMusic::Create(path, name));
  return 0;
}

int TSoundEngine::AddSoundPack(const std::string& dir, const std::string& name) {
  soundPackList.push_back(TGameSoundPack::Create(dir, name));
  return 0;
}

int TSoundEngine::PlaySfx(const std::string& name) {
  if (sfxEnabled == 0 || sfxVolume == 0.0f) return 0;
  if (auto effect = FindByName(sfxList, name)) {
    PlaySound(effect->sound, sfxVolume);
  } else {
    NotFound(name);
  }
  return 0;
}

int TSoundEngine::PlayMusic(const std::string& name) {
  auto music = FindByName(musicList, name);
  if (!music) {
    NotFound(name);
    return 0;
  }
  // Loaded anew at every start, so the registry never holds a decoded track.
  Sound track = LoadSound(music->path, SOUND_LOOP);
  if (!track) Notify("Nie mozna zaladowac " + music->path);
  StopChannel(musicChannel);
  if (track) musicChannel = PlaySound(track, musicVolume);
  return 0;
}

int TSoundEngine::PlaySoundPack(const std::string& name) {
  if (auto pack = FindByName(soundPackList, name)) {
    pack->Play(ambientVolume);
  } else {
    NotFound(name);
  }
  return 0;
}

int TSoundEngine::StopMusic() {
  StopChannel(musicChannel);
  return 0;
}

int TSoundEngine::SfxOn() {
  sfxEnabled = 1;
  return 0;
}

int TSoundEngine::SfxOff() {
  sfxEnabled = 0;
  return 0;
}
