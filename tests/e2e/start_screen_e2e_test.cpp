// The real program, headless, on the virtual clock, driven by scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/paths.h"
#include "support/pictures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Flips 1 to 19 are the loading steps; the start screen shows from flip 20 on. Input is
// given a little later, once the main loop has flushed what came before.
constexpr int kStartScreen = 20;
constexpr int kInput = kStartScreen + 2;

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

// The keys, one every other frame from the first input frame on.
std::vector<std::string> Keys(const std::vector<int>& keys) {
  std::vector<std::string> script;
  int frame = kInput;
  for (int key : keys) {
    script.push_back(Line(frame, "key " + std::to_string(key)));
    frame += 2;
  }
  script.push_back(Line(frame + 60, "close"));  // a safety net should a key go amiss
  return script;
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

  const auto first = Run({Line(kInput, "close")}, "", program);
  EXPECT_FALSE(first.timedOut);
  EXPECT_EQ(first.exitStatus, 0) << first.err;
  EXPECT_EQ(first.out, "Directory Created\n");
  ASSERT_TRUE(fs::is_directory(UserData()));
  EXPECT_EQ(Files(UserData()), Files(data));
  EXPECT_EQ(ReadAll(UserData() + "/examples/save1.sav"), "My garden\r\n");

  const auto second = Run({Line(kInput, "close")}, "", program);
  EXPECT_EQ(second.exitStatus, 0) << second.err;
  EXPECT_EQ(second.out, "");
}

TEST_F(ProgramTest, UpThenReturnExits) {
  const auto result = Run(Keys({38, 13}));
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
}

TEST_F(ProgramTest, MoreGamesOpensTheMakersPageAndExits) {
  const auto result = Run(Keys({40, 40, 40, 40, 13}));
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  ASSERT_EQ(result.log.size(), 1u);
  const std::string& line = result.log[0];
  EXPECT_EQ(line.rfind("openurl: http", 0), 0u) << line;
  const std::string query = "/?id=pelwyn_mac&os=mac";
  EXPECT_TRUE(line.size() > query.size() &&
              line.compare(line.size() - query.size(), query.size(), query) == 0)
      << line;
}

TEST_F(ProgramTest, CloseRequestOnTheStartScreenEndsTheProgram) {
  const auto result = Run({Line(kInput + 5, "close")});
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
}

TEST_F(ProgramTest, CloseRequestDuringLoadingWaitsForTheFirstStartScreenFrame) {
  const auto result = Run({Line(3, "close"), Line(kStartScreen, "capture $WORK/first.png"),
                           Line(kStartScreen + 1, "capture $WORK/second.png")});
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_NE(CapturedFrame(result, "first.png"), nullptr);
  EXPECT_EQ(CapturedFrame(result, "second.png"), nullptr);
}

TEST_F(ProgramTest, StartScreenShowsSkySceneryAndPanel) {
  const auto result =
      Run({Line(kStartScreen + 15, "capture $WORK/start.png"), Line(kStartScreen + 16, "close")});
  ASSERT_EQ(result.exitStatus, 0) << result.err;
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

TEST_F(ProgramTest, WithFullScreenOffTheProgramRunsInAWindow) {
  // Without the pointer picture the notice shows the difference: a window shows it and
  // goes on, full screen cannot show it and stops.
  const std::string program = BundleWithout(work / "bundle", {"gfx/coursors/kursorMain.png"});
  WriteOptionsFile(0);
  const auto windowed = Run({Line(kInput, "close")}, "800x600x32", program);
  EXPECT_EQ(windowed.exitStatus, 0) << windowed.err;
  EXPECT_EQ(windowed.log, std::vector<std::string>{"notice: Nie mozna zaladowac kursora"});

  WriteOptionsFile(1);
  const auto full = Run({Line(kInput, "close")}, "800x600x32", program);
  EXPECT_EQ(full.exitStatus, 255);
  EXPECT_NE(full.err.find("GUI unavailable in fullscreen mode"), std::string::npos) << full.err;
}

}  // namespace
