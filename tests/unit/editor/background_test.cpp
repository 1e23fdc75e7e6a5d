/*
 * Tests the background manager against scenes it builds in a temporary folder that is made the
 * current folder, so the relative scene paths resolve there. The fixture writes three scenes, each
 * with three grass pictures and a mask, and the tests register them in a fixed order: wiocha,
 * plaza, park. Registration, SetGrass and LoadBackground are checked through the manager's public
 * fields and the paths of its loaded images. Notices are captured and taken after each call, and
 * the draw log shows what DrawBackground draws. A death test runs drawing with nothing loaded in a
 * child process.
 */
#include "editor/background.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/system.h"
#include "platform/testing.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

// Scenes in a temporary bundle folder. Each grass variant has its own width (101, 102, 103) so
// that the picture shown tells which one was loaded.
class BackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    for (const char* scene : {"wiocha", "plaza", "park"}) MakeScene(scene);
    testing_hooks::CaptureNotices(true);
    // Drops notices left from earlier tests, so each test sees only its own.
    testing_hooks::TakeNotices();
  }
  void TearDown() override { testing_hooks::CaptureNotices(false); }

  void MakeScene(const std::string& scene) {
    const std::string folder = "gfx/backgrounds/" + scene + "/";
    for (int variant = 0; variant < 3; ++variant) {
      WriteSolidPng(dir / (folder + std::to_string(variant + 1) + ".jpg"), 101 + variant, 4);
    }
    WriteSolidPng(dir / (folder + "mask.png"), 50, 4);
  }

  void RegisterScenes() {
    for (const char* scene : {"gfx/backgrounds/wiocha", "gfx/backgrounds/plaza", "gfx/backgrounds/park"}) {
      manager.AddBackground(scene);
    }
  }

  TempDir dir;
  // Declared after dir and before manager. The folder exists before it becomes current, and the
  // manager is destroyed before the folder is left and removed.
  ScopedCurrentDir inDir{dir.path()};
  TBgManager manager;
};

