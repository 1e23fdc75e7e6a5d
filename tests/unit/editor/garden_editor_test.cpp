// One editor run on an opened garden, driven by scripted input: the scene's music and
// ambience, leaving through the save question, and what the run leaves behind.
#include "editor/garden_editor.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/help.h"
#include "garden_fixture.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/files.h"
#include "platform/internal/system_switches.h"
#include "platform/testing.h"
#include "saves/save_as_box.h"
#include "saves/saves_manager.h"
#include "shell/options.h"
#include "shell/utils.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"

namespace {

TEST(SceneSoundsTest, TheSceneFolderChoosesMusicAndAmbience) {
  const struct {
    const char* scene;
    const char* music;
    const char* ambience;
  } cases[] = {
      {"gfx/backgrounds/wiocha", "muzyka2", "wioska"}, {"gfx/backgrounds/plaza", "muzyka3", "plaza"},
      {"gfx/backgrounds/market", "muzyka3", "market"}, {"gfx/backgrounds/plac", "muzyka3", "plac"},
      {"gfx/backgrounds/park", "muzyka2", "parki"},    {"gfx/backgrounds/Plaza", "muzyka2", "parki"},
  };
  for (const auto& c : cases) {
    const SceneSounds sounds = SoundsOfScene(c.scene);
    EXPECT_STREQ(sounds.music, c.music) << c.scene;
    EXPECT_STREQ(sounds.ambience, c.ambience) << c.scene;
  }
}

class GardenEditorTest : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    for (const char* music : {"muzyka1", "muzyka2"}) {
      WriteWav(dir / ("sfx/" + std::string(music) + ".wav"));
      soundEngine->AddMusic("sfx/" + std::string(music) + ".wav", music);
    }
    WriteWav(dir / "sfx/wioska/birds.ogg");
    soundEngine->AddSoundPack("sfx/wioska", "wioska");
    paletteMenu = std::make_shared<TMainMenu>();
    gardenMenu = std::make_shared<TMainMenu>();
    WriteAlphaPng(dir / "gfx/buttons/backToMenu.png", 2 * 197, 45, [](int, int) { return 255; });
    gardenMenu->addSubMenu(5, 720, 197, 45, "gfx/buttons/backToMenu.png", 1, 0);
    WriteAlphaPng(dir / "gfx/buttons/no.png", 2 * 79, 66, [](int, int) { return 255; });
    WriteAlphaPng(dir / "gfx/buttons/yes.png", 2 * 91, 66, [](int, int) { return 255; });
    dialogList = std::make_shared<TDialogsList>();
    dialogList->AddDialog("gfx/text/save.png", 1, 1);
    saveAsBox = std::make_shared<TSaveAsBox>();
    help = std::make_shared<THelp>();
    helpShow = 1;
    testing_hooks::TakeNotices();
  }
  void TearDown() override {
    help = nullptr;
    saveAsBox = nullptr;
    dialogList = nullptr;
    gardenMenu = nullptr;
    paletteMenu = nullptr;
    GardenTest::TearDown();
  }

  // Runs the script (frames counted from now) through one editor run.
  void RunEditor(const std::string& file, const std::vector<std::string>& script) {
    std::string text;
    for (const auto& line : script) text += line + "\n";
    platform_internal::LoadScript(dir.Write("script.txt", text));
    StartGarden(file);
  }
};

