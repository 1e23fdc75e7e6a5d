// What the registered menus, brushes and sounds do, driven as a user drives them: the mouse
// clicks every palette group and item and both garden-menu buttons at the places the game's
// tables give, on the real bundle, and every registered sound name is played.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "app/globals.h"
#include "app/registration.h"
#include "app/startup.h"
#include "editor/palette.h"
#include "menus/menu.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "shell/loader.h"
#include "sound/sound_engine.h"
#include "support/input.h"
#include "support/paths.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

// A button's hover frame (frame 1 of its strip), which is also its hit area, at its place.
struct HitArea {
  // A strip of frames, each w by h, laid out in rows of columns; x and y place frame 1 on the
  // canvas.
  Pixmap strip;
  int x, y, w, h;

  // Whether the canvas pixel falls on a pixel of the hover frame at least that opaque.
  bool Solid(int canvasX, int canvasY, int alpha) const {
    const int px = canvasX - x, py = canvasY - y;
    // Points outside the w by h rectangle at x, y never hit.
    if (px < 0 || py < 0 || px >= w || py >= h) return false;
    const int columns = strip->width / w;
    // Frame 1 lies at column 1 % columns and row 1 / columns. In a one-column strip it is the
    // second row, below frame 0. In a strip 2w wide it sits right of frame 0, at (w, 0).
    return PixelAt(strip, (1 % columns) * w + px, (1 / columns) * h + py).a >= alpha;
  }
};

struct Place {
  const char* file;
  int x, y, w, h;
};

HitArea AreaOf(const Place& place) {
  const Pixmap strip = LoadPixmap(BundleDir() + "/" + place.file);
  // EXPECT rather than ASSERT, so a missing file is reported and the test goes on with a null
  // strip.
  EXPECT_NE(strip, nullptr) << place.file;
  return {strip, place.x, place.y, place.w, place.h};
}

// A canvas point over a plainly opaque pixel of `target` whose 10x10 hover square (5 pixels
// left and up, 4 right and down) touches no button tested before it.
std::optional<std::pair<int, int>> ClickPoint(const HitArea& target, const std::vector<HitArea>& before) {
  const auto touchesEarlier = [&](int x, int y) {
    for (const HitArea& area : before) {
      for (int sy = y - 5; sy <= y + 4; ++sy) {
        for (int sx = x - 5; sx <= x + 4; ++sx) {
          // An earlier button counts as touched by any pixel of alpha 100 or more inside the
          // square x-5..x+4 by y-5..y+4. This is a lower bar than the 200 the target's own pixel
          // needs, so faint edges of earlier buttons are avoided too.
          if (area.Solid(sx, sy, 100)) return true;
        }
      }
    }
    return false;
  };
  for (int y = target.y; y < target.y + target.h; ++y) {
    for (int x = target.x; x < target.x + target.w; ++x) {
      // Scans row by row, top to bottom and left to right, and returns the first pixel that
      // qualifies, so the chosen point is the same on every run.
      if (target.Solid(x, y, 200) && !touchesEarlier(x, y)) return std::pair{x, y};
    }
  }
  // No point is left when every opaque pixel of the target lies within the square of an earlier
  // button; callers then fail with ASSERT_TRUE.
  return std::nullopt;
}

// The palette items: the picture strip at its place, the id a click reports and the brush it
// selects (its base and kind), or none for grass and picture-only items.
struct Item {
  Place place;
  // A positive id is a brush, 0 is a picture-only item whose click reports -1, and the negative
  // ids are grass codes.
  int id;
  // Null brush means selecting the id leaves the palette with no current brush.
  const char* brush;
  // The brush's kind, checked against palette->current->kind after selection.
  int kind;
};

struct Group {
  Place icon;
  std::vector<Item> items;
};

