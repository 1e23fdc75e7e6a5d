// The user data folder through the real program when it holds odd entries or a save fails:
// FIFOs and links to devices among the gardens, a save that cannot be written, a save cut
// short by a crash, a notice box when the game is ended, and More Games without a URL opener.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "support/paths.h"
#include "support/pictures.h"
#include "support/run_program.h"
#include "support/screen_places.h"
#include "support/script.h"
#include "support/temp_dir.h"
#include "support/x_server.h"

namespace fs = std::filesystem;

namespace {

using namespace screen_places;

constexpr Rgba kRed{250, 0, 0, 255};

// A scenario whose save may fail (and so keep the editor, where the script then waits in vain
// for the start screen) ends at this guard, long before the harness's own.
constexpr int kFailedSaveGuard = 30;

// The save question answered yes and the name box finished with Return after the typed text.
Script& SaveAs(Script& s, const std::string& typed) {
  ClickAt(s, kBackToMenu).Await(kSaveQuestion);
  ClickAt(s, kSaveYes).Wait(2);
  if (!typed.empty()) s.Type(typed);
  return s.Key(13);
}

Script& OpenFirstGarden(Script& s) {
  ClickAt(s, kMyGardens).Await(kBrowser).Wait(12);
  ClickAt(s, Thumb(0));
  return ClickAt(s, kLoad).Await(kEditor).Wait(3);
}

Script& Exit(Script& s) { return ClickAt(s.Await(kStartScreen), kExit); }

class DataFolderTest : public PlayerTest {
 protected:
  // save<n>.sav titled Roses on the park with one flower, and its red thumbnail.
  void WriteRoses(int n) {
    const std::string base = UserData("save" + std::to_string(n));
    WriteAll(base + ".sav", "Roses\r\ngfx/backgrounds/park\r\n0\r\n21?500?450\r\n");
    WriteSolidPng(base + ".png", 256, 192, kRed);
  }

  // The regular files of the data folder with their bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(UserData())) {
      if (entry.is_regular_file() && !entry.is_symlink()) {
        files[entry.path().filename().string()] = ReadAll(entry.path().string());
      }
    }
    return files;
  }
};

void ExpectExited(const ProgramResult& r) {
  EXPECT_FALSE(r.timedOut) << r.err;
  EXPECT_EQ(r.exitStatus, 0) << r.err;
}

TEST_F(DataFolderTest, FifosAndDeviceLinksAreNeverOpenedAndHoldTheirNumbers) {
  ASSERT_EQ(mkfifo(UserData("save1.sav").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", UserData("save2.sav"));
  ASSERT_EQ(mkfifo(UserData("save2.png").c_str(), 0644), 0);
  WriteRoses(3);
  fs::create_directory(UserData("save4.sav"));  // a folder is no garden either
  Script s;
  ClickAt(s, kMyGardens).Await(kBrowser).Wait(12).Capture("grid.png");
  ClickAt(s, Thumb(0));
  ClickAt(s, kView).Await(kPreview).Wait(2);
  s.Key(39).Wait(2).Key(37).Wait(2).Capture("preview.png").Key(27).Wait(5);
  ClickAt(s, kCancel);
  ClickAt(s.Await(kStartScreen), kNewGarden).Await(kChooser).Key(13).Await(kEditor).Wait(3);
  PlantFlower(s, 600, 500);
  SaveAs(s, "Tulips");
  Exit(s);
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_TRUE(r.log.empty()) << r.log.front();

  // Only the one garden is listed: its thumbnail first, and no frame at the second place.
  const Pixmap grid = CapturedFrame(r, "grid.png");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(SameColour(PixelAt(grid, Thumb(0).x, Thumb(0).y), kRed));
  const auto frameAt = [&grid](int place) { return PixelAt(grid, Thumb(place).x - 134, Thumb(place).y); };
  EXPECT_FALSE(SameColour(frameAt(1), frameAt(0)));
  // Stepping round the one garden shows it again: the park's grass under the flower.
  const Pixmap preview = CapturedFrame(r, "preview.png");
  const Pixmap park = LoadPixmap(BundleDir() + "/gfx/backgrounds/park/1.jpg");
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(park, nullptr);
  EXPECT_TRUE(SameColour(PixelAt(preview, 100, 700), PixelAt(park, 100, 700)));

  // The new garden took the first name that nothing held; the odd entries are as they were.
  EXPECT_EQ(ReadAll(UserData("save5.sav")), "Tulips\r\ngfx/backgrounds/wiocha\r\n0\r\n21?600?500\r\n");
  EXPECT_NE(LoadPixmap(UserData("save5.png")), nullptr);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(UserData("save1.sav"))));
  EXPECT_EQ(fs::read_symlink(UserData("save2.sav")), "/dev/zero");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(UserData("save2.png"))));
  EXPECT_TRUE(fs::is_directory(UserData("save4.sav")));
}

