// The saves browser with 100 saved gardens, each with a real-looking thumbnail: opening it
// (listing, first lines, thumbnails, up to its first frame drawn and flipped) and one of its
// later frames. The clock is the virtual one, so a flip never waits. "CPU" is the program's
// own thread; opening is also timed on the wall clock, since workers decode the thumbnails.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/globals.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "saves/saves_browser.h"
#include "saves/saves_manager.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"

namespace fs = std::filesystem;

namespace {

// The HOME of the benchmark, removed at the end.
const fs::path& BenchHome() {
  static const fs::path home = fs::temp_directory_path() / ("pelwyn-bench-" + std::to_string(getpid()));
  return home;
}

// The folder, beside the user data folder, that holds `count` gardens.
std::string Folder(int count) { return "data" + std::to_string(count); }

// Gardens in the folder of their count, each thumbnail the park scene shrunk as the editor
// shrinks it.
void MakeGardens(int count) {
  const std::string dir = HomeDir() + "/tolmera/pelwyn/" + Folder(count);
  CreateDir(dir, true);
  Cls();
  DrawImage(LoadImage("gfx/backgrounds/park/1.jpg"), 0, 0);
  SavePixmapPNG(ResizePixmap(GrabPixmap(0, 0, 1024, 768), 256, 192), dir + "/save1.png", 5);
  for (int n = 1; n <= count; ++n) {
    const std::string base = dir + "/save" + std::to_string(n);
    const Stream out = WriteFile(base + ".sav");
    WriteLine(out, "Garden" + std::to_string(n));
    WriteLine(out, "gfx/backgrounds/park");
    WriteLine(out, "0");
    CloseStream(out);
    if (n > 1) fs::copy_file(dir + "/save1.png", base + ".png", fs::copy_options::overwrite_existing);
  }
}

class BrowserBench : public benchmark::Fixture {
 public:
  void SetUp(benchmark::State& state) override {
    if (chdir(PELWYN_BUNDLE_DIR) != 0) {
      state.SkipWithError("no bundle");
      return;
    }
    testing_hooks::UseVirtualClock(true);
    Graphics(1024, 768, 0, 60, 0);
    setenv("HOME", BenchHome().c_str(), 1);
    if (FileType(HomeDir() + "/tolmera/pelwyn/" + Folder(int(state.range(0)))) == FILETYPE_NONE) {
      MakeGardens(int(state.range(0)));
    }
    soundEngine = std::make_shared<TSoundEngine>();
    cursor = std::make_shared<TCursor>();
    sScreen = std::make_shared<TStartScreen>();
    savesMgr = std::make_shared<TSavesManager>();
  }

  void TearDown(benchmark::State&) override { EndGraphics(); }
};

BENCHMARK_DEFINE_F(BrowserBench, Open)(benchmark::State& state) {
  for (auto _ : state) {
    SavesBrowser browser(*savesMgr, Folder(int(state.range(0))));
    browser.Frame();
    state.PauseTiming();
    browser.Leave();
    // Each visit starts with no decoding left over from the one before, as a user's would.
    testing_hooks::WaitForDecoding();
    state.ResumeTiming();
  }
}

BENCHMARK_DEFINE_F(BrowserBench, Frame)(benchmark::State& state) {
  SavesBrowser browser(*savesMgr, Folder(int(state.range(0))));
  browser.Frame();
  for (auto _ : state) browser.Frame();
  browser.Leave();
}

}  // namespace

// Opening: the program thread's CPU, then the wall clock. A frame with 4 gardens shows what
// the 96 outside the viewport add.
BENCHMARK_REGISTER_F(BrowserBench, Open)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK_REGISTER_F(BrowserBench, Open)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_REGISTER_F(BrowserBench, Frame)->Arg(4)->Arg(100)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code error;
  fs::remove_all(BenchHome(), error);
  // Ends before the global objects are torn down, as the program does.
  End();
}
