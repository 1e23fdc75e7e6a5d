/*
 * Tests RegisterResources on three kinds of bundle: a skeleton of only the five ambience folders,
 * the real bundle, and damaged copies of the real one. The tests check the size of every table it
 * fills, one loading-bar frame per block, the palette ids and ground-piece cycles, and the notices
 * for missing or cut files in registration order. Each test registers through Register. It makes
 * the bundle the working directory, creates the globals after loading step 1, and returns only the
 * notices RegisterResources raised. TearDown resets those globals for the next test.
 */
#include "app/registration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/globals.h"
#include "app/startup.h"
#include "editor/background.h"
#include "editor/palette.h"
#include "menus/dialogs.h"
#include "menus/menu.h"
#include "platform/display.h"
#include "platform/testing.h"
#include "shell/loader.h"
#include "sound/sound_engine.h"
#include "support/paths.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the registration in `bundle` as the start-up does: the globals it fills are created
// there, after loading step 1.
class RegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    testing_hooks::UseVirtualClock(true);
    testing_hooks::CaptureNotices(true);
    display = Graphics(1024, 768, 0);
  }
  void TearDown() override {
    paletteMenu.reset();
    gardenMenu.reset();
    loader.reset();
    bgManager.reset();
    palette.reset();
    dialogList.reset();
    soundEngine.reset();
    CloseGraphics(display);
    testing_hooks::CaptureNotices(false);
    testing_hooks::UseVirtualClock(false);
  }

  static std::vector<std::string> Register(const std::string& bundle) {
    ScopedCurrentDir inBundle(bundle);
    loader = std::make_shared<TLoader>();
    loader->progress = 1;
    CreateGlobals();
    // Notices from CreateGlobals are dropped here, so the result holds registration's alone.
    testing_hooks::TakeNotices();
    RegisterResources();
    return testing_hooks::TakeNotices();
  }

  // A bundle folder with nothing but the ambience folders, which must be listable.
  static void MakeSkeleton(const TempDir& dir) {
    for (const char* pack : {"parki", "market", "plaza", "wioska", "plac"}) {
      // With only these folders, every picture and sound is missing. The tests using this skeleton
      // check tables and ids and ignore the notices Register returns.
      fs::create_directories(dir.path() + "/sfx/" + pack);
    }
  }

  // The brushes folder marks whether the generated assets are in the real bundle.
  static bool BundleHasAssets() { return fs::is_directory(BundleDir() + "/gfx/brushes"); }

  static void ExpectEverythingRegistered() {
    EXPECT_EQ(bgManager->count, 3);
    EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/park");
    EXPECT_EQ(dialogList->dialogs.size(), 2u);
    EXPECT_EQ(gardenMenu->subMenus.size(), 2u);
    ASSERT_EQ(paletteMenu->subMenus.size(), 7u);
    std::size_t items = 0;
    for (const auto& group : paletteMenu->subMenus) {
      EXPECT_EQ(group->button->id, 0);
      items += group->items.size();
    }
    // 39 items is the sum over the seven groups: 3 + 4 + 9 + 4 + 12 + 4 + 3.
    EXPECT_EQ(items, 39u);
    EXPECT_EQ(palette->brushes.size(), 50u);
    EXPECT_EQ(soundEngine->sfxList.size(), 13u);
    EXPECT_EQ(soundEngine->musicList.size(), 3u);
    EXPECT_EQ(soundEngine->soundPackList.size(), 5u);
    // Starting from 1 and ending at 19 means 18 loading steps, matching the 18 bar frames below.
    EXPECT_EQ(loader->progress, 19);
  }

  GraphicsHandle display;
};

TEST_F(RegistrationTest, RegistersEveryTableWithOneLoadingStepPerBlock) {
  TempDir bundle;
  MakeSkeleton(bundle);
  testing_hooks::StartDrawLog();
  Register(bundle.path());
  std::vector<float> bars;
  for (const auto& call : testing_hooks::TakeDrawLog()) {
    // Only rectangle draws are taken, as the bar's widths.
    if (call.op == "rect") bars.push_back(call.width);
  }
  testing_hooks::StopDrawLog();
  ExpectEverythingRegistered();
  // The loading bar shows steps 2 to 19, one frame each.
  ASSERT_EQ(bars.size(), 18u);
  // Frame i shows step i + 2 of 19 on a 184-wide bar: the first is 184 × 2 / 19 ≈ 19.37, and the
  // last, i = 17, is the full 184.
  for (std::size_t i = 0; i < bars.size(); ++i)
    EXPECT_FLOAT_EQ(bars[i], 184.0f * (i + 2) / 19) << "frame " << i;
}

TEST_F(RegistrationTest, PaletteItemsNameRegisteredBrushesOrGrassVariants) {
  TempDir bundle;
  MakeSkeleton(bundle);
  Register(bundle.path());
  std::set<int> brushIds;
  // Each brush id may appear once; insert's second is false on a duplicate.
  for (const auto& brush : palette->brushes) EXPECT_TRUE(brushIds.insert(brush->id).second) << brush->id;
  // These ids fall inside the numbered range but must have no brush.
  for (const int unregistered : {17, 18, 19, 20, 35, 36, 37, 52}) EXPECT_EQ(brushIds.count(unregistered), 0u);
  std::multiset<int> grassCodes;
  for (const auto& group : paletteMenu->subMenus) {
    for (const auto& item : group->items) {
      // Positive ids must name a registered brush and negative ones are grass codes. Zero marks a
      // picture-only item and is neither.
      if (item->id > 0) {
        EXPECT_EQ(brushIds.count(item->id), 1u) << item->id;
      } else if (item->id < 0) {
        grassCodes.insert(item->id);
      }
      EXPECT_EQ(item->threeFrames, 1);
      EXPECT_EQ(item->visible, 0);
    }
  }
  // Each grass code appears once, and no others appear.
  EXPECT_EQ(grassCodes, (std::multiset<int>{-102, -101, -100}));
}

