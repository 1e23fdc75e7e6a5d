// The test switches: the frame count, the scripted input player and the test log.
#include "platform/testing.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>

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

}  // namespace platform_internal

long testing_hooks::FrameCount() { return frameCount; }