// The groups must stay in the order paletteMenu->subMenus has them. The test checks the panel at
// index g against the group clicked at index g.
const Group kGroups[] = {
    {{"gfx/icons/fontanny.png", 857, 253, 137, 110},
     {{{"gfx/icons/fontanna1.png", 20, 315, 184, 144}, 5, "gfx/brushes/fontanna3", 5},
      {{"gfx/icons/fontanna2.png", 64, 453, 133, 125}, 6, "gfx/brushes/fontanna1", 5},
      {{"gfx/icons/fontanna3.png", 13, 568, 130, 120}, 7, "gfx/brushes/fontanna2", 5}}},
    {{"gfx/icons/krasnale.png", 886, 488, 121, 94},
     {{{"gfx/icons/krasnal1.png", 52, 398, 62, 75}, 1, "gfx/brushes/krasnal3", 4},
      {{"gfx/icons/krasnal2.png", 116, 464, 65, 75}, 2, "gfx/brushes/krasnal1", 4},
      {{"gfx/icons/krasnal3.png", 26, 511, 68, 77}, 3, "gfx/brushes/krasnal2", 4},
      {{"gfx/icons/krasnal4.png", 64, 595, 79, 80}, 4, "gfx/brushes/krasnal4", 4}}},
    {{"gfx/icons/krzaczki.png", 778, 238, 87, 80},
     {{{"gfx/icons/krzaczek1.png", 93, 243, 79, 111}, 8, "gfx/brushes/drzewko6", 3},
      {{"gfx/icons/krzaczek2.png", 25, 313, 81, 106}, 9, "gfx/brushes/drzewko1", 3},
      {{"gfx/icons/krzaczek3.png", 148, 309, 83, 94}, 10, "gfx/brushes/drzewko22", 3},
      {{"gfx/icons/krzaczek4.png", 88, 362, 78, 88}, 11, "gfx/brushes/drzewko5", 3},
      {{"gfx/icons/krzaczek5.png", 14, 428, 112, 100}, 12, "gfx/brushes/krzew czerw1", 3},
      {{"gfx/icons/krzaczek6.png", 127, 419, 82, 93}, 13, "gfx/brushes/krzew4", 3},
      {{"gfx/icons/krzaczek7.png", 4, 543, 92, 93}, 14, "gfx/brushes/drzewko4", 3},
      {{"gfx/icons/krzaczek8.png", 88, 506, 108, 77}, 15, "gfx/brushes/drzewko3", 3},
      {{"gfx/icons/krzaczek9.png", 49, 601, 104, 104}, 16, "gfx/brushes/krzew3", 3}}},
    {{"gfx/icons/kupy.png", 865, 537, 163, 153},
     {{{"gfx/icons/kupa1.png", 106, 328, 120, 76}, 53, "gfx/brushes/1drozkibrush1", 1},
      {{"gfx/icons/kupa2.png", 7, 404, 130, 96}, 44, "gfx/brushes/1psk", 1},
      {{"gfx/icons/kupa3.png", 80, 477, 121, 101}, 38, "gfx/brushes/kamyki1", 1},
      {{"gfx/icons/kupa4.png", 0, 549, 144, 137}, 57, "gfx/brushes/kamienista", 1}}},
    {{"gfx/icons/kwiatki.png", 840, 330, 81, 81},
     {{{"gfx/icons/kwiatek1.png", 97, 334, 74, 74}, 21, "gfx/brushes/bukiet1", 2},
      {{"gfx/icons/kwiatek2.png", 15, 397, 85, 83}, 22, "gfx/brushes/bukiet3", 2},
      {{"gfx/icons/kwiatek3.png", 125, 400, 85, 80}, 23, "gfx/brushes/bukiet2", 2},
      {{"gfx/icons/kwiatek4.png", 9, 616, 67, 72}, 24, "gfx/brushes/kwiat13", 2},
      {{"gfx/icons/kwiatek5.png", 79, 657, 63, 68}, 25, "gfx/brushes/kwiat12", 2},
      {{"gfx/icons/kwiatek6.png", 65, 467, 37, 46}, 26, "gfx/brushes/kwiat3", 2},
      {{"gfx/icons/kwiatek7.png", 107, 468, 46, 43}, 27, "gfx/brushes/kwiat1", 2},
      {{"gfx/icons/kwiatek8.png", 32, 537, 47, 49}, 28, "gfx/brushes/kwiat4", 2},
      {{"gfx/icons/kwiatek9.png", 75, 552, 36, 46}, 29, "gfx/brushes/kwiat9", 2},
      {{"gfx/icons/kwiatek10.png", 111, 559, 38, 50}, 30, "gfx/brushes/kwiat8", 2},
      {{"gfx/icons/kwiatek6-7.png", 60, 491, 97, 37}, 0, nullptr, 0},
      {{"gfx/icons/kwiatek8-9-10.png", 28, 556, 128, 69}, 0, nullptr, 0}}},
    {{"gfx/icons/kwiaty.png", 836, 132, 126, 123},
     {{{"gfx/icons/kwiat1.png", 91, 295, 130, 102}, 31, "gfx/brushes/krzew2", 3},
      {{"gfx/icons/kwiat2.png", 14, 391, 87, 80}, 32, "gfx/brushes/krzew1", 3},
      {{"gfx/icons/kwiat3.png", 65, 417, 122, 135}, 33, "gfx/brushes/slonek", 3},
      {{"gfx/icons/kwiat4.png", 9, 569, 131, 97}, 34, "gfx/brushes/biale_kwiaty", 3}}},
    {{"gfx/icons/wozki.png", 840, 380, 175, 114},
     {{{"gfx/icons/wozek1.png", 58, 291, 166, 104}, -100, nullptr, 0},
      {{"gfx/icons/wozek2.png", 9, 387, 187, 156}, -101, nullptr, 0},
      {{"gfx/icons/wozek3.png", 2, 538, 162, 159}, -102, nullptr, 0}}},
};

class RegisteredBehaviourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Checked first so a missing generated bundle fails with a plain message before anything is
    // started.
    ASSERT_TRUE(std::filesystem::is_directory(BundleDir() + "/gfx/icons"))
        << "the generated assets are missing";
    StartPlatformOnce();
    testing_hooks::UseVirtualClock(true);
    testing_hooks::CaptureNotices(true);
    display = Graphics(1024, 768, 0);
    // The working directory stays the bundle for the whole test, because music tracks load at each
    // start and not only at registration.
    inBundle.emplace(BundleDir());  // music tracks load at each start, from the bundle
    loader = std::make_shared<TLoader>();
    // Registration expects to begin after loading step 1, as start-up runs it.
    loader->progress = 1;
    CreateGlobals();
    RegisterResources();
    // A complete bundle must register without notices. The audio log starts only afterwards, so
    // Played sees just the sounds the test itself starts.
    EXPECT_EQ(testing_hooks::TakeNotices(), std::vector<std::string>{});
    testing_hooks::StartAudioLog();
  }
  void TearDown() override {
    // Releases and flushes the mouse so no press is left for the next test's first Check.
    ReleaseMouse(1);
    FlushMouse();
    testing_hooks::StopAudioLog();
    // Drops every global that CreateGlobals and registration filled, so the next test starts
    // fresh. The display closes after them, and the bundle directory is left last.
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
    inBundle.reset();
  }

  // A fresh press of the left button at the point, checked by the menu, then released.
  static int ClickOn(TMainMenu& menu, std::pair<int, int> point) {
    MoveMouseTo(point.first, point.second);
    // The button is pressed after the move and checked once, so Check sees a new press at that
    // point.
    PressMouse(1);
    const int result = menu.Check();
    ReleaseMouse(1);
    // Releasing and flushing make the next ClickOn a fresh press again rather than a held button.
    FlushMouse();
    return result;
  }

  // The files of the sounds started since the last call.
  static std::vector<std::string> Played() {
    std::vector<std::string> files;
    for (const auto& call : testing_hooks::TakeAudioLog()) {
      // Only "play" calls count, so stops and other operations in the log do not break the
      // one-file comparisons.
      if (call.op == "play") files.push_back(call.path);
    }
    return files;
  }

  GraphicsHandle display;
  // Optional, so the directory change happens in SetUp after the asset check and is undone
  // explicitly at the end of TearDown.
  std::optional<ScopedCurrentDir> inBundle;
};

TEST_F(RegisteredBehaviourTest, EveryPaletteGroupOpensAndEveryItemSelectsItsBrushOrGrass) {
  std::vector<HitArea> icons;
  // icons grows with each group's icon, so each icon is clicked at a point clear of every icon
  // clicked before it.
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const Group& group = kGroups[g];
    SCOPED_TRACE(group.icon.file);
    const HitArea icon = AreaOf(group.icon);
    const auto iconPoint = ClickPoint(icon, icons);
    ASSERT_TRUE(iconPoint) << "no place to click the group icon";
    icons.push_back(icon);
    // Opening a group reports -1 rather than an item id.
    EXPECT_EQ(ClickOn(*paletteMenu, *iconPoint), -1);
    // Items are placed clear of the icons so far and of earlier items of the same group.
    std::vector<HitArea> before = icons;
    for (const Item& item : group.items) {
      SCOPED_TRACE(item.place.file);
      const HitArea area = AreaOf(item.place);
      const auto point = ClickPoint(area, before);
      ASSERT_TRUE(point) << "no place to click the item";
      before.push_back(area);
      EXPECT_EQ(ClickOn(*paletteMenu, *point), item.id == 0 ? -1 : item.id);
      for (std::size_t other = 0; other < std::size(kGroups); ++other) {
        // After each item click, only the panel of the group being tested has its first item
        // visible.
        EXPECT_EQ(paletteMenu->subMenus[other]->items[0]->visible, other == g ? 1 : 0)
            << "only the clicked item's panel is open";
      }
      // Selection goes by id, so it is checked for 0 and the grass codes as well as for brushes.
      palette->selectBrush(item.id);
      if (!item.brush) {
        EXPECT_EQ(palette->current, nullptr);
        continue;
      }
      ASSERT_NE(palette->current, nullptr);
      // A brush loads its picture from base + ".png" and its mask from base + "-col.png".
      EXPECT_EQ(ImagePath(palette->current->image), std::string(item.brush) + ".png");
      EXPECT_EQ(ImagePath(palette->current->maskImage), std::string(item.brush) + "-col.png");
      EXPECT_EQ(palette->current->kind, item.kind);
    }
  }
}