// Root may write into a read-only folder, so the save is made to fail by a fault planned for
// its thumbnail's rename.
TEST_F(DataFolderTest, ASaveThatCannotBeWrittenKeepsTheEditorAndItsGarden) {
  WriteRoses(1);
  const auto before = Files();
  Script s;
  OpenFirstGarden(s);
  PlantFlower(s, 600, 500);
  SaveAs(s, "");  // its own title: over its own files, which fails
  s.Await(kEditor).Wait(3);
  PlantFlower(s, 300, 500);
  SaveAs(s, "X");  // a new title: a new garden, which can be written
  Exit(s);
  const auto r = Run(s, {{"PELWYN_FILE_FAULT", "rename:2:EIO"}}, kFailedSaveGuard);
  ExpectExited(r);

  const std::string unwritten = "Nie mozna zapisac " + UserData("save1.png");
  EXPECT_EQ(r.log, std::vector<std::string>{"notice: " + unwritten});
  EXPECT_NE(r.err.find(unwritten), std::string::npos) << r.err;
  auto after = Files();
  EXPECT_EQ(after["save2.sav"],
            "RosesX\r\ngfx/backgrounds/park\r\n0\r\n21?500?450\r\n21?600?500\r\n21?300?500\r\n");
  EXPECT_NE(LoadPixmap(UserData("save2.png")), nullptr);
  after.erase("save2.sav");
  after.erase("save2.png");
  after.erase("options.ini");
  auto old = before;
  old.erase("options.ini");
  EXPECT_EQ(after, old) << "the opened garden's files as they were, and no temporary file left";
}

// Killed before its commit, a save leaves the old pair; killed after it (here with the new
// thumbnail in place and the garden file not yet), it is completed at the next listing. Either
// way the next listing leaves no file of the save behind, and nothing else is touched.
TEST_F(DataFolderTest, ASaveCutShortIsUndoneOrCompletedAtTheNextListing) {
  WriteRoses(1);
  const auto before = Files();
  const std::vector<std::string> others = {"save01.sav.tmp", "notes.sav.tmp", "save1.txt.tmp",
                                           "options.ini.tmp"};
  for (const auto& name : others) WriteAll(UserData(name), "keep");
  WriteAll(UserData("save12.png.4-1.tmp"), "an older leftover");
  const std::string newGarden = "Roses\r\ngfx/backgrounds/park\r\n0\r\n21?500?450\r\n21?600?500\r\n";
  const struct {
    const char* kill;  // the call the program is killed before
    bool committed;
  } cases[] = {{"rename:1:kill", false}, {"rename:3:kill", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kill);
    Script crash;
    OpenFirstGarden(crash);
    PlantFlower(crash, 600, 500);
    SaveAs(crash, "");
    const auto killed = Run(crash, {{"PELWYN_FILE_FAULT", c.kill}});
    EXPECT_FALSE(killed.timedOut);
    EXPECT_EQ(killed.signal, SIGKILL) << "killed in the middle of the save";
    auto files = Files();
    EXPECT_EQ(files["save1.sav"], before.at("save1.sav"));
    EXPECT_EQ(files["save1.png"] != before.at("save1.png"), c.committed);

    Script browse;
    ClickAt(browse, kMyGardens).Await(kBrowser).Wait(3);
    ClickAt(browse, kCancel);
    Exit(browse);
    ExpectExited(Run(browse));
    files = Files();
    for (const auto& name : others) EXPECT_EQ(files[name], "keep") << name;
    for (const auto& name : others) files.erase(name);
    files.erase("options.ini");
    ASSERT_EQ(files.size(), 2u) << "the pair and nothing else";
    EXPECT_EQ(files["save1.sav"], c.committed ? newGarden : before.at("save1.sav"));
    EXPECT_EQ(files["save1.png"] != before.at("save1.png"), c.committed);
    WriteRoses(1);
  }
}

