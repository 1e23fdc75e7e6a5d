// Start-up time: the real program started headless, from process start to its first
// start-screen frame. A close request given before the first flip stays pending through
// the loading steps and ends the program right after that frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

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
    std::ofstream(root / "script.txt") << "0 close\n";
  }
  ~BenchHome() { fs::remove_all(root); }
};

int RunOnce(const BenchHome& home, bool virtualClock) {
  std::vector<std::string> env = {"HOME=" + home.root.string(), "SDL_VIDEODRIVER=offscreen",
                                  "SDL_AUDIODRIVER=dummy",
                                  "PELWYN_SCRIPT=" + (home.root / "script.txt").string()};
  if (virtualClock) env.push_back("PELWYN_VIRTUAL_CLOCK=1");
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    if (var.rfind("PATH=", 0) == 0 || var.rfind("XDG_RUNTIME_DIR=", 0) == 0) env.push_back(var);
  }
  std::vector<char*> envp;
  for (auto& var : env) envp.push_back(var.data());
  envp.push_back(nullptr);
  std::string program = PELWYN_PROGRAM;
  char* argv[] = {program.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void StartUp(benchmark::State& state, bool virtualClock) {
  const BenchHome home;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = RunOnce(home, virtualClock);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (status != 0) {
      state.SkipWithError("the program did not exit with status 0");
      break;
    }
  }
}

// The work alone: flips do not wait.
void BM_StartUpVirtualClock(benchmark::State& state) { StartUp(state, true); }
// As a user sees it: the 20 flips up to the first start-screen frame are paced at 60 Hz.
void BM_StartUpRealClock(benchmark::State& state) { StartUp(state, false); }

}  // namespace

BENCHMARK(BM_StartUpVirtualClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_StartUpRealClock)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
