// Runs the real program headless, as a user would start it, with everything a scenario needs
// under the test's control: a temporary HOME, a scripted input file, the virtual clock and
// the test log. Collects what came out.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/pixmap.h"

struct ProgramRun {
  std::string home;                 // HOME of the program; required
  std::vector<std::string> script;  // lines of the scripted input ("<frame> <command> <args>")
  std::string modes;                // PELWYN_MODES, "" to leave the display's own list
  std::string program;              // the program to start; "" for the built one
  // Killed after this many seconds of the wall clock, reported as timed out; 0 for the
  // harness's limit. The program runs on the virtual clock, so the limit only catches a hang:
  // it is generous, and PELWYN_TEST_TIME_SCALE (a factor, 1 by default) stretches every limit
  // for slow builds and busy machines.
  int timeoutSeconds = 0;
  // Set over the harness's own variables (an empty value unsets one), e.g. to take the
  // display away.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
};

struct ProgramResult {
  int exitStatus = -1;  // 0..255, or -1 when it did not exit normally
  int signal = 0;       // the signal that ended it (SIGKILL for the harness's limit too), or 0
  bool timedOut = false;
  std::string out;               // standard output
  std::string err;               // standard error
  std::vector<std::string> log;  // lines of the test log (notices, opened addresses)
  std::string workDir;           // where the script, log and captures lie (removed by the caller's TempDir)
};

// Runs the program with its script, test log, standard output and error in `workDir` (an
// existing folder). "$WORK" in a script line stands for workDir, so "capture $WORK/a.png"
// saves a frame there (the program itself runs in the bundle contents folder).
ProgramResult RunProgram(const ProgramRun& run, const std::string& workDir);

// Script lines that skip the intro with a Space pressed during loading and then wait for the
// start screen's first frame: the lines after them count frames from that frame.
std::vector<std::string> ToStartScreen();

// A captured frame of that run, nullptr when it was not written.
Pixmap CapturedFrame(const ProgramResult& result, const std::string& name);

// Makes a private copy of the built bundle under dir (the program copied, every asset folder
// linked) without the given asset files, e.g. "gfx/coursors/kursorMain.png"; returns the
// copied program's path.
std::string BundleWithout(const std::string& dir, const std::vector<std::string>& missingAssets);
