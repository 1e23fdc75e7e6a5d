// The garden file and its thumbnail: exact bytes, numbering, round trips, damaged files and
// saves that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <map>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/palette.h"
#include "garden_fixture.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "saves/saves_manager.h"
#include "shell/utils.h"
#include "support/pictures.h"

namespace {

using namespace std::string_literals;

class GardenFileTest : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    CreateDir(UserDataDir(), true);
  }

  std::string Data(const std::string& name) const { return UserDataDir() + "/" + name; }

  // The objects as the garden file stores them: id, centre x, centre y.
  std::vector<std::array<long long, 3>> Stored() const {
    std::vector<std::array<long long, 3>> stored;
    for (const auto& o : g->objects) stored.push_back({o->brush->id, o->CentreX(), o->CentreY()});
    return stored;
  }
};

TEST_F(GardenFileTest, ANewGardenIsWrittenLineByLineWithItsThumbnail) {
  bgManager->LoadBackground("gfx/backgrounds/park");
  Place(kFlowerId, 512, 400);
  EXPECT_EQ(g->SaveObjects("Roses", ""), 0);
  EXPECT_EQ(ReadAll(Data("save1.sav")), "Roses\r\ngfx/backgrounds/park\r\n0\r\n21?512?400\r\n");
  const Pixmap thumbnail = LoadPixmap(Data("save1.png"));
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->width, 256);
  EXPECT_EQ(thumbnail->height, 192);
  EXPECT_EQ(PixelAt(thumbnail, 0, 0).a, 255);
  // Saving changes nothing of the garden.
  EXPECT_EQ(g->objects.size(), 1u);
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(GardenFileTest, ANewGardenTakesTheLowestNumberWhereNeitherNameIsTaken) {
  WriteAll(Data("save1.sav"), "A\r\n");
  WriteAll(Data("save3.sav"), "C\r\n");
  g->SaveObjects("B", "");
  EXPECT_EQ(ReadAll(Data("save2.sav")).substr(0, 3), "B\r\n");
  EXPECT_EQ(ReadAll(Data("save3.sav")), "C\r\n");

  // Anything on either name holds the number: a stray thumbnail, a folder, a FIFO, a link.
  TempDir other;
  ScopedEnv otherHome{"HOME", other.path()};
  CreateDir(UserDataDir(), true);
  WriteAll(Data("save1.png"), "not a picture");
  CreateDir(Data("save2.png"));
  ASSERT_EQ(mkfifo(Data("save3.png").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", Data("save4.png"));
  std::filesystem::create_symlink("missing", Data("save5.sav"));
  g->SaveObjects("D", "");
  EXPECT_EQ(ReadAll(Data("save6.sav")).substr(0, 3), "D\r\n");
  EXPECT_NE(LoadPixmap(Data("save6.png")), nullptr);
  EXPECT_EQ(ReadAll(Data("save1.png")), "not a picture");
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(GardenFileTest, ResavingUnderABaseReplacesExactlyItsTwoFiles) {
  WriteAll(Data("save1.sav"), "A\r\n");
  WriteAll(Data("save2.sav"), "Old\r\n");
  WriteAll(Data("save2.png"), "old thumbnail");
  g->SaveObjects("Old", "data/save2");
  EXPECT_EQ(ReadAll(Data("save1.sav")), "A\r\n");
  EXPECT_EQ(ReadAll(Data("save2.sav")).substr(0, 5), "Old\r\n");
  EXPECT_NE(LoadPixmap(Data("save2.png")), nullptr);
  EXPECT_EQ(FileType(Data("save3.sav")), FILETYPE_NONE);
}

TEST_F(GardenFileTest, AGardenReadBackIsTheSameGardenAndPlaysNothing) {
  bgManager->LoadBackground("gfx/backgrounds/plaza");
  bgManager->SetGrass(2, 0);
  Place(kGroundId, 300, 400);
  Place(kTreeId, 301, 400);  // same bottom edge: kept behind the ground piece
  Place(kGnomeId, 700, 300);
  Place(kFountainId, -40, 5000);  // off the canvas is fine
  const auto saved = Stored();
  std::vector<std::pair<int, int>> corners;
  for (const auto& o : g->objects) corners.emplace_back(o->x, o->y);
  g->SaveObjects("Mine", "");

  bgManager->LoadBackground("gfx/backgrounds/wiocha");
  g->RemoveObjects(1);
  palette->selectBrush(kTreeId);
  testing_hooks::TakeAudioLog();
  g->LoadObjects(Data("save1.sav"));

  EXPECT_EQ(Stored(), saved);
  std::vector<std::pair<int, int>> read;
  for (const auto& o : g->objects) read.emplace_back(o->x, o->y);
  EXPECT_EQ(read, corners);
  EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/plaza");
  EXPECT_EQ(bgManager->grass, 2);
  EXPECT_EQ(palette->current, nullptr);
  EXPECT_EQ(savesMgr->loadedPath, Data("save1.sav"));
  EXPECT_EQ(savesMgr->loadedTitle, "Mine");
  EXPECT_TRUE(PlayedEffects().empty());
  // Effects are on again afterwards.
  Place(kTreeId, 500, 500);
  EXPECT_EQ(PlayedEffects().size(), 1u);
}

TEST_F(GardenFileTest, OddLinesAreReadAsTheNumberConversionReadsThem) {
  bgManager->LoadBackground("gfx/backgrounds/wiocha");
  const std::string file = Data("odd.sav");
  WriteAll(file, std::string("T\r\ngfx/backgrounds/Park\r\n1\r\n") +
                     "21?512?400?9\r\n"  // a third "?" and what follows are ignored
                     "21\r\n"            // no "?": centred at (0, 0)
                     "21?30\n"           // one "?": y is 0; a bare line feed ends a line too
                     "0?5?5\r\n-3?5?5\r\n77?1?1\r\nx?1?1\r\n\r\n"          // no such brush: skipped
                     " +8?99999999999999999999?-99999999999999999999\r\n"  // clamped to the Int range
                     "1?7?8\0?9?9\r\n"s +                                  // a zero byte ends the line
                     "5?600?400");                                         // the last line needs no line end
  g->LoadObjects(file);
  EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/wiocha");  // names compare exactly
  EXPECT_EQ(bgManager->grass, 1);
  std::vector<std::array<long long, 3>> expected = {
      {kTreeId, INT_MAX, INT_MIN}, {21, 0, 0}, {21, 30, 0}, {kGnomeId, 7, 8}, {21, 512, 400},
      {kFountainId, 600, 400}};
  std::vector<std::array<long long, 3>> stored = Stored();
  // The clamped tree's corner saturates, so its stored centre is the clamp less the half.
  ASSERT_EQ(stored.size(), expected.size());
  EXPECT_EQ(g->objects.begin()->get()->y, INT_MIN);
  EXPECT_EQ(std::vector(stored.begin() + 1, stored.end()), std::vector(expected.begin() + 1, expected.end()));
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(GardenFileTest, MissingOrShortFilesKeepTheSceneAndShowVariantZero) {
  bgManager->LoadBackground("gfx/backgrounds/plaza");
  bgManager->SetGrass(2, 0);
  Place(kTreeId, 500, 500);
  const struct {
    const char* name;
    const char* content;  // nullptr: no file
    const char* title;
  } cases[] = {{"none.sav", nullptr, ""}, {"short.sav", "Only\r\n", "Only"}};
  for (const auto& c : cases) {
    if (c.content) WriteAll(Data(c.name), c.content);
    g->LoadObjects(Data(c.name));
    EXPECT_EQ(savesMgr->loadedPath, Data(c.name));
    EXPECT_EQ(savesMgr->loadedTitle, c.title);
    EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/plaza");
    EXPECT_EQ(bgManager->grass, 0);
    EXPECT_TRUE(g->objects.empty());
  }
  // The variant shown is loaded again all the same.
  bgManager->SetGrass(2, 0);
  const Image shown = bgManager->image;
  WriteAll(Data("same.sav"), "S\r\nno such scene\r\n2\r\n");
  g->LoadObjects(Data("same.sav"));
  EXPECT_EQ(bgManager->grass, 2);
  EXPECT_NE(bgManager->image, shown);

  WriteAll(Data("grass.sav"), "G\r\ngfx/backgrounds/park\r\n7\r\n");
  g->LoadObjects(Data("grass.sav"));
  EXPECT_EQ(testing_hooks::TakeNotices(), std::vector<std::string>{"Trawsko musi miec numery od 0 do 2"});
  EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/park");

  // Over a full-screen display a notice would end the program: standard error tells instead.
  EndGraphics();
  Graphics(1024, 768, 32, 60, 0);
  ASSERT_TRUE(IsFullScreen());
  ::testing::internal::CaptureStderr();
  g->LoadObjects(Data("grass.sav"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Trawsko musi miec numery od 0 do 2\n");
  EXPECT_EQ(bgManager->grass, 0);
}

// A failed call of the save, wherever it comes: the notice names the file, and the folder
// holds the old pair or (once the listing has tidied up) the new one, nothing else.
TEST_F(GardenFileTest, AFailedCallAnywhereInASaveIsReportedAndNeverMixesThePair) {
  const std::map<std::string, std::string> oldPair = {{"save1.sav", "Old\r\n"},
                                                      {"save1.png", "old thumbnail"}};
  const auto writeOld = [&] {
    for (const auto& [name, bytes] : oldPair) WriteAll(Data(name), bytes);
  };
  const auto files = [this] {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(UserDataDir())) {
      found[entry.path().filename().string()] = ReadAll(entry.path().string());
    }
    return found;
  };
  writeOld();
  testing_hooks::LogFileCalls(true);
  ASSERT_EQ(g->SaveObjects("New", "data/save1"), 0);
  const auto newPair = files();
  ASSERT_NE(newPair, oldPair);
  std::vector<std::string> calls = testing_hooks::TakeFileCalls();
  testing_hooks::LogFileCalls(false);
  std::map<std::string, int> counts;
  bool replaced = false;  // the thumbnail has replaced its file: the new pair must follow
  for (const auto& call : calls) {
    const std::string kind = call.substr(0, call.find(' '));
    const std::string fault = kind + ":" + std::to_string(++counts[kind]) + ":EIO";
    SCOPED_TRACE(fault + " " + call);
    writeOld();
    testing_hooks::PlanFileFault(fault);
    ::testing::internal::CaptureStderr();
    const int result = g->SaveObjects("New", "data/save1");
    ::testing::internal::GetCapturedStderr();
    testing_hooks::PlanFileFault("");
    const auto notices = testing_hooks::TakeNotices();
    if (!replaced) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(files(), oldPair);
      ASSERT_EQ(notices.size(), 1u);
      // The file whose call failed: a temporary file stands for the file it was to become.
      const std::string path = call.substr(call.rfind(' ') + 1);
      const std::string named = path.substr(
          0, path.find(".tmp") == std::string::npos ? path.size() : path.rfind('.', path.size() - 5));
      EXPECT_EQ(notices[0], "Nie mozna zapisac " + named);
    }
    FinishWrites(UserDataDir());
    EXPECT_EQ(files(), replaced ? newPair : oldPair);
    replaced =
        replaced || call == "rename " + call.substr(7, call.find(' ', 7) - 7) + " " + Data("save1.png");
  }
  EXPECT_TRUE(replaced);

  // Over a full-screen display a notice would end the program: standard error alone tells.
  writeOld();
  EndGraphics();
  Graphics(1024, 768, 32, 60, 0);
  ASSERT_TRUE(IsFullScreen());
  testing_hooks::PlanFileFault("open:1:EACCES");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(g->SaveObjects("New", "data/save1"), -1);
  testing_hooks::PlanFileFault("");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Nie mozna zapisac " + Data("save1.png") + "\n");
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
  EXPECT_EQ(files(), oldPair);
}

// Larger than any garden file the game writes: read as an unreadable file is, at once.
TEST_F(GardenFileTest, AGiantGardenFileReadsAsAnUnreadableOne) {
  bgManager->LoadBackground("gfx/backgrounds/plaza");
  const std::string file = Data("save1.sav");
  WriteAll(file, "Giant\r\ngfx/backgrounds/park\r\n1\r\n21?512?400\r\n");
  std::filesystem::resize_file(file, kGardenFileMaxBytes);
  g->LoadObjects(file);
  EXPECT_EQ(savesMgr->loadedTitle, "Giant");
  EXPECT_EQ(g->objects.size(), 1u);
  std::filesystem::resize_file(file, 1ll << 30);  // sparse: a gigabyte of zero bytes
  g->LoadObjects(file);
  EXPECT_EQ(savesMgr->loadedPath, file);
  EXPECT_EQ(savesMgr->loadedTitle, "");
  EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/park");
  EXPECT_EQ(bgManager->grass, 0);
  EXPECT_TRUE(g->objects.empty());
}

}  // namespace
