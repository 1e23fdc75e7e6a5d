// Start-up time: from the platform's start to the first start-screen frame shown, that is
// the whole start-up (bundle, options, display, loading steps with every registration, the
// intro's first frame, user data folder, music) and one frame of the start screen. Each run
// is a child process of its own, since the start-up creates the program's global objects once
// per process. Besides the wall time it reports the CPU time of the program's own thread
// ("thread_cpu_ms") and of the whole process ("process_cpu_ms", with the loading workers and
// the GL driver's threads).
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/globals.h"
#include "app/startup.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "screens/start_screen.h"

namespace fs = std::filesystem;

namespace {

// A HOME with a user data folder and a windowed options file, as on every start but the first.
struct BenchHome {
  fs::path root;
  BenchHome() {
    std::string pattern = (fs::temp_directory_path() / "pelwyn-bench-XXXXXX").string();
    root = mkdtemp(pattern.data());
    const fs::path data = root / "Library/Preferences/tolmera/pelwyn/data";
    fs::create_directories(data);
    std::ofstream(data / "options.ini", std::ios::binary)
        << "fullScreen=0\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\nhelpShow=1\r\n";
  }
  ~BenchHome() { fs::remove_all(root); }
};

struct StartUpTimes {
  double wall = 0, threadCpu = 0, processCpu = 0;  // seconds
};

double CpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs in the child: the start-up as the program's entry makes it, timed to the first frame.
[[noreturn]] void StartUpOnce(int resultPipe, const BenchHome& home, bool virtualClock) {
  setenv("HOME", home.root.c_str(), 1);
  if (virtualClock) {
    setenv("PELWYN_VIRTUAL_CLOCK", "1", 1);
  } else {
    unsetenv("PELWYN_VIRTUAL_CLOCK");
  }
  // The folder that holds pelwyn.app, where the program's own stub puts it.
  if (chdir(fs::path(PELWYN_BUNDLE_DIR).parent_path().parent_path().c_str()) != 0) _exit(2);
  const auto start = std::chrono::steady_clock::now();
  const double threadStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  StartPlatform(0, nullptr);
  // The user skips the intro with a Space during loading: the time runs through the intro's
  // first frame, drawn but not shown, to the start screen's first frame.
  testing_hooks::InjectKey(KEY_SPACE, true);
  testing_hooks::InjectKey(KEY_SPACE, false);
  StartUp();
  sScreen->Frame();
  const StartUpTimes times{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                           CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart,
                           CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart};
  if (write(resultPipe, &times, sizeof times) != sizeof times) _exit(3);
  End();
}

void StartUpToFirstFrame(benchmark::State& state, bool virtualClock) {
  const BenchHome home;
  StartUpTimes total;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      break;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      StartUpOnce(fds[1], home, virtualClock);
    }
    close(fds[1]);
    StartUpTimes times;
    const bool got = read(fds[0], &times, sizeof times) == sizeof times;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the start-up did not reach the start screen");
      break;
    }
    state.SetIterationTime(times.wall);
    total.threadCpu += times.threadCpu;
    total.processCpu += times.processCpu;
  }
  state.counters["thread_cpu_ms"] =
      benchmark::Counter(total.threadCpu * 1000, benchmark::Counter::kAvgIterations);
  state.counters["process_cpu_ms"] =
      benchmark::Counter(total.processCpu * 1000, benchmark::Counter::kAvgIterations);
}

// The work alone: flips do not wait.
void BM_StartUpVirtualClock(benchmark::State& state) { StartUpToFirstFrame(state, true); }
// As a user sees it: the 20 flips up to the first start-screen frame are paced at 60 Hz.
void BM_StartUpRealClock(benchmark::State& state) { StartUpToFirstFrame(state, false); }

}  // namespace

BENCHMARK(BM_StartUpVirtualClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpRealClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
