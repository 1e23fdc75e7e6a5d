/*
 * Runs the game as a child process for scenario tests. The parent writes the script with $WORK
 * expanded and forks; the child sets its environment, redirects output into the work folder and
 * execs the program. The parent polls for exit against a wall-clock limit and kills the child once
 * it passes. It then reads standard output, standard error and the test log back from their files.
 * BundleWithout builds a mirror of the bundle that leaves out listed assets, links everything else
 * and copies the program.
 */
#include "support/run_program.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/paths.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Searching resumes after the inserted text, so a replacement that contains `from` is not
  // expanded again; e.g. "$WORK/$WORK" with "/w" gives "/w//w".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops each newline, and a trailing newline adds no empty last line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

constexpr int kDefaultTimeoutSeconds = 300;

// The run's wall-clock limit, stretched by PELWYN_TEST_TIME_SCALE.
std::chrono::milliseconds TimeLimit(const ProgramRun& run) {
  const char* scaleText = std::getenv("PELWYN_TEST_TIME_SCALE");
  // Unset gives 1; atof gives 0 for unparsable text, which like any non-positive scale falls back
  // to 1. E.g. scale 2 with the 300 s default gives 600000 ms.
  const double scale = scaleText ? std::atof(scaleText) : 1;
  const int seconds = run.timeoutSeconds > 0 ? run.timeoutSeconds : kDefaultTimeoutSeconds;
  return std::chrono::milliseconds(static_cast<long long>(seconds * 1000 * (scale > 0 ? scale : 1)));
}

// Runs in the child between fork and exec.
[[noreturn]] void StartChild(const ProgramRun& run, const std::string& workDir, const std::string& program) {
  // The program goes with the test: a test that ctest kills for its time leaves nothing running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // These overwrite inherited values; the SDL drivers below pass 0, so a driver already in the
  // environment is kept.
  setenv("HOME", run.home.c_str(), 1);
  setenv("PELWYN_VIRTUAL_CLOCK", "1", 1);
  setenv("PELWYN_SCRIPT", (workDir + "/script.txt").c_str(), 1);
  setenv("PELWYN_TEST_LOG", (workDir + "/test.log").c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // An empty modes string removes any inherited PELWYN_MODES rather than passing an empty value.
  if (run.modes.empty()) {
    unsetenv("PELWYN_MODES");
  } else {
    setenv("PELWYN_MODES", run.modes.c_str(), 1);
  }
  // Applied last, so run.environment overrides every variable set above, the SDL drivers included.
  for (const auto& [name, value] : run.environment) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // Exit code 126 marks a failed redirection and 127 a failed exec; _exit skips atexit handlers
  // and the stdio buffers inherited through fork.
  if (!std::freopen((workDir + "/stdout.txt").c_str(), "w", stdout) ||
      !std::freopen((workDir + "/stderr.txt").c_str(), "w", stderr)) {
    _exit(126);
  }
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

ProgramResult RunProgram(const ProgramRun& run, const std::string& workDir) {
  if (run.home.empty()) throw std::invalid_argument("RunProgram needs a HOME");
  std::string script;
  for (const auto& line : run.script) script += Replace(line, "$WORK", workDir) + "\n";
  WriteAll(workDir + "/script.txt", script);
  const std::string program = run.program.empty() ? ProgramPath() : run.program;

  // Pending stdio output is flushed before fork, so the child does not write it a second time.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) StartChild(run, workDir, program);

  ProgramResult result;
  result.workDir = workDir;
  const auto deadline = std::chrono::steady_clock::now() + TimeLimit(run);
  int status = 0;
  // WNOHANG returns 0 while the child still runs; the child's pid or -1 ends the loop.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child, so status records SIGKILL.
      waitpid(pid, &status, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A timed-out run keeps exitStatus -1; signal is taken from status in either case.
  if (!result.timedOut && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = ReadAll(workDir + "/stdout.txt");
  result.err = ReadAll(workDir + "/stderr.txt");
  // Missing files read as empty, giving empty strings and no log lines.
  result.log = Lines(ReadAll(workDir + "/test.log"));
  return result;
}

std::vector<std::string> ToStartScreen() {
  // Frame 1 is the first loading step; only the start screen itself draws its title.
  return {"1 key 32", "0 await gfx/startscreen/pelwynTheVerdalon.png"};
}

Pixmap CapturedFrame(const ProgramResult& result, const std::string& name) {
  return LoadPixmap(result.workDir + "/" + name);
}

namespace {

// Copies `from` into `to`, linking whatever holds none of the missing assets.
void Mirror(const fs::path& from, const fs::path& to, const fs::path& relative,
            const std::vector<std::string>& missing) {
  // Each level of the mirror is a real folder, so entries can be left out of it.
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path rel = relative / entry.path().filename();
    const fs::path target = to / entry.path().filename();
    bool holdsMissing = false;
    bool isMissing = false;
    for (const auto& asset : missing) {
      // An asset equal to rel drops the entry; an asset starting with rel + "/" marks a folder to
      // enter rather than link. With missing "gfx/a.png", "gfx" holds it, "gfx/a.png" is it, and
      // "gfxb" matches neither because of the slash.
      const std::string rs = rel.string();
      isMissing = isMissing || asset == rs;
      holdsMissing = holdsMissing || asset.rfind(rs + "/", 0) == 0;
    }
    if (isMissing) continue;
    if (holdsMissing) {
      Mirror(entry.path(), target, rel, missing);
    } else if (fs::equivalent(entry.path(), ProgramPath())) {
      fs::copy_file(entry.path(), target);
      fs::permissions(target, fs::perms::owner_all, fs::perm_options::add);
    } else {
      fs::create_symlink(entry.path(), target);
    }
  }
}

}  // namespace

std::string BundleWithout(const std::string& dir, const std::vector<std::string>& missingAssets) {
  // The mirror's root is dir/pelwyn.app/contents; the program keeps its file name there.
  const fs::path contents = fs::path(dir) / "pelwyn.app" / "contents";
  Mirror(BundleDir(), contents, "", missingAssets);
  return (contents / fs::path(ProgramPath()).filename()).string();
}