TEST_F(RegistrationTest, GroundPiecesCycleThroughTheirVariantsAndTurn) {
  TempDir bundle;
  MakeSkeleton(bundle);
  Register(bundle.path());
  const struct {
    // alternateBrush moves along the cycle: on 40 it goes to 38, since (2 + 1) % 3 = 0. A
    // one-piece cycle like {57} alternates to itself. rotateBrush on any piece of a cycle gives
    // the turned piece, the first of the paired cycle.
    std::vector<int> cycle;  // each piece's alternate is the next one, the last's the first
    int turned;
  } cycles[] = {
      {{38, 39, 40}, 41},
      {{41, 42, 43}, 38},
      {{44, 45, 46, 47}, 48},
      {{48, 49, 50, 51}, 44},
      {{53, 54}, 55},
      {{55, 56}, 53},
      {{57}, 58},
      {{58}, 57},
  };
  int groundPieces = 0;
  for (const auto& brush : palette->brushes) groundPieces += brush->kind == 1 ? 1 : 0;
  // Kind 1 pieces total 3 + 3 + 4 + 4 + 2 + 2 + 1 + 1 = 20, all covered by the cycles below.
  EXPECT_EQ(groundPieces, 20);
  for (const auto& c : cycles) {
    for (std::size_t i = 0; i < c.cycle.size(); ++i) {
      palette->selectBrush(c.cycle[i]);
      ASSERT_NE(palette->current, nullptr) << c.cycle[i];
      EXPECT_EQ(palette->current->kind, 1);
      palette->alternateBrush(palette->current);
      EXPECT_EQ(palette->current->id, c.cycle[(i + 1) % c.cycle.size()]) << "after " << c.cycle[i];
      // Selected again, because alternating changed the current brush.
      palette->selectBrush(c.cycle[i]);
      palette->rotateBrush(palette->current);
      EXPECT_EQ(palette->current->id, c.turned) << "turning " << c.cycle[i];
    }
  }
}

TEST_F(RegistrationTest, CompleteBundleRaisesNoNotice) {
  ASSERT_TRUE(BundleHasAssets()) << "the generated assets are missing from the bundle";
  EXPECT_EQ(Register(BundleDir()), std::vector<std::string>{});
  ExpectEverythingRegistered();
}

// A copy of the bundle's pictures and sounds, to damage.
class DamagedBundleTest : public RegistrationTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BundleHasAssets()) << "the generated assets are missing from the bundle";
    RegistrationTest::SetUp();
    // copy is a member, so its temporary folder exists before SetUp runs and each test damages its
    // own copy.
    fs::copy(BundleDir() + "/gfx", copy.path() + "/gfx", fs::copy_options::recursive);
    fs::copy(BundleDir() + "/sfx", copy.path() + "/sfx", fs::copy_options::recursive);
  }

  // Keeps the first two thirds of the asset.
  void Cut(const std::string& asset) const {
    const std::string path = copy / asset;
    const std::string bytes = ReadAll(path);
    // Keeps the first size × 2 / 3 bytes, rounded down; a 900-byte file keeps 600.
    WriteAll(path, bytes.substr(0, bytes.size() * 2 / 3));
  }

  TempDir copy;
};

TEST_F(DamagedBundleTest, MissingBrushPictureAndEffectAreReportedAndStayRegistered) {
  fs::remove(copy.path() + "/gfx/brushes/kwiat1.png");
  fs::remove(copy.path() + "/sfx/trawa.ogg");
  // A brush's notice names its base without extension, an effect's names the whole file. Both stay
  // registered, so the table sizes do not change.
  EXPECT_EQ(Register(copy.path()),
            (std::vector<std::string>{"Nie mozna zaladowac bitmapy dla gfx/brushes/kwiat1",
                                      "Nie mozna zaladowac sfx/trawa.ogg"}));
  ExpectEverythingRegistered();
}

// Damage shows where a missing file would: every notice at its own load, in registration order.
TEST_F(DamagedBundleTest, CutPicturesAndEffectAreReportedInRegistrationOrder) {
  for (const char* asset : {"sfx/krasnal.ogg", "gfx/brushes/krasnal1-col.png", "gfx/brushes/krasnal1-sh.png",
                            "gfx/brushes/krasnal1.png", "gfx/icons/kupa2.png"}) {
    Cut(asset);
  }
  // The files were cut in another order. The notices follow registration: the icon, then the
  // brush's picture, -sh and -col files, then the effect.
  EXPECT_EQ(
      Register(copy.path()),
      (std::vector<std::string>{
          "Nie mozna zaladowac gfx/icons/kupa2.png", "Nie mozna zaladowac bitmapy dla gfx/brushes/krasnal1",
          "Nie mozna zaladowac cienia dla gfx/brushes/krasnal1",
          "Nie mozna zaladowac maski dla gfx/brushes/krasnal1", "Nie mozna zaladowac sfx/krasnal.ogg"}));
  ExpectEverythingRegistered();
}

}  // namespace