TEST_F(GardenEditorTest, ARunPlaysTheScenesMusicAndAmbienceAndLeavesOnNo) {
  CreateDir(UserDataDir(), true);
  const std::string file = dir.Write("Library/Preferences/tolmera/pelwyn/data/save4.sav",
                                     "Mine\r\ngfx/backgrounds/wiocha\r\n0\r\n8?500?500\r\n");
  savesMgr->loadedTitle = "Mine";
  // Back to menu after 7 s (420 frames), then no to the save question.
  RunEditor(file,
            {"420 move 100 742", "421 down 1", "425 up 1", "430 move 512 336", "431 down 1", "435 up 1"});
  std::vector<std::string> started;
  for (const auto& call : testing_hooks::TakeAudioLog()) {
    if (call.op == "play") started.push_back(call.path);
  }
  // No placement sound while reading; one ambience clip after more than 5 s; the menu music last.
  EXPECT_EQ(started,
            (std::vector<std::string>{"sfx/muzyka2.wav", "sfx/wioska/birds.ogg", "sfx/muzyka1.wav"}));
  EXPECT_EQ(saveAsBox->name, "Mine");
  EXPECT_TRUE(g->objects.empty());
  EXPECT_EQ(dialogList->active, nullptr);
  EXPECT_EQ(helpShow, 0);
  EXPECT_NE(ReadAll(UserDataDir() + "/options.ini").find("helpShow=0\r\n"), std::string::npos);
  EXPECT_EQ(ReadAll(file), "Mine\r\ngfx/backgrounds/wiocha\r\n0\r\n8?500?500\r\n");
}

// The millisecond clock passes the largest Int after about 24.8 days and goes on from the
// smallest: the interval is still counted across it. Checked while compiling too, where a
// signed subtraction overflowing at the wrap is no constant.
constexpr int kLast = std::numeric_limits<int>::max() - 2000;
constexpr int kWrapped = std::numeric_limits<int>::min();
static_assert(!AmbienceDue(0, 5000) && AmbienceDue(0, 5001));
static_assert(!AmbienceDue(kLast, kWrapped + 2999) && AmbienceDue(kLast, kWrapped + 3000));
static_assert(!AmbienceDue(kWrapped + 3000, kLast));

TEST_F(GardenEditorTest, AmbienceKeepsItsIntervalAcrossTheClocksWrap) {
  CreateDir(UserDataDir(), true);
  const std::string file = dir.Write("Library/Preferences/tolmera/pelwyn/data/save4.sav",
                                     "Mine\r\ngfx/backgrounds/wiocha\r\n0\r\n");
  savesMgr->loadedTitle = "Mine";
  testing_hooks::SetClock(kLast);
  testing_hooks::TakeAudioLog();
  // 11 s, then no to the save question: two clips.
  RunEditor(file,
            {"660 move 100 742", "661 down 1", "665 up 1", "670 move 512 336", "671 down 1", "675 up 1"});
  int clips = 0;
  for (const auto& call : testing_hooks::TakeAudioLog()) clips += call.path == "sfx/wioska/birds.ogg";
  EXPECT_EQ(clips, 2);
}

TEST_F(GardenEditorTest, AnOpenedGardenKeepsItsFilesUnderItsOwnTitleOnly) {
  const struct {
    std::vector<std::string> typed;  // in the name box, preset with the opened title
    std::string save4, save1;        // the first line of each garden file afterwards, "" none
    std::string thumbnail;           // the one written
  } cases[] = {
      {{"key 13"}, "Mine", "", "save4.png"},
      {{"char 8", "key 13"}, "Mine", "Min", "save1.png"},
  };
  for (const auto& c : cases) {
    TempDir home;
    ScopedEnv inHome{"HOME", home.path()};
    CreateDir(UserDataDir(), true);
    const std::string file = UserDataDir() + "/save4.sav";
    WriteAll(file, "Mine\r\ngfx/backgrounds/plaza\r\n0\r\n");
    savesMgr->loadedTitle = "Mine";
    std::vector<std::string> script = {"10 move 100 742", "11 down 1", "15 up 1",
                                       "20 move 393 336", "21 down 1", "25 up 1"};
    int frame = 30;
    for (const auto& command : c.typed) script.push_back(std::to_string(frame += 2) + " " + command);
    RunEditor(file, script);
    const auto title = [](const std::string& path) {
      const std::string text = ReadAll(path);
      return text.substr(0, text.find('\r'));
    };
    EXPECT_EQ(title(file), c.save4);
    EXPECT_EQ(title(UserDataDir() + "/save1.sav"), c.save1);
    EXPECT_EQ(FileType(UserDataDir() + "/" + c.thumbnail), FILETYPE_FILE);
    EXPECT_EQ(FileType(UserDataDir() + "/save2.sav"), FILETYPE_NONE);
  }
}

}  // namespace
