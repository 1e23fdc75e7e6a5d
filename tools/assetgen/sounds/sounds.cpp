// Every file under sfx/: the effects, the three music loops and the ambience packs.
#include <functional>
#include <future>
#include <mutex>

#include "generators.h"
#include "sounds/ambience.h"
#include "sounds/effects.h"
#include "sounds/music.h"

namespace {

// Effects share one loudness so none stands out; peaks stay 3 dB under full scale.
constexpr double kEffectLoudness = -14, kEffectPeak = -3;
constexpr float kEffectQuality = 0.4f;
// Music plays at half the music option's volume, under the effects: a little quieter than them.
constexpr double kMusicLoudness = -17, kMusicPeak = -4;
constexpr float kMusicQuality = 0.3f;

// Ambience plays at twice the music's volume, now and then over it: soft, never in the way.
constexpr double kAmbienceLoudness = -27, kAmbiencePeak = -9;
constexpr float kAmbienceQuality = 0.3f;

// The files are written from several threads at once: only one at a time may make folders.
std::string PathOf(const Output& out, const std::string& relative) {
  static std::mutex folders;
  const std::lock_guard<std::mutex> lock(folders);
  return out.Path(relative);
}

void WritePack(const Output& out, AmbiencePack pack) {
  std::vector<StereoBuffer*> clips;
  for (StereoBuffer& clip : pack.clips) clips.push_back(&clip);
  Level(clips, kAmbienceLoudness, kAmbiencePeak);
  for (std::size_t i = 0; i < pack.clips.size(); ++i) {
    WriteOgg(PathOf(out, "sfx/" + pack.folder + "/" + std::to_string(i + 1) + ".ogg"), pack.clips[i],
             kAmbienceQuality);
  }
}

void WriteEffect(const Output& out, const std::string& file, Mono clip) {
  RemoveDc(clip);
  FadeEdges(clip, 0.001, 0.01);  // no click where the clip starts or is cut
  Level(clip, kEffectLoudness, kEffectPeak);
  WriteOgg(PathOf(out, "sfx/" + file), clip, kEffectQuality);
}

void WriteSong(const Output& out, const std::string& file, const Song& song, std::uint64_t seed) {
  StereoBuffer loop = RenderLoop(song, seed);
  Level(loop, kMusicLoudness, kMusicPeak);
  WriteOgg(PathOf(out, "sfx/" + file), loop, kMusicQuality);
}

}  // namespace

void GenerateSounds(const Output& out) {
  const std::vector<std::function<void()>> jobs = {
      [&] { WriteEffect(out, "przycisk.ogg", ButtonClick()); },
      [&] { WriteEffect(out, "thumb.ogg", PaperFlick()); },
      [&] { WriteEffect(out, "fontanna1.ogg", FountainSplash()); },
      [&] { WriteEffect(out, "fontanna2.ogg", FountainGurgle()); },
      [&] { WriteEffect(out, "fontanna3.ogg", FountainTrickle()); },
      [&] { WriteEffect(out, "droga.ogg", GravelCrunch()); },
      [&] { WriteEffect(out, "krzaczki.ogg", LeafRustle()); },
      [&] { WriteEffect(out, "krzew.ogg", BushRustle()); },
      [&] { WriteEffect(out, "kwiatki.ogg", FlowerPop()); },
      [&] { WriteEffect(out, "krasnal.ogg", GnomeBoing()); },
      [&] { WriteEffect(out, "trawa.ogg", GrassSwish()); },
      [&] { WriteEffect(out, "usowanie.ogg", ShovelDig()); },
      [&] {
        StereoBuffer jingle = LogoJingle();
        Level(jingle, kEffectLoudness, kEffectPeak);
        WriteOgg(PathOf(out, "sfx/intr.ogg"), jingle, kEffectQuality);
      },
      [&] { WritePack(out, ParkBirds()); },
      [&] { WritePack(out, MarketVoices()); },
      [&] { WritePack(out, FountainSquare()); },
      [&] { WritePack(out, VillageAnimals()); },
      [&] { WritePack(out, TownSquare()); },
      [&] { WriteSong(out, "music1.ogg", WelcomeSong(), 101); },
      [&] { WriteSong(out, "music2.ogg", StrollSong(), 102); },
      [&] { WriteSong(out, "music3.ogg", SquareSong(), 103); },
  };
  // Every file has its own seeds, so the files come out the same whichever finishes first.
  std::vector<std::future<void>> running;
  for (const auto& job : jobs) running.push_back(std::async(std::launch::async, job));
  for (auto& job : running) job.get();
}
