// The CPU cost of one start-screen frame with the real pictures: draw everything, then a
// flip that does not wait. "CPU" of the first run is the program's own thread; the second
// adds every thread of the process, which headless includes Mesa's software rasteriser.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "app/globals.h"
#include "platform/display.h"
#include "platform/system.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

void BM_StartScreenFrame(benchmark::State& state) {
  if (chdir(PELWYN_BUNDLE_DIR) != 0) {
    state.SkipWithError("no bundle");
    return;
  }
  Graphics(1024, 768, 0, 60, 0);
  soundEngine = std::make_shared<TSoundEngine>();
  cursor = std::make_shared<TCursor>();
  TStartScreen screen;
  for (auto _ : state) {
    screen.Rysuj(0);
    Flip(0);
  }
  EndGraphics();
}

}  // namespace

BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartScreenFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Ends before the global objects are torn down, as the program does.
  End();
}
