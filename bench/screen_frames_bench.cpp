// Each screen's frame in the game beside a bare SDL loop that draws the same pictures: the
// editor with 0, 50, 150 and 500 placed objects (scene, objects with their shadows, palette
// icons, menus, pointer), the start screen, the saves browser with 30 gardens, the options
// screen and the credits. The bare loop replays the game's frame from the draw log, straight
// into a window of its own. Game and bare loop run in turn, five rounds each; the figures are
// the whole process's CPU per frame, the lowest of the five rounds, and their ratio.
// It needs an X display (DISPLAY, e.g. Xvfb) and draws into real windows there: headless, a
// software renderer need not rasterise a frame that nothing reads, so the bare loop's figure
// would mean nothing. rss_mb is the process's resident memory on that screen before the bare
// loop exists; run one screen alone (--benchmark_filter) for a figure no other screen touched.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>

#include "app/globals.h"
#include "bare/bare_frame.h"
#include "common/started_game.h"
#include "editor/garden.h"
#include "editor/palette.h"
#include "platform/platform.h"
#include "saves/saves_browser.h"
#include "saves/saves_manager.h"
#include "screens/credits.h"
#include "screens/options_screen.h"
#include "screens/start_screen.h"
#include "shell/utils.h"
#include "support/temp_dir.h"

namespace {

constexpr int kFramesPerRound = 40;
constexpr int kRounds = 5;
constexpr int kWarmUpFrames = 150;  // fades and intros over, pictures decoded and uploaded
constexpr int kGardens = 30;

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double CpuPerFrameMs(const std::function<void()>& frame) {
  const double start = ProcessCpuMs();
  for (int i = 0; i < kFramesPerRound; ++i) frame();
  return (ProcessCpuMs() - start) / kFramesPerRound;
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Runs the game's frame until the screen has settled, records one frame's drawing, then
// alternates the game and the bare loop drawing that recording.
void Compare(benchmark::State& state, const std::function<void()>& frame) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display (DISPLAY), e.g. Xvfb");
    return;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  testing_hooks::WaitForDecoding();
  frame();
  const double resident = ResidentMb();
  testing_hooks::StartDrawLog();
  frame();
  const auto calls = testing_hooks::TakeDrawLog();
  testing_hooks::StopDrawLog();
  BareFrame bare(calls);
  if (!bare.Ready()) {
    state.SkipWithError("the bare loop has no renderer");
    return;
  }
  bare.Draw();
  double game = std::numeric_limits<double>::max(), alone = game;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      game = std::min(game, CpuPerFrameMs(frame));
      alone = std::min(alone, CpuPerFrameMs([&bare] { bare.Draw(); }));
    }
  }
  state.counters["game_ms"] = game;
  state.counters["bare_ms"] = alone;
  state.counters["ratio"] = game / alone;
  state.counters["rss_mb"] = resident;
  state.counters["draw_calls"] = double(calls.size());
  state.SetLabel(bare.RendererName());
}

// `count` objects of all brushes in turn at random centres (fixed seed) over the canvas.
void PlantGarden(int count) {
  garden->RemoveObjects(1);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> across(0, 1023), down(0, 767);
  for (int i = 0; garden->objects.size() < std::size_t(count); ++i) {
    palette->selectBrush(palette->brushes[std::size_t(i) % palette->brushes.size()]->id);
    garden->AddObject(across(random), down(random));
  }
  palette->selectBrush(0);
}

void BM_Editor(benchmark::State& state) {
  PlantGarden(int(state.range(0)));
  testing_hooks::InjectMouseMove(600, 450);
  Compare(state, EditorFrame);
  garden->RemoveObjects(1);
}

void BM_StartScreen(benchmark::State& state) {
  testing_hooks::InjectMouseMove(512, 420);
  Compare(state, [] { sScreen->Frame(); });
}

// Gardens in the user data folder, each thumbnail the park scene shrunk as the editor shrinks it.
void MakeGardens() {
  const std::string dir = UserDataDir();
  Cls();
  DrawImage(LoadImage("gfx/backgrounds/park/1.jpg"), 0, 0);
  const Pixmap thumbnail = ResizePixmap(GrabPixmap(0, 0, 1024, 768), 256, 192);
  for (int n = 1; n <= kGardens; ++n) {
    const std::string base = dir + "/save" + std::to_string(n);
    WriteAll(base + ".sav", "Garden" + std::to_string(n) + "\r\ngfx/backgrounds/park\r\n0\r\n");
    SavePixmapPNG(thumbnail, base + ".png", 5);
  }
}

void BM_SavesBrowser(benchmark::State& state) {
  MakeGardens();
  testing_hooks::InjectMouseMove(300, 300);
  SavesBrowser browser(*savesMgr, "data");
  Compare(state, [&browser] { browser.Frame(); });
  browser.Leave();
}

void BM_Options(benchmark::State& state) {
  TOpcje panel;
  testing_hooks::InjectMouseMove(420, 330);
  Compare(state, [&panel] {
    Cls();
    panel.SprawdzStan();
    panel.Rysuj();
    Flip(-1);
  });
}

// A page at its largest, every frame.
void BM_Credits(benchmark::State& state) {
  credits->wczytajGrafe();
  Compare(state, [] {
    credits->frame = 240;
    credits->zoom = 1.52f;
    credits->alpha = 1;
    credits->Rysuj();
    credits->Update();
    Flip(-1);
    GetChar();
    MouseHit(1);
  });
  credits->usunGrafe();
}

void OnceInMs(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Editor)->Arg(0)->Arg(50)->Arg(150)->Arg(500)->Apply(OnceInMs);
BENCHMARK(BM_StartScreen)->Apply(OnceInMs);
BENCHMARK(BM_SavesBrowser)->Apply(OnceInMs);
BENCHMARK(BM_Options)->Apply(OnceInMs);
BENCHMARK(BM_Credits)->Apply(OnceInMs);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TempDir home;
  ScopedEnv homeEnv("HOME", home.path());
  StartGame(argc, argv);
  std::filesystem::create_directories(UserDataDir());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Ends before the global objects are torn down, as the program does.
  End();
}
