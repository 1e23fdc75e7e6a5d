// The garden editor with a full garden, headless, against the built bundle and the real
// registered globals (an editor frame beside a bare SDL loop is in screen_frames_bench):
// - the per-frame placement test and removal test with those 500 objects;
// - reading a garden file of 100,000 objects written in list order, in reverse order and in
//   no order;
// - one save of the 500 objects with the thumbnail.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/globals.h"
#include "common/started_game.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "editor/palette.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/collision.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "platform/timer.h"
#include "saves/saves_manager.h"
#include "shell/utils.h"
#include "support/temp_dir.h"

namespace {

constexpr int kObjects = 500;
constexpr int kFileObjects = 100000;
constexpr int kFlowerId = 21;
constexpr int kGroundPieceId = 38;

using Spot = GardenPoint;

// Where the pointer stands: `open` has no object near it, so the placement test and the
// removal test walk the whole garden; `crowded` lies inside the most object boxes.
struct Spots {
  Spot open, crowded;
} spots;

std::shared_ptr<TBrush> BrushOf(int id) {
  for (const auto& brush : palette->brushes) {
    if (brush->id == id) return brush;
  }
  return nullptr;
}

// A flower may stand at the open spot: nothing of the scene mask lies under it.
bool FlowerFitsScene(Spot spot) {
  const auto flower = BrushOf(kFlowerId);
  return !ImagesCollide(flower->maskImage, float(spot.x - ImageWidth(flower->image) / 2),
                        float(spot.y - ImageHeight(flower->image) / 2), 0, bgManager->mask, 0, 0, 0);
}

Spot FindOpenSpot() {
  for (int y = 300; y < 700; y += 20) {
    for (int x = 300; x < 760; x += 20) {
      if (FlowerFitsScene({x, y})) return {x, y};
    }
  }
  return {512, 384};
}

// 500 objects of all 50 brushes in turn, centred at random (fixed seed) all over the canvas
// but off a 300x300 square around the open spot.
void PlantGarden() {
  garden->RemoveObjects(1);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> across(0, 1023), down(0, 767);
  for (int i = 0; garden->objects.size() < std::size_t(kObjects); ++i) {
    const auto brush = palette->brushes[std::size_t(i) % palette->brushes.size()];
    const int x = across(random), y = down(random);
    if (std::abs(x - spots.open.x) < 150 + ImageWidth(brush->image) / 2 &&
        std::abs(y - spots.open.y) < 150 + ImageHeight(brush->image) / 2) {
      continue;
    }
    palette->selectBrush(brush->id);
    garden->AddObject(x, y);
  }
  palette->selectBrush(0);
}

Spot FindCrowdedSpot() {
  Spot best;
  std::size_t most = 0;
  for (int y = 0; y < 768; y += 8) {
    for (int x = 0; x < 1024; x += 8) {
      const auto boxes = std::count_if(garden->objects.begin(), garden->objects.end(), [x, y](const auto& o) {
        return x > o->x && x < o->x + o->Width() && y > o->y && y < o->Bottom();
      });
      if (std::size_t(boxes) > most) most = std::size_t(boxes), best = {x, y};
    }
  }
  return best;
}

// The removal test walks the garden only once its timer has counted four ticks.
void LetRemovalTimerRun() {
  while (TimerTicks(garden->removeTimer) < 4) {
    testing_hooks::AdvanceClock(100);
    MouseX();
  }
}

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// --- The per-frame placement and removal tests ---

// A flower at the open spot (the whole garden walked, allowed) and the shovel there (the whole
// garden walked, nothing under it).
void BM_PlacementAndRemovalTestsOpen(benchmark::State& state) {
  LetRemovalTimerRun();
  const auto flower = BrushOf(kFlowerId);
  const std::size_t before = garden->objects.size();
  for (auto _ : state) {
    benchmark::DoNotOptimize(garden->CanDraw(flower, spots.open));
    garden->RemoveObjects(0, spots.open);
  }
  if (garden->objects.size() != before || garden->CanDraw(flower, spots.open) != 1) {
    state.SkipWithError("spot not open");
  }
}

// A ground piece where the most objects overlap: the test compares the most masks.
void BM_PlacementTestCrowded(benchmark::State& state) {
  const auto ground = BrushOf(kGroundPieceId);
  for (auto _ : state) benchmark::DoNotOptimize(garden->CanDraw(ground, spots.crowded));
}

// --- The garden file ---

class GardenFiles {
 public:
  std::string sorted = dir_ / "sorted.sav";
  std::string reversed = dir_ / "reversed.sav";
  std::string shuffled = dir_ / "shuffled.sav";

