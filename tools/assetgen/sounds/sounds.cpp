// Every file under sfx/: the effects, the three music loops and the ambience packs.
#include <functional>
#include <future>

#include "generators.h"
#include "sounds/music.h"

namespace {

// Music plays at half the music option's volume, under the effects: a little quieter than them.
constexpr double kMusicLoudness = -17, kMusicPeak = -4;
constexpr float kMusicQuality = 0.3f;

void WriteSong(const Output& out, const std::string& file, const Song& song, std::uint64_t seed) {
  StereoBuffer loop = RenderLoop(song, seed);
  Level(loop, kMusicLoudness, kMusicPeak);
  WriteOgg(out.Path("sfx/" + file), loop, kMusicQuality);
}

}  // namespace

void GenerateSounds(const Output& out) {
  const std::vector<std::function<void()>> jobs = {
      [&] { WriteSong(out, "music1.ogg", WelcomeSong(), 101); },
      [&] { WriteSong(out, "music2.ogg", StrollSong(), 102); },
      [&] { WriteSong(out, "music3.ogg", SquareSong(), 103); },
  };
  // Every file has its own seeds, so the files come out the same whichever finishes first.
  std::vector<std::future<void>> running;
  for (const auto& job : jobs) running.push_back(std::async(std::launch::async, job));
  for (auto& job : running) job.get();
}