// Two copies of the game on one home folder save new gardens at the same moment, each holding
// its save a while: each garden gets a number of its own, with its thumbnail.
TEST_F(DataFolderTest, TwoCopiesSavingAtOnceKeepBothGardens) {
  const auto save = [](int x, const std::string& title) {
    Script s;
    ClickAt(s, kNewGarden).Await(kChooser).Key(13).Await(kEditor).Wait(3);
    PlantFlower(s, x, 500);
    SaveAs(s, title);
    Exit(s);
    return s;
  };
  const Environment slow = {{"PELWYN_FILE_FAULT", "rename:1:pause3000"}};
  TempDir otherWork;
  ProgramResult first, second;
  std::thread other([&] {
    ProgramRun run;
    run.home = home.path();
    run.script = save(300, "Lilies").Lines();
    run.environment = slow;
    run.timeoutSeconds = kFailedSaveGuard;
    second = RunProgram(run, otherWork.path());
  });
  first = Run(save(600, "Roses"), slow, kFailedSaveGuard);
  other.join();
  ExpectExited(first);
  ExpectExited(second);
  EXPECT_TRUE(first.log.empty() && second.log.empty());
  auto files = Files();
  files.erase("options.ini");
  std::set<std::string> titles;
  for (int n : {1, 2}) {
    const std::string garden = files["save" + std::to_string(n) + ".sav"];
    titles.insert(garden.substr(0, garden.find('\r')));
    EXPECT_NE(LoadPixmap(UserData("save" + std::to_string(n) + ".png")), nullptr) << n;
  }
  EXPECT_EQ(titles, (std::set<std::string>{"Lilies", "Roses"}));
  EXPECT_EQ(files.size(), 4u) << "the two pairs and nothing else";
}

TEST_F(DataFolderTest, MoreGamesWithoutAUrlOpenerSaysSoAndEnds) {
  TempDir noPrograms;
  Script s;
  s.Key(40).Key(40).Key(40).Key(40).Key(13);
  const auto r = Run(s, {{"PELWYN_TEST_LOG", std::nullopt}, {"PATH", noPrograms.path()}});
  ExpectExited(r);
  EXPECT_NE(r.err.find("no web browser could be started for http"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("/?id=pelwyn_mac&os=mac"), std::string::npos) << r.err;
}

// The process ids whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    pid_t ppid = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent) {
      children.push_back(std::stoi(name));
    }
  }
  return children;
}

// A process that has not ended (a zombie has).
bool Running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

template <typename Condition>
bool WaitFor(Condition condition, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// A notice box is a window of its own, shown by a child process: it needs an X server.
TEST_F(DataFolderTest, ANoticeBoxEndsWithTheGame) {
  ASSERT_EQ(std::system("command -v Xvfb >/dev/null 2>&1"), 0) << "needs Xvfb (scripts/install-packages)";
  const XServer xserver(1024, 768);
  ASSERT_FALSE(xserver.display().empty()) << "Xvfb did not start";
  const std::string& display = xserver.display();

  // Orphans come to this process, so the box is found and reaped whatever becomes of it.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  // A garden whose grass variant is out of range: opening it shows a notice.
  WriteAll(UserData("save1.sav"), "Odd\r\ngfx/backgrounds/park\r\n7\r\n");
  Script s;
  OpenFirstGarden(s);
  ProgramResult result;
  std::thread game([&] {
    result =
        Run(s, {{"PELWYN_TEST_LOG", std::nullopt}, {"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}}, 60);
  });
  const std::string gameErrors = work / "stderr.txt";
  pid_t program = 0, box = 0;
  bool failed = false;
  // The box is a child of the program that stays up; a helper the program starts and that ends
  // at once (a bus launcher it looks for, say) is passed over. A box that could not be shown
  // is said on the game's standard error: no need to wait longer.
  WaitFor(
      [&] {
        failed = ReadAll(gameErrors).find("no notice box could be shown") != std::string::npos;
        for (pid_t child : ChildrenOf(getpid())) {
          if (child == xserver.pid()) continue;
          program = child;
          for (pid_t grandchild : ChildrenOf(child)) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (Running(grandchild)) box = grandchild;
          }
        }
        return failed || box != 0;
      },
      120);
  EXPECT_NE(box, 0) << "no notice box was shown; the game's standard error:\n" << ReadAll(gameErrors);
  if (program != 0) kill(program, SIGTERM);
  game.join();
  EXPECT_FALSE(result.timedOut) << "the game outlived its signal";
  EXPECT_EQ(result.signal, SIGTERM) << result.err;
  if (box != 0) {
    const bool ended = WaitFor([box] { return waitpid(box, nullptr, WNOHANG) == box; }, 10);
    EXPECT_TRUE(ended) << "the notice box outlived the game";
    if (!ended) {
      kill(box, SIGKILL);
      waitpid(box, nullptr, 0);
    }
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