  // 100,000 objects of all brushes in turn at random centres: in list order (bottom edge
  // ascending, as the program writes them), reversed, and as they came.
  GardenFiles() {
    struct Line {
      std::int64_t bottom;
      std::string text;
    };
    std::vector<Line> lines;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> across(0, 1023), down(0, 767);
    for (int i = 0; i < kFileObjects; ++i) {
      const auto& brush = palette->brushes[std::size_t(i) % palette->brushes.size()];
      const int x = across(random), y = down(random);
      const int height = ImageHeight(brush->image);
      lines.push_back({y - height / 2 + height,
                       std::to_string(brush->id) + "?" + std::to_string(x) + "?" + std::to_string(y)});
    }
    Write(shuffled, lines.begin(), lines.end());
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.bottom < b.bottom; });
    Write(sorted, lines.begin(), lines.end());
    Write(reversed, lines.rbegin(), lines.rend());
  }

 private:
  template <typename It>
  static void Write(const std::string& path, It first, It last) {
    std::string text = "Big\r\ngfx/backgrounds/park\r\n1\r\n";
    for (; first != last; ++first) text += first->text + "\r\n";
    WriteAll(path, text);
  }

  TempDir dir_;
};

GardenFiles& Files() {
  static GardenFiles files;
  return files;
}

double HeapBytes() { return double(mallinfo2().uordblks); }

// Also what the garden holds per object: the heap in use with the file's objects against that
// with the 500 of the other benchmarks.
void LoadGardenFile(benchmark::State& state, const std::string& path) {
  for (auto _ : state) garden->LoadObjects(path);
  const double objects = double(garden->objects.size());
  const double heap = HeapBytes();
  PlantGarden();
  state.counters["objects"] = objects;
  state.counters["heap_bytes_per_object"] = (heap - HeapBytes()) / (objects - kObjects);
}

void BM_LoadObjectsSorted(benchmark::State& state) { LoadGardenFile(state, Files().sorted); }
void BM_LoadObjectsReversed(benchmark::State& state) { LoadGardenFile(state, Files().reversed); }
void BM_LoadObjectsShuffled(benchmark::State& state) { LoadGardenFile(state, Files().shuffled); }

// A re-save of an opened garden, as the editor makes it after its last frame: its two files
// replaced, the thumbnail composed and written.
void BM_SaveObjects(benchmark::State& state) {
  TempDir home;
  ScopedEnv homeEnv("HOME", home.path());
  std::filesystem::create_directories(UserDataDir());
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EditorFrame();
    state.ResumeTiming();
    const double start = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    garden->SaveObjects("Benchmark", "data/save1");
    cpu += CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - start;
  }
  state.counters["process_cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
  if (std::filesystem::file_size(UserDataDir() + "/save1.png") == 0) state.SkipWithError("no thumbnail");
}

// The machine is shared: of five runs, the least is the one other work disturbed least.
void LeastOfFive(benchmark::internal::Benchmark* benchmark) {
  benchmark->Repetitions(5)->DisplayAggregatesOnly()->ComputeStatistics(
      "least", [](const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); });
}

}  // namespace

BENCHMARK(BM_PlacementAndRemovalTestsOpen)->Unit(benchmark::kMicrosecond)->Apply(LeastOfFive);
BENCHMARK(BM_PlacementTestCrowded)->Unit(benchmark::kMicrosecond)->Apply(LeastOfFive);
BENCHMARK(BM_LoadObjectsSorted)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(LeastOfFive);
BENCHMARK(BM_LoadObjectsReversed)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(LeastOfFive);
BENCHMARK(BM_LoadObjectsShuffled)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(LeastOfFive);
BENCHMARK(BM_SaveObjects)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(LeastOfFive);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  StartGame(argc, argv);
  spots.open = FindOpenSpot();
  PlantGarden();
  spots.crowded = FindCrowdedSpot();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Ends before the global objects are torn down, as the program does.
  End();
}