TEST_F(BackgroundTest, EachRegistrationMakesTheNewSceneCurrentAtVariantZero) {
  RegisterScenes();
  EXPECT_EQ(manager.count, 3);
  ASSERT_EQ(manager.backgrounds.size(), 3u);
  EXPECT_EQ(manager.backgrounds[0]->name, "gfx/backgrounds/wiocha");
  EXPECT_EQ(manager.current, manager.backgrounds[2]);
  EXPECT_EQ(manager.current->grassPaths[2], "gfx/backgrounds/park/3.jpg");
  EXPECT_EQ(manager.current->maskPath, "gfx/backgrounds/park/mask.png");
  EXPECT_EQ(manager.grass, 0);
  EXPECT_EQ(ImagePath(manager.image), "gfx/backgrounds/park/1.jpg");
  EXPECT_EQ(ImagePath(manager.mask), "gfx/backgrounds/park/mask.png");
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(BackgroundTest, SetGrassLoadsOnlyOnChangeOrWhenForced) {
  RegisterScenes();
  const std::string rangeNotice = "Trawsko musi miec numery od 0 do 2";
  // Each step starts from the state the previous one left. From variant 0: asking for 0 returns 0
  // and loads nothing. Asking for 1 returns 1 and loads the 102-wide picture; 1 again returns 0. 1
  // forced returns 1 and loads a new handle. 3 forced, or -1, return 0 with the range notice and
  // keep variant 1. 2 returns 1 at width 103. Only whether notice is null matters.
  const struct {
    int variant, force;
    int result, grass, width;
    bool reloaded;
    const char* notice;
  } steps[] = {
      {0, 0, 0, 0, 101, false, nullptr}, {1, 0, 1, 1, 102, true, nullptr},
      {1, 0, 0, 1, 102, false, nullptr}, {1, 1, 1, 1, 102, true, nullptr},
      {3, 1, 0, 1, 102, false, "range"}, {-1, 0, 0, 1, 102, false, "range"},
      {2, 0, 1, 2, 103, true, nullptr},
  };
  for (const auto& s : steps) {
    const Image before = manager.image;
    EXPECT_EQ(manager.SetGrass(s.variant, s.force), s.result) << s.variant << "," << s.force;
    EXPECT_EQ(manager.grass, s.grass) << s.variant << "," << s.force;
    EXPECT_EQ(ImageWidth(manager.image), s.width) << s.variant << "," << s.force;
    // A reload is told by a changed image handle, so a forced reload of the same file must give a
    // new handle.
    EXPECT_EQ(manager.image != before, s.reloaded) << s.variant << "," << s.force;
    EXPECT_EQ(testing_hooks::TakeNotices(),
              s.notice ? std::vector<std::string>{rangeNotice} : std::vector<std::string>{});
  }
}

TEST_F(BackgroundTest, GrassPictureThatFailsIsReportedAndLeavesNoPicture) {
  // Removed before registration, which loads only variant 0 and so raises no notice. The missing
  // file is first met by SetGrass(2).
  std::remove((dir.path() + "/gfx/backgrounds/park/3.jpg").c_str());
  RegisterScenes();
  // The change is still reported and the variant kept, although the picture failed to load.
  EXPECT_EQ(manager.SetGrass(2, 0), 1);
  EXPECT_EQ(manager.grass, 2);
  EXPECT_EQ(manager.image, nullptr);
  EXPECT_EQ(testing_hooks::TakeNotices(),
            std::vector<std::string>{"Cos sie wywala przy ladowaniu gfx/backgrounds/park/3.jpg"});
}

TEST_F(BackgroundTest, LoadBackgroundNeedsTheExactNameAndResetsTheVariant) {
  RegisterScenes();
  manager.SetGrass(2, 0);
  // A different case, an empty name and a trailing slash match no scene. Each leaves park current
  // at variant 2.
  for (const char* other : {"gfx/backgrounds/PARK", "", "gfx/backgrounds/plaza/"}) {
    manager.LoadBackground(other);
    EXPECT_EQ(manager.current, manager.backgrounds[2]) << other;
    EXPECT_EQ(manager.grass, 2) << other;
  }
  manager.LoadBackground("gfx/backgrounds/plaza");
  EXPECT_EQ(manager.current, manager.backgrounds[1]);
  EXPECT_EQ(manager.grass, 0);
  EXPECT_EQ(ImagePath(manager.image), "gfx/backgrounds/plaza/1.jpg");
  EXPECT_EQ(ImagePath(manager.mask), "gfx/backgrounds/plaza/mask.png");
  // Returns 1, so switching scenes set the variant back to 0.
  EXPECT_EQ(manager.SetGrass(2, 0), 1);
}

TEST_F(BackgroundTest, DrawBackgroundDrawsTheGrassAtTheOrigin) {
  RegisterScenes();
  testing_hooks::StartDrawLog();
  manager.DrawBackground();
  const auto calls = testing_hooks::TakeDrawLog();
  testing_hooks::StopDrawLog();
  // Only one call is logged: the mask is loaded but not drawn.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].image, "gfx/backgrounds/park/1.jpg");
  EXPECT_EQ(calls[0].x, 0);
  EXPECT_EQ(calls[0].y, 0);
}

// The notice goes to the test log, which outlives the ended child process.
TEST(BackgroundDeathTest, DrawingWithoutAPictureEndsTheProgramAfterANotice) {
  TempDir dir;
  const std::string log = dir.path() + "/notices.log";
  TBgManager manager;
  // The log path is set inside the death statement, so only the child sees it. The child must exit
  // with code 0. The empty pattern matches any standard-error output, so the notice is checked
  // only through the file.
  EXPECT_EXIT(
      {
        setenv("PELWYN_TEST_LOG", log.c_str(), 1);
        StartPlatform(0, nullptr);
        manager.DrawBackground();
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream notices(log);
  const std::string text((std::istreambuf_iterator<char>(notices)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "notice: Nie zaladowano zadnego tla\n");
}

}  // namespace
