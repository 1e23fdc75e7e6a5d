// The real program, headless, on the virtual clock, driven by scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "support/paths.h"
#include "support/pictures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

class ProgramTest : public ::testing::Test {
 protected:
  TempDir home;
  TempDir work;

  std::string UserData() const { return home / "Library/Preferences/tolmera/pelwyn/data"; }

  void WriteOptionsFile(int full) {
    WriteAll(UserData() + "/options.ini",
             "fullScreen=" + std::to_string(full) +
                 "\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\n"
                 "helpShow=1\r\n");
  }

  ProgramResult Run(const std::vector<std::string>& script, const std::string& modes = "",
                    const std::string& program = "") {
    ProgramRun run;
    run.home = home.path();
    run.script = script;
    run.modes = modes;
    run.program = program;
    return RunProgram(run, work.path());
  }
};

std::string Line(int frame, const std::string& command) { return std::to_string(frame) + " " + command; }

// The lines on the start screen, after the lines that reach it.
std::vector<std::string> OnStartScreen(const std::vector<std::string>& lines) {
  auto script = ToStartScreen();
  script.insert(script.end(), lines.begin(), lines.end());
  return script;
}

// The keys on the start screen, one every other frame.
std::vector<std::string> Keys(const std::vector<int>& keys) {
  std::vector<std::string> lines;
  for (size_t i = 0; i < keys.size(); ++i)
    lines.push_back(Line(1 + 2 * int(i), "key " + std::to_string(keys[i])));
  return OnStartScreen(lines);
}

// The program ended by itself, with the status.
void ExpectExit(const ProgramResult& result, int status) {
  EXPECT_FALSE(result.timedOut) << "the program did not end";
  EXPECT_EQ(result.exitStatus, status) << result.err;
}

