// The cost of the drawing and collision primitives the screens lean on every frame.
// Runs headless (offscreen video) unless SDL_VIDEODRIVER says otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

std::string TempPng(const std::string& name, int width, int height, auto alphaAt) {
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = width;
  pixmap->height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      pixmap->rgba.insert(pixmap->rgba.end(), {120, 180, 90, std::uint8_t(alphaAt(x, y))});
  }
  std::string path = (std::filesystem::temp_directory_path() / name).string();
  SavePixmapPNG(pixmap, path, 1);
  return path;
}

void OpenDisplay() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Graphics(1024, 768, 0, 60, 0);
}

// One full-canvas picture drawn at scale 2 (as the chooser's preview, only larger), then a
// one-pixel read that waits for the GPU to finish the frame.
void BM_DrawFullCanvasAtScale2(benchmark::State& state) {
  OpenDisplay();
  Image scene = LoadImage(TempPng("bench-scene.png", 1024, 768, [](int, int) { return 255; }));
  SetBlend(ALPHABLEND);
  for (auto _ : state) {
    SetScale(2, 2);
    DrawImage(scene, -512, -384);
    SetScale(1, 1);
    benchmark::DoNotOptimize(GrabPixmap(0, 0, 1, 1));
  }
  EndGraphics();
}
BENCHMARK(BM_DrawFullCanvasAtScale2)->Unit(benchmark::kMillisecond);

// The same read alone: subtract it from the figure above.
void BM_ReadOnePixel(benchmark::State& state) {
  OpenDisplay();
  for (auto _ : state) benchmark::DoNotOptimize(GrabPixmap(0, 0, 1, 1));
  EndGraphics();
}
BENCHMARK(BM_ReadOnePixel)->Unit(benchmark::kMillisecond);

// The placement test: a brush's 100x100 mask against the scene's 1024x768 mask, at a spot
// where they do not meet (the whole overlap is searched) and at fractional positions.
void BM_SceneMaskAgainstBrush(benchmark::State& state) {
  Image scene = LoadImage(
      TempPng("bench-mask.png", 1024, 768, [](int x, int y) { return y < 200 || x > 900 ? 255 : 0; }));
  Image brush = LoadImage(TempPng("bench-brush.png", 100, 100, [](int x, int y) {
    return (x - 50) * (x - 50) + (y - 50) * (y - 50) < 2500 ? 255 : 0;
  }));
  const float x = state.range(0) ? 400.5f : 400.0f;
  for (auto _ : state) benchmark::DoNotOptimize(ImagesCollide(brush, x, 400, 0, scene, 0, 0, 0));
}
BENCHMARK(BM_SceneMaskAgainstBrush)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The first collision test of a freshly loaded scene mask: waiting for its pixels and making
// its bit mask, as the editor's first frame on a new scene does.
void BM_FirstTestOfASceneMask(benchmark::State& state) {
  const std::string path =
      TempPng("bench-first-mask.png", 1024, 768, [](int x, int) { return x % 3 ? 255 : 0; });
  for (auto _ : state) {
    state.PauseTiming();
    Image scene = LoadImage(path, 0);
    testing_hooks::WaitForDecoding();
    state.ResumeTiming();
    benchmark::DoNotOptimize(CollideImage(scene, 0, 0, 0, 0, 0));
  }
}
BENCHMARK(BM_FirstTestOfASceneMask)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
