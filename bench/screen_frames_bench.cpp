// Each screen's frame in the game beside a bare SDL loop that draws the same pictures: the
// editor with 0, 50, 150 and 500 placed objects (scene, objects with their shadows, palette
// icons, menus, pointer), the start screen, the saves browser with 30 gardens, the options
// screen and the credits. The bare loop replays the game's frame from the draw log, straight
// into a window of its own, each picture whole as a plain loop draws it.
// Four arms, each in a process of its own so that none shares a heap with another: the game
// with its heap policy, the game with the C library's default policy, and the bare loop with
// each of the two. The arms take turns, one round of frames each, the order reversed every
// round; each figure is the median over the rounds, and each ratio the median of the rounds'
// ratios, so that a round of the game is set against the bare loop's round next to it. Frames
// are held at 60 a second as the game's Flip(-1) holds them.
// Figures: the whole process's CPU per frame (rasteriser threads included) and its page faults
// per frame; rss_mb is the game's resident memory on that screen, in a process that showed
// only that screen.
// It needs an X display (DISPLAY, e.g. Xvfb) and draws into real windows there: headless, a
// software renderer need not rasterise a frame that nothing reads, so the figures would mean
// nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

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
constexpr int kRounds = 6;          // even: each arm goes first as often as last
constexpr int kWarmUpFrames = 150;  // fades and intros over, pictures decoded and uploaded
constexpr int kGardens = 30;
constexpr const char* kReply = "@@ ";  // marks the arm's own lines among whatever else it prints

using Frame = std::function<void()>;

// ---- Screens, as the game arm sets them up ----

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

Frame Editor(int count) {
  PlantGarden(count);
  testing_hooks::InjectMouseMove(600, 450);
  return EditorFrame;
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

Frame SavesBrowserScreen() {
  MakeGardens();
  testing_hooks::InjectMouseMove(300, 300);
  auto browser = std::make_shared<SavesBrowser>(*savesMgr, "data");
  return [browser] { browser->Frame(); };
}

Frame OptionsScreen() {
  auto panel = std::make_shared<TOpcje>();
  testing_hooks::InjectMouseMove(420, 330);
  return [panel] {
    Cls();
    panel->SprawdzStan();
    panel->Rysuj();
    Flip(-1);
  };
}

// A page at its largest, every frame.
Frame CreditsScreen() {
  credits->wczytajGrafe();
  return [] {
    credits->frame = 240;
    credits->zoom = 1.52f;
    credits->alpha = 1;
    credits->Rysuj();
    credits->Update();
    Flip(-1);
    GetChar();
    MouseHit(1);
  };
}

// In the order they are reported.
const std::vector<std::pair<std::string, std::function<Frame()>>>& Screens() {
  static const std::vector<std::pair<std::string, std::function<Frame()>>> screens = {
      {"editor_0", [] { return Editor(0); }},
      {"editor_50", [] { return Editor(50); }},
      {"editor_150", [] { return Editor(150); }},
      {"editor_500", [] { return Editor(500); }},
      {"start_screen",
       [] {
         testing_hooks::InjectMouseMove(512, 420);
         return Frame([] { sScreen->Frame(); });
       }},
      {"saves_browser", SavesBrowserScreen},
      {"options", OptionsScreen},
      {"credits", CreditsScreen},
  };
  return screens;
}

// ---- An arm: a process of its own, measuring rounds of frames when told to ----

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_minflt + usage.ru_majflt);
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Reports ready, then runs a round of frames for each "round" line on standard input and
// answers with its CPU and page faults per frame, until the input ends.
void Serve(const Frame& frame, double residentMb, const std::string& renderer = "") {
  std::cout << kReply << "ready " << residentMb << ' ' << renderer << std::endl;
  for (std::string command; std::getline(std::cin, command) && command == "round";) {
    const double cpu = ProcessCpuMs(), faults = PageFaults();
    for (int i = 0; i < kFramesPerRound; ++i) frame();
    std::cout << kReply << (ProcessCpuMs() - cpu) / kFramesPerRound << ' '
              << (PageFaults() - faults) / kFramesPerRound << std::endl;
  }
}

// The game on `screen`, settled, on the real clock throughout; writes the frame's draw log to
// `drawLog` when one is named.
void RunGameArm(int argc, char** argv, const std::string& screen, bool heapPolicy,
                const std::string& drawLog) {
  TempDir home;
  ScopedEnv homeEnv("HOME", home.path());
  StartGame(argc, argv, heapPolicy);
  testing_hooks::UseVirtualClock(false);
  std::filesystem::create_directories(UserDataDir());
  const auto found = std::find_if(Screens().begin(), Screens().end(),
                                  [&screen](const auto& named) { return named.first == screen; });
  if (found == Screens().end()) return;
  const Frame frame = found->second();
  for (int i = 0; i < kWarmUpFrames; ++i) frame();
  testing_hooks::WaitForDecoding();
  frame();
  if (!drawLog.empty()) {
    testing_hooks::StartDrawLog();
    frame();
    SaveDrawCalls(testing_hooks::TakeDrawLog(), drawLog);
    testing_hooks::StopDrawLog();
  }
  Serve(frame, ResidentMb());
  End();
}

void RunBareArm(bool heapPolicy, const std::string& drawLog) {
  if (heapPolicy) SetHeapPolicy();
  std::filesystem::current_path(PELWYN_BUNDLE_DIR);
  BareFrame bare(LoadDrawCalls(drawLog));
  if (!bare.Ready()) return;
  for (int i = 0; i < 10; ++i) bare.Draw();
  Serve([&bare] { bare.Draw(); }, ResidentMb(), bare.RendererName());
}