std::vector<std::string> Files(const fs::path& root) {
  std::vector<std::string> files;
  if (!fs::exists(root)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    files.push_back(fs::relative(entry.path(), root).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST_F(ProgramTest, FirstStartMakesTheUserDataFolderOnceFromTheBundle) {
  // A bundle of our own whose data folder holds a file and a sub-folder.
  const std::string program = BundleWithout(work / "bundle", {"data"});
  const fs::path data = fs::path(program).parent_path() / "data";
  WriteAll((data / "welcome.txt").string(), "hello\r\n");
  WriteAll((data / "examples/save1.sav").string(), "My garden\r\n");

  const auto first = Run(OnStartScreen({Line(1, "close")}), "", program);
  ExpectExit(first, 0);
  EXPECT_EQ(first.out, "Directory Created\n");
  ASSERT_TRUE(fs::is_directory(UserData()));
  EXPECT_EQ(Files(UserData()), Files(data));
  EXPECT_EQ(ReadAll(UserData() + "/examples/save1.sav"), "My garden\r\n");

  const auto second = Run(OnStartScreen({Line(1, "close")}), "", program);
  ExpectExit(second, 0);
  EXPECT_EQ(second.out, "");
}

TEST_F(ProgramTest, UpThenReturnExits) { ExpectExit(Run(Keys({38, 13})), 0); }

TEST_F(ProgramTest, MoreGamesOpensTheMakersPageAndExits) {
  const auto result = Run(Keys({40, 40, 40, 40, 13}));
  ExpectExit(result, 0);
  ASSERT_EQ(result.log.size(), 1u);
  const std::string& line = result.log[0];
  EXPECT_EQ(line.rfind("openurl: http", 0), 0u) << line;
  const std::string query = "/?id=pelwyn_mac&os=mac";
  EXPECT_TRUE(line.size() > query.size() &&
              line.compare(line.size() - query.size(), query.size(), query) == 0)
      << line;
}

TEST_F(ProgramTest, CloseRequestOnTheStartScreenEndsTheProgram) {
  ExpectExit(Run(OnStartScreen({Line(5, "close")})), 0);
}

TEST_F(ProgramTest, CloseRequestDuringLoadingWaitsForTheFirstStartScreenFrame) {
  auto script = OnStartScreen({Line(0, "capture $WORK/first.png"), Line(1, "capture $WORK/second.png")});
  script.insert(script.begin(), Line(3, "close"));  // a loading step
  const auto result = Run(script);
  ExpectExit(result, 0);
  EXPECT_NE(CapturedFrame(result, "first.png"), nullptr);
  EXPECT_EQ(CapturedFrame(result, "second.png"), nullptr);
}

TEST_F(ProgramTest, StartScreenShowsSkySceneryAndPanel) {
  const auto result = Run(OnStartScreen({Line(15, "capture $WORK/start.png"), Line(16, "close")}));
  ExpectExit(result, 0);
  const Pixmap frame = CapturedFrame(result, "start.png");
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->width, 1024);
  ASSERT_EQ(frame->height, 768);
  // The loading screen's clear colour must not show anywhere on the finished screen.
  const int points[][2] = {{20, 20}, {900, 100}, {512, 130}, {500, 245}, {500, 654}, {100, 700}, {980, 600}};
  for (const auto& p : points) {
    const Rgba pixel = PixelAt(frame, p[0], p[1]);
    EXPECT_FALSE(pixel.r == 180 && pixel.g == 200 && pixel.b == 220) << p[0] << "," << p[1];
  }
}

// Outside the tests, which ask for the offscreen driver by name, a display that cannot be
// shown must not leave the program running unseen.
TEST_F(ProgramTest, WithoutADisplayTheProgramAndItsSetUpScriptEndAtOnceSayingSo) {
  const struct {
    const char* label;
    std::string program;
    std::optional<std::string> display;
    int status;
    const char* message;
  } cases[] = {
      {"no display", "", std::nullopt, 255, "Unable to set display mode: there is no display"},
      {"a display with no server", "", ":4711", 255, "Unable to set display mode: the display \":4711\""},
      {"set-up script", ScriptPath("setup-and-run"), std::nullopt, 1, "No display found"},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.home = home.path();
    run.script = ToStartScreen();
    run.program = c.program;
    run.environment = {
        {"SDL_VIDEODRIVER", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"DISPLAY", c.display}};
    const auto result = RunProgram(run, work.path());
    ExpectExit(result, c.status);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.label << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.label;
  }
}

TEST_F(ProgramTest, WithFullScreenOffTheProgramRunsInAWindowAndOtherwiseFullScreen) {
  // Without the pointer picture the notice shows the difference: a window shows it and
  // goes on, full screen cannot show it and stops.
  const std::string program = BundleWithout(work / "bundle", {"gfx/coursors/kursorMain.png"});
  WriteOptionsFile(0);
  const auto windowed = Run(OnStartScreen({Line(1, "close")}), "800x600x32", program);
  ExpectExit(windowed, 0);
  EXPECT_EQ(windowed.log, std::vector<std::string>{"notice: Nie mozna zaladowac kursora"});

  for (const int full : {1, 2}) {
    WriteOptionsFile(full);
    const auto result = Run(ToStartScreen(), "800x600x32", program);
    ExpectExit(result, 255);
    EXPECT_NE(result.err.find("GUI unavailable in fullscreen mode"), std::string::npos)
        << full << ": " << result.err;
  }
}

// The main loop forgets the keys of the screen that returned: the credits read the Return that
// ends them as a typed character only, and its press does not pick the button under the
// pointer on the next start screen.
TEST_F(ProgramTest, KeysPendingWhenAScreenReturnsDoNotCountOnTheNextStartScreen) {
  const auto result = Run(OnStartScreen({Line(1, "move 500 576"), Line(3, "down 1"), Line(4, "up 1"),
                                         Line(4, "move 500 501"), Line(20, "key 13"), Line(60, "close")}));
  ExpectExit(result, 0);
  EXPECT_EQ(result.log, std::vector<std::string>{}) << "the more-games button was not picked";
}

}  // namespace
