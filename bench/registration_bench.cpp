// The whole resource registration (loading steps 2 to 19) against the built bundle, headless.
// The virtual clock keeps the loading frames from waiting for the 60 Hz pace, so the figure is
// the work of loading and registering; the paced variant adds the frame waits a user sees.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/globals.h"
#include "app/registration.h"
#include "app/startup.h"
#include "editor/background.h"
#include "editor/palette.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/display.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "shell/loader.h"
#include "sound/sound_engine.h"

namespace {

void CreateLoaderAndGlobals() {
  loader = std::make_shared<TLoader>();
  loader->progress = 1;
  CreateGlobals();
}

void Registration(benchmark::State& state, bool paced) {
  testing_hooks::UseVirtualClock(!paced);
  for (auto _ : state) {
    state.PauseTiming();
    CreateLoaderAndGlobals();
    state.ResumeTiming();
    RegisterResources();
  }
  testing_hooks::UseVirtualClock(false);
}

void BM_Registration(benchmark::State& state) { Registration(state, false); }
void BM_RegistrationPaced(benchmark::State& state) { Registration(state, true); }

BENCHMARK(BM_Registration)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RegistrationPaced)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  StartPlatform(argc, argv);
  std::filesystem::current_path(PELWYN_BUNDLE_DIR);
  testing_hooks::CaptureNotices(true);
  GraphicsHandle display = Graphics(1024, 768, 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseGraphics(display);
  return 0;
}
