// The CPU cost of one frame of the intro, the options screen and the credits with the real
// pictures: input, drawing and a flip that does not wait. "CPU" is the program's own thread;
// the process variants add every thread, which headless includes Mesa's software rasteriser.
// Each screen is measured at its fullest frame: the whole logo with the slogan, the options
// panel with every control, a credits page at its largest.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "app/globals.h"
#include "platform/platform.h"
#include "screens/credits.h"
#include "screens/logo.h"
#include "screens/options_screen.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"

namespace {

// The display and the globals these screens reach; false when there is no bundle.
bool OpenScreens(benchmark::State& state) {
  if (chdir(PELWYN_BUNDLE_DIR) != 0) {
    state.SkipWithError("no bundle");
    return false;
  }
  Graphics(1024, 768, 0, 60, 0);
  soundEngine = std::make_shared<TSoundEngine>();
  cursor = std::make_shared<TCursor>();
  sScreen = std::make_shared<TStartScreen>();
  return true;
}

void BM_IntroFrame(benchmark::State& state) {
  if (!OpenScreens(state)) return;
  TLogo logo;
  logo.stage = 7;
  SetClsColor(180, 200, 220);
  for (auto _ : state) {
    Cls();
    logo.Draw();
    KeyHit(KEY_SPACE);
    KeyHit(KEY_RETURN);
    Flip(0);
  }
  EndGraphics();
}

void BM_OptionsFrame(benchmark::State& state) {
  if (!OpenScreens(state)) return;
  TOpcje panel;
  panel.sfxSlider->position = 50;
  panel.musicSlider->position = 50;
  SetBlend(ALPHABLEND);
  for (auto _ : state) {
    Cls();
    panel.SprawdzStan();
    panel.Rysuj();
    Flip(0);
  }
  EndGraphics();
}

void BM_CreditsFrame(benchmark::State& state) {
  if (!OpenScreens(state)) return;
  TCredits credits;
  credits.wczytajGrafe();
  for (auto _ : state) {
    credits.frame = 240;
    credits.zoom = 1.52f;
    credits.alpha = 1;
    credits.Rysuj();
    credits.Update();
    Flip(0);
    GetChar();
    MouseHit(1);
  }
  EndGraphics();
}

}  // namespace

BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntroFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptionsFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
BENCHMARK(BM_CreditsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreditsFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Ends before the global objects are torn down, as the program does.
  End();
}
