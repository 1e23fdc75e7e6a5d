// The test switches: the frame count, the scripted input player and the test log.
#include "platform/testing.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <utility>

#include "platform/internal/canvas_view.h"
#include "platform/internal/frame_clock.h"
#include "platform/internal/system_switches.h"
#include "platform/system.h"

namespace {

long frameCount = 0;
int queriesThisFrame = 0;  // input queries since the last flip
std::string testLogPath;
// When a command is due: the count of flips after which it runs and, within that frame, the
// count of input queries it waits for.
using Due = std::pair<long, int>;
// Commands waiting for their moment, in that order and, at one moment, in script order.
std::multimap<Due, platform_internal::ScriptCommand> script;
// The lines after a pending await, in script order: they count from the frame it waits for.
std::deque<platform_internal::ScriptCommand> unanchored;
// The picture of the running await, and whether the frame being drawn has drawn it.
std::string awaitedPicture;
bool awaitedPictureDrawn = false;

// The fault planned for writing files: at the nth call of a kind, a kill, a pause or an error.
struct FileFault {
  platform_internal::FileCall call = platform_internal::FileCall::kOpen;
  int nth = 0;  // 0: none
  bool kill = false;
  int pauseMs = 0;
  int error = 0;
};
FileFault fileFault;
std::array<int, 6> fileCallCounts{};
bool loggingFileCalls = false;
std::vector<std::string> fileCalls;

constexpr const char* kFileCallNames[] = {"open", "write", "sync", "close", "rename", "unlink"};

std::optional<FileFault> ParseFileFault(const std::string& text) {
  std::istringstream fields(text);
  std::string call, what;
  FileFault fault;
  if (!std::getline(fields, call, ':') || !(fields >> fault.nth) || fault.nth < 1 || fields.get() != ':' ||
      !(fields >> what) || !(fields >> std::ws).eof()) {
    return std::nullopt;
  }
  const auto named = std::find(std::begin(kFileCallNames), std::end(kFileCallNames), call);
  if (named == std::end(kFileCallNames)) return std::nullopt;
  fault.call = static_cast<platform_internal::FileCall>(named - std::begin(kFileCallNames));
  const std::map<std::string, int> errors = {
      {"EIO", EIO}, {"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EROFS", EROFS}};
  if (what == "kill") {
    fault.kill = true;
  } else if (what.rfind("pause", 0) == 0 && what.size() > 5 &&
             what.find_first_not_of("0123456789", 5) == std::string::npos) {
    fault.pauseMs = std::stoi(what.substr(5));
  } else if (errors.count(what)) {
    fault.error = errors.at(what);
  } else {
    return std::nullopt;
  }
  return fault;
}

bool SwitchOn(const char* name) {
  const char* value = std::getenv(name);
  return value && *value && std::string(value) != "0";
}

void Warn(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

// "WxHxD,WxHxD,..."; every mode runs at 60 Hz.
std::vector<testing_hooks::GraphicsMode> ParseModes(const std::string& text) {
  std::vector<testing_hooks::GraphicsMode> modes;
  std::istringstream list(text);
  for (std::string item; std::getline(list, item, ',');) {
    testing_hooks::GraphicsMode mode;
    char x1 = 0, x2 = 0;
    std::istringstream fields(item);
    if (fields >> mode.width >> x1 >> mode.height >> x2 >> mode.depth && x1 == 'x' && x2 == 'x' &&
        (fields >> std::ws).eof()) {
      mode.hertz = 60;
      modes.push_back(mode);
    } else {
      Warn("PELWYN_MODES: not a mode: " + item);
    }
  }
  return modes;
}

// Schedules the unanchored lines from `anchor` on, up to and including the next await.
void Anchor(long anchor) {
  while (!unanchored.empty()) {
    const bool await = unanchored.front().op == "await";
    const auto& command = unanchored.front();
    script.emplace(Due{anchor + command.frame, command.queries}, std::move(unanchored.front()));
    unanchored.pop_front();
    if (await) return;
  }
}

void Await(const std::string& picture) {
  awaitedPicture = picture;
  awaitedPictureDrawn = false;
  platform_internal::awaitingPicture = true;
}

void Run(const platform_internal::ScriptCommand& command) {
  using namespace testing_hooks;
  const std::string& op = command.op;
  if (op == "move") InjectMouseMove(command.a, command.b);
  if (op == "down" || op == "up") InjectMouseButton(command.a, op == "down");
  if (op == "keydown" || op == "keyup") InjectKey(command.a, op == "keydown");
  if (op == "repeat") InjectKeyRepeat(command.a);
  if (op == "key") {
    InjectKey(command.a, true);
    auto release = command;
    release.op = "keyup";
    script.emplace(Due{frameCount + 1, 0}, release);
  }
  if (op == "type") InjectText(command.text);
  if (op == "char") InjectChar(command.a);
  if (op == "close") InjectCloseRequest();
  if (op == "await") Await(command.text);
  if (op == "capture" && !platform_internal::SaveCanvasPNG(command.text)) {
    Warn("input script: could not save " + command.text);
  }
}

// Commands of a frame that ended before their count of queries was reached come at the start
// of the next frame.
void RunDueScript() {
  while (!script.empty() && script.begin()->first <= Due{frameCount, queriesThisFrame}) {
    const auto command = script.begin()->second;
    script.erase(script.begin());
    Run(command);
  }
}

}  // namespace

namespace platform_internal {

bool awaitingPicture = false;

void NotePictureDrawn(const std::string& path) {
  if (path != awaitedPicture) return;
  awaitedPictureDrawn = true;
  awaitingPicture = false;
}

void ReadTestSwitches() {
  if (SwitchOn("PELWYN_VIRTUAL_CLOCK")) testing_hooks::UseVirtualClock(true);
  const char* logPath = std::getenv("PELWYN_TEST_LOG");
  testLogPath = logPath ? logPath : "";
  if (const char* modes = std::getenv("PELWYN_MODES")) testing_hooks::SetGraphicsModes(ParseModes(modes));
  if (const char* fault = std::getenv("PELWYN_FILE_FAULT"); fault && !testing_hooks::PlanFileFault(fault)) {
    Warn(std::string("PELWYN_FILE_FAULT: not a fault: ") + fault);
  }
  // A test that names a script it cannot read would otherwise wait for input forever.
  if (const char* path = std::getenv("PELWYN_SCRIPT"); path && !LoadScript(path)) {
    RuntimeError(std::string("Unable to read the input script ") + path);
  }
}

bool AppendTestLog(const std::string& line) {
  if (testLogPath.empty()) return false;
  // Opened per line, so the log is complete however the process ends.
  if (FILE* log = std::fopen(testLogPath.c_str(), "ab")) {
    std::fprintf(log, "%s\n", line.c_str());
    std::fclose(log);
  }
  return true;
}

std::optional<ScriptCommand> ParseScriptLine(const std::string& line) {
  std::istringstream fields(line);
  ScriptCommand command;
  if (!(fields >> command.frame) || command.frame < 0) return std::nullopt;
  if (fields.peek() == ':' && (!(fields.ignore() >> command.queries) || command.queries < 0))
    return std::nullopt;
  if (!(fields >> command.op)) return std::nullopt;
  const std::string& op = command.op;
  if (op == "type" || op == "capture" || op == "await") {
    // The rest of the line after one blank, blanks included.
    if (fields.get() != ' ') return std::nullopt;
    std::getline(fields, command.text);
    if (op != "type" && command.text.empty()) return std::nullopt;
    return command;
  }
  bool valid = true;
  if (op == "move") {
    valid = static_cast<bool>(fields >> command.a >> command.b);
  } else if (op == "down" || op == "up") {
    valid = fields >> command.a && command.a >= 1 && command.a <= 3;
  } else if (op == "keydown" || op == "keyup" || op == "key" || op == "repeat") {
    valid = fields >> command.a && command.a > 0 && command.a < 256;
  } else if (op == "char") {
    valid = fields >> command.a && command.a > 0;
  } else if (op != "close") {
    valid = false;
  }
  if (!valid || !(fields >> std::ws).eof()) return std::nullopt;
  return command;
}

bool LoadScript(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  script.clear();
  unanchored.clear();
  awaitedPicture.clear();
  awaitedPictureDrawn = awaitingPicture = false;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos || line.front() == '#') continue;
    if (const auto command = ParseScriptLine(line)) {
      unanchored.push_back(*command);
    } else {
      Warn(path + ":" + std::to_string(number) + ": not a script command: " + line);
    }
  }
  Anchor(frameCount);
  return true;
}

