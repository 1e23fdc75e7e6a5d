#include "platform/system.h"

#include <SDL.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "platform/display.h"
#include "platform/internal/canvas_view.h"
#include "platform/internal/system_audio.h"
#include "platform/internal/system_switches.h"
#include "platform/internal/system_text.h"
#include "platform/testing.h"

extern char** environ;

namespace {

std::string appTitle;
std::mt19937 randomEngine;

bool capturingNotices = false;
std::vector<std::string> notices;
bool capturingURLs = false;
std::vector<std::string> openedURLs;

// The program sits in <folder>/pelwyn.app/contents/; the game finds its assets from <folder>.
// A program outside such a bundle leaves the current directory alone.
void EnterBundleFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return;
  const fs::path contents = program.parent_path();
  const fs::path bundle = contents.parent_path();
  if (contents.filename() == "contents" && bundle.filename() == "pelwyn.app") {
    if (chdir(bundle.parent_path().c_str()) != 0) std::perror("pelwyn: entering the bundle's folder");
  }
}

// Ends at once: no static destructors, which would tear down game objects after the window
// system. Closing SDL first gives the desktop its display mode and pointer back.
[[noreturn]] void EndProcess(int status) {
  std::fflush(nullptr);
  SDL_Quit();
  std::_Exit(status);
}

// The browser is started without a shell, so the address is only ever an argument, and
// reaped by a waiting thread, so it never lingers as a zombie. The desktop's opener reports
// its own failures on the standard error it shares with the program; when there is no opener
// at all, the program says so.
void StartBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    std::fprintf(stderr, "pelwyn: no web browser could be started for %s (%s: %s)\n", url.c_str(),
                 program.c_str(), std::strerror(error));
    std::fflush(stderr);
    return;
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}

// The window system's notice box runs in a child process that the program waits for. That
// child is told to end when the program ends, however it ends (a signal, a runtime error, a
// close request), so no box is ever left on screen without its game.
std::atomic<pid_t> noticeParent{0};

void EndWithTheNoticeParent() {
  const pid_t parent = noticeParent.load();
  if (parent == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(0);  // the program ended before the line above took hold
}

void ShowNoticeBox(const std::string& text) {
  static const bool registered = pthread_atfork(nullptr, nullptr, EndWithTheNoticeParent) == 0;
  const std::string title = platform_internal::Latin1ToUtf8(appTitle);
  const std::string message = platform_internal::Latin1ToUtf8(text);
  noticeParent = registered ? getpid() : 0;
  const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                             platform_internal::CurrentWindow());
  noticeParent = 0;
  // The notice still reaches the player's terminal, with why no box came (no X core fonts, say).
  if (shown != 0)
    std::fprintf(stderr, "pelwyn: no notice box could be shown (%s): %s\n", SDL_GetError(), text.c_str());
}

bool Set(const char* value) { return value && *value; }

// Without a display SDL falls back on a video driver that shows nothing, and the program would
// run unseen. Only a driver asked for by name (tests ask for "offscreen") may be such a one.
void RequireAVisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (Set(std::getenv("SDL_VIDEODRIVER")) || !driver) return;
  if (std::string(driver) != "offscreen" && std::string(driver) != "dummy") return;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string display = Set(x11) ? x11 : Set(wayland) ? wayland : "";
  RuntimeError(
      display.empty()
          ? "Unable to set display mode: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"
          : "Unable to set display mode: the display \"" + display + "\" cannot be opened");
}

}  // namespace

void StartPlatform(int, char**) {
  EnterBundleFolder();
  // Ctrl-C and SIGTERM end the program as they end any other; SDL would turn them into a close
  // request, which only some screens look at.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    RuntimeError(std::string("Unable to start the window system: ") + SDL_GetError());
  }
  RequireAVisibleDisplay();
  // Audio separately: a failing sound device must not take the display down with it.
  platform_internal::OpenAudio();
  SDL_StartTextInput();
  platform_internal::ReadTestSwitches();
}

void SetAppTitle(const std::string& title) {
  appTitle = title;
  if (SDL_Window* window = platform_internal::CurrentWindow()) {
    SDL_SetWindowTitle(window, platform_internal::Latin1ToUtf8(title).c_str());
  }
}

const std::string& AppTitle() { return appTitle; }

void Notify(const std::string& text) {
  if (IsFullScreen()) RuntimeError("GUI unavailable in fullscreen mode");
  if (capturingNotices) {
    notices.push_back(text);
    return;
  }
  if (platform_internal::AppendTestLog("notice: " + text)) return;
  ShowNoticeBox(text);
}

void OpenURL(const std::string& url) {
  if (capturingURLs) {
    openedURLs.push_back(url);
    return;
  }
  if (platform_internal::AppendTestLog("openurl: " + url)) return;
  StartBrowser(url);
}

void HideMouse() { SDL_ShowCursor(SDL_DISABLE); }

void ShowMouse() { SDL_ShowCursor(SDL_ENABLE); }

void Print(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void RuntimeError(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  EndProcess(-1);
}

void End() { EndProcess(0); }

int ToInt(const std::string& text) {
  constexpr long long kLimit = -static_cast<long long>(INT_MIN);
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  // Saturates one past INT_MAX, which is enough to clamp at either end.
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kLimit);
  }
  return static_cast<int>(std::clamp(negative ? -value : value, static_cast<long long>(INT_MIN),
                                     static_cast<long long>(INT_MAX)));
}

void SeedRnd(int seed) { randomEngine.seed(static_cast<std::mt19937::result_type>(seed)); }

int Rand(int low, int high) {
  if (low > high) std::swap(low, high);
  return std::uniform_int_distribution<int>(low, high)(randomEngine);
}

double Sin(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }

namespace testing_hooks {

void CaptureNotices(bool on) { capturingNotices = on; }

std::vector<std::string> TakeNotices() { return std::exchange(notices, {}); }

void CaptureOpenURL(bool on) { capturingURLs = on; }

std::vector<std::string> TakeOpenedURLs() { return std::exchange(openedURLs, {}); }

}  // namespace testing_hooks