// ---- The benchmark: starts the arms and takes their rounds in turn ----

struct ArmProcess {
  pid_t pid = -1;
  FILE* in = nullptr;   // the arm's standard input
  FILE* out = nullptr;  // the arm's standard output

  // The next line of the arm's own; "" when it ended.
  std::string Reply() {
    for (std::array<char, 4096> line{}; out && std::fgets(line.data(), int(line.size()), out);) {
      const std::string text(line.data());
      if (text.rfind(kReply, 0) == 0) return text.substr(std::string(kReply).size());
    }
    return "";
  }

  void Send(const std::string& command) {
    std::fputs((command + "\n").c_str(), in);
    std::fflush(in);
  }

  ~ArmProcess() {
    if (in) std::fclose(in);  // the arm's input ends: it leaves
    if (out) std::fclose(out);
    if (pid > 0) waitpid(pid, nullptr, 0);
  }
};

std::unique_ptr<ArmProcess> StartArm(const std::vector<std::string>& arguments) {
  int toArm[2], fromArm[2];
  if (pipe2(toArm, O_CLOEXEC) != 0 || pipe2(fromArm, O_CLOEXEC) != 0) return nullptr;
  auto arm = std::make_unique<ArmProcess>();
  arm->pid = fork();
  if (arm->pid == 0) {
    dup2(toArm[0], STDIN_FILENO);
    dup2(fromArm[1], STDOUT_FILENO);
    close(toArm[1]);
    close(fromArm[0]);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(toArm[0]);
  close(fromArm[1]);
  arm->in = fdopen(toArm[1], "w");
  arm->out = fdopen(fromArm[0], "r");
  return arm;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Arm {
  const char* name;
  const char* kind;  // "game" or "bare"
  bool heapPolicy;
};

constexpr std::array<Arm, 4> kArms = {{{"game", "game", true},
                                       {"game_default_heap", "game", false},
                                       {"bare", "bare", true},
                                       {"bare_default_heap", "bare", false}}};

void BM_Screen(benchmark::State& state, const std::string& screen) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs an X display (DISPLAY), e.g. Xvfb");
    return;
  }
  TempDir scratch;
  const std::string drawLog = scratch / "frame.log";
  std::vector<std::unique_ptr<ArmProcess>> arms;
  std::vector<double> resident;
  std::string renderer;
  // The first arm writes the draw log the bare arms read, so it starts first.
  for (const Arm& arm : kArms) {
    const bool usesLog = arms.empty() || std::string(arm.kind) == "bare";
    arms.push_back(StartArm({"screen_frames_bench", std::string("--arm=") + arm.kind, "--screen=" + screen,
                             std::string("--heap=") + (arm.heapPolicy ? "program" : "default"),
                             "--draw-log=" + (usesLog ? drawLog : std::string())}));
    std::istringstream ready(arms.back() ? arms.back()->Reply() : "");
    std::string word;
    double mb = 0;
    if (!(ready >> word >> mb) || word != "ready") {
      state.SkipWithError((std::string("the arm ") + arm.name + " did not start").c_str());
      return;
    }
    resident.push_back(mb);
    std::getline(ready >> std::ws, renderer);
  }
  std::vector<std::vector<double>> cpu(kArms.size()), faults(kArms.size());
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (std::size_t turn = 0; turn < kArms.size(); ++turn) {
        const std::size_t a = round % 2 ? kArms.size() - 1 - turn : turn;
        arms[a]->Send("round");
        std::istringstream reply(arms[a]->Reply());
        double ms = 0, pageFaults = 0;
        if (!(reply >> ms >> pageFaults)) {
          state.SkipWithError((std::string("the arm ") + kArms[a].name + " ended").c_str());
          return;
        }
        cpu[a].push_back(ms);
        faults[a].push_back(pageFaults);
      }
    }
  }
  auto ratio = [&cpu](std::size_t a, std::size_t b) {
    std::vector<double> ratios;
    for (std::size_t r = 0; r < cpu[a].size(); ++r) ratios.push_back(cpu[a][r] / cpu[b][r]);
    return Median(ratios);
  };
  for (std::size_t a = 0; a < kArms.size(); ++a) {
    state.counters[std::string(kArms[a].name) + "_ms"] = Median(cpu[a]);
    state.counters[std::string(kArms[a].name) + "_faults"] = Median(faults[a]);
  }
  state.counters["ratio_bare"] = ratio(0, 2);
  state.counters["ratio_bare_default_heap"] = ratio(0, 3);
  state.counters["ratio_game_default_heap"] = ratio(0, 1);
  state.counters["rss_mb"] = resident[0];
  state.counters["rss_default_heap_mb"] = resident[1];
  state.SetLabel(renderer);
}

std::string Option(int argc, char** argv, const std::string& name) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind(name + "=", 0) == 0) return argument.substr(name.size() + 1);
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", std::getenv("DISPLAY") ? "x11" : "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string arm = Option(argc, argv, "--arm");
  const bool heapPolicy = Option(argc, argv, "--heap") == "program";
  if (arm == "game")
    RunGameArm(argc, argv, Option(argc, argv, "--screen"), heapPolicy, Option(argc, argv, "--draw-log"));
  if (arm == "bare") RunBareArm(heapPolicy, Option(argc, argv, "--draw-log"));
  if (!arm.empty()) return 0;
  for (const auto& [name, setUp] : Screens()) {
    benchmark::RegisterBenchmark(("BM_" + name).c_str(), BM_Screen, name)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