void BeforeInputQuery() {
  RunDueScript();
  ++queriesThisFrame;
}

long FlipCount() { return frameCount; }

void AfterFlip() {
  ++frameCount;
  queriesThisFrame = 0;
  if (VirtualClockOn()) AdvanceVirtualClockOneFrame();
  if (awaitedPictureDrawn) {
    awaitedPictureDrawn = false;
    awaitedPicture.clear();
    Anchor(frameCount);
  }
  RunDueScript();
}

int BeforeFileCall(FileCall call, const std::string& path) {
  const auto kind = static_cast<std::size_t>(call);
  if (loggingFileCalls) fileCalls.push_back(std::string(kFileCallNames[kind]) + " " + path);
  if (++fileCallCounts[kind] != fileFault.nth || call != fileFault.call) return 0;
  if (fileFault.kill) kill(getpid(), SIGKILL);
  std::this_thread::sleep_for(std::chrono::milliseconds(fileFault.pauseMs));
  return fileFault.error;
}

}  // namespace platform_internal

long testing_hooks::FrameCount() { return frameCount; }

bool testing_hooks::PlanFileFault(const std::string& fault) {
  fileCallCounts = {};
  const auto planned = fault.empty() ? FileFault{} : ParseFileFault(fault);
  fileFault = planned.value_or(FileFault{});
  return planned.has_value();
}

void testing_hooks::LogFileCalls(bool on) {
  loggingFileCalls = on;
  fileCalls.clear();
}

std::vector<std::string> testing_hooks::TakeFileCalls() { return std::exchange(fileCalls, {}); }