TEST_F(RegisteredBehaviourTest, GardenMenuButtonsAnswerAtTheirPlaces) {
  const struct {
    Place place;
    int id;
  } buttons[] = {
      {{"gfx/buttons/cleanScreen.png", 813, 720, 192, 45}, 2},
      {{"gfx/buttons/backToMenu.png", 5, 720, 197, 45}, 1},
  };
  std::vector<HitArea> before;
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.place.file);
    const HitArea area = AreaOf(button.place);
    const auto point = ClickPoint(area, before);
    ASSERT_TRUE(point);
    before.push_back(area);
    EXPECT_EQ(ClickOn(*gardenMenu, *point), button.id);
  }
  // A click between the two buttons reports 0, not either button's id.
  EXPECT_EQ(ClickOn(*gardenMenu, {512, 740}), 0) << "between the buttons";
}

TEST_F(RegisteredBehaviourTest, EveryRegisteredSoundNamePlaysItsFile) {
  const std::pair<const char*, const char*> effects[] = {
      {"droga", "sfx/droga.ogg"},         {"fontanna1", "sfx/fontanna1.ogg"},
      {"fontanna2", "sfx/fontanna2.ogg"}, {"fontanna3", "sfx/fontanna3.ogg"},
      {"krasnal", "sfx/krasnal.ogg"},     {"krzaczek", "sfx/krzaczki.ogg"},
      {"krzew", "sfx/krzew.ogg"},         {"kwiatek", "sfx/kwiatki.ogg"},
      {"przycisk", "sfx/przycisk.ogg"},   {"thumb", "sfx/thumb.ogg"},
      {"trawa", "sfx/trawa.ogg"},         {"usowanie", "sfx/usowanie.ogg"},
      {"intro", "sfx/intr.ogg"},
  };
  for (const auto& [name, file] : effects) {
    soundEngine->PlaySfx(name);
    // Played drains the log, so each name must start exactly one sound, its own file. Names and
    // file names differ in places, such as "intro" and intr.ogg, so each pair is spelled out.
    EXPECT_EQ(Played(), std::vector<std::string>{file}) << name;
  }
  const std::pair<const char*, const char*> music[] = {
      {"muzyka1", "sfx/music1.ogg"}, {"muzyka2", "sfx/music2.ogg"}, {"muzyka3", "sfx/music3.ogg"}};
  for (const auto& [name, file] : music) {
    soundEngine->PlayMusic(name);
    EXPECT_EQ(Played(), std::vector<std::string>{file}) << name;
  }
  soundEngine->StopMusic();
  const std::pair<const char*, const char*> packs[] = {{"parki", "sfx/parki/"},
                                                       {"market", "sfx/market/"},
                                                       {"plaza", "sfx/plaza/"},
                                                       {"wioska", "sfx/wioska/"},
                                                       {"plac", "sfx/plac/"}};
  for (const auto& [name, folder] : packs) {
    soundEngine->PlaySoundPack(name);
    const auto played = Played();
    ASSERT_EQ(played.size(), 1u) << name;
    // rfind(folder, 0) == 0 is a prefix test: a pack plays one file from its folder, and which
    // file is not fixed.
    EXPECT_EQ(played[0].rfind(folder, 0), 0u) << name << " played " << played[0];
  }
  // No notices while playing means every registered file was found.
  EXPECT_EQ(testing_hooks::TakeNotices(), std::vector<std::string>{});
}

}  // namespace
