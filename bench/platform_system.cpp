// The cost of the system facilities the screens lean on: an input query (each one drains the
// event queue and advances the timers; the editor asks a dozen a frame), reading a large
// garden file line by line, and starting an effect. Runs headless unless the environment
// says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"

namespace {

void Start() {
  static const bool started = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char name[] = "platform_system";
    char* argv[] = {name, nullptr};
    StartPlatform(1, argv);
    Graphics(1024, 768, 0, 60, 0);
    return true;
  }();
  (void)started;
}

std::string TempFile(const std::string& name, const std::string& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

void BM_InputQueryWithThreeTimers(benchmark::State& state) {
  Start();
  const Timer timers[] = {CreateTimer(10), CreateTimer(50), CreateTimer(1000)};
  for (auto _ : state) benchmark::DoNotOptimize(KeyHit(KEY_SPACE));
}
BENCHMARK(BM_InputQueryWithThreeTimers);

// A garden of 1000 objects, read as the garden file reader does: line, test for the end, split.
void BM_ReadGardenFile(benchmark::State& state) {
  std::string bytes = "Roses\r\ngfx/backgrounds/park\r\n0\r\n";
  for (int i = 0; i < 1000; ++i)
    bytes += std::to_string(1 + i % 50) + "?" + std::to_string(i % 1024) + "?400\r\n";
  const std::string path = TempFile("bench-garden.sav", bytes);
  for (auto _ : state) {
    const Stream stream = ReadFile(path);
    long sum = 0;
    for (int line = 0; line < 3; ++line) benchmark::DoNotOptimize(ReadLine(stream));
    while (!Eof(stream)) sum += ToInt(ReadLine(stream));
    CloseFile(stream);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ReadGardenFile);

void BM_StartAndStopEffect(benchmark::State& state) {
  Start();
  std::string wav = "RIFF";
  const auto put = [&wav](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) wav += char((value >> (8 * i)) & 0xFF);
  };
  put(36 + 44100, 4);
  wav += "WAVEfmt ";
  for (const auto& [value, size] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
    put(value, size);
  wav += "data";
  put(44100, 4);
  wav += std::string(44100, '\0');
  const Sound sound = LoadSound(TempFile("bench-effect.wav", wav));
  if (!sound) state.SkipWithError("the effect did not load");
  for (auto _ : state) StopChannel(PlaySound(sound));
}
BENCHMARK(BM_StartAndStopEffect);

}  // namespace

BENCHMARK_MAIN();
