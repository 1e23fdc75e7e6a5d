// Between the start-up, the event pump, the file layer and the test switches (system.cpp,
// input.cpp, files.cpp, testing.cpp): reading the switches, the test log, the scripted input
// and the faults planned for writing files.
#pragma once

#include <optional>
#include <string>

namespace platform_internal {

// Turns the test switches on from the environment (see platform/testing.h).
void ReadTestSwitches();

// One flip's step of the virtual clock: 1/60 s.
void AdvanceVirtualClockOneFrame();

// Appends one line to the PELWYN_TEST_LOG file; false when no test log is set.
bool AppendTestLog(const std::string& line);

// One line of an input script: "<frame>[:<queries>] <op> <args>".
struct ScriptCommand {
  long frame = 0;
  int queries = 0;   // fed after this many input queries of its frame
  std::string op;    // move, down, up, keydown, keyup, key, repeat, type, char, capture, close, await
  int a = 0, b = 0;  // X Y for move; the button, key or character code for the others
  std::string text;  // the text of type, the file of capture, the picture path of await
};

// nullopt for a line that is not a valid command (comments and blank lines included).
std::optional<ScriptCommand> ParseScriptLine(const std::string& line);

// Replaces the scripted input with the commands of the file, its frames counted from now;
// invalid lines are reported on standard error and skipped. False when the file cannot be read.
bool LoadScript(const std::string& path);

// Called at the start of every input query: feeds the scripted input that is due by now (its
// frame has come and, within the frame, the input queries it waits for were made), then counts
// the query.
void BeforeInputQuery();

// True while a script's await waits for its picture: only then does DrawImage report the
// pictures it draws, to NotePictureDrawn.
extern bool awaitingPicture;
void NotePictureDrawn(const std::string& path);

// The system calls by which files are written and replaced.
enum class FileCall { kOpen, kWrite, kSync, kClose, kRename, kUnlink };

// Made before each such call with the path it works on: counts the call, logs it while a
// test logs them, and carries out the fault a test planned for it (PELWYN_FILE_FAULT or
// testing_hooks::PlanFileFault): kills the process, holds it for a while, or returns the
// error number the call is to fail with. 0: make the call.
int BeforeFileCall(FileCall call, const std::string& path);

}  // namespace platform_internal
