/*
 * Tests TButton and TMainMenu: hover found from the opaque pixels of a button's frame 1, the hover
 * sound, the value Check returns on a click, the mouse flush after a click, group panels opening
 * and closing, refused items, unloadable strips and the draw order. SetUp writes a two-cell and a
 * three-cell strip of 20x20 cells shaped by StripAlpha, registers the "przycisk" sound in the
 * global sound engine, parks an unpressed mouse at (0, 0) and starts the audio log. Each test
 * builds its own buttons or menu and drives them through the mouse helpers.
 */
#include "menus/menu.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

constexpr int kCell = 20;

// Strips of 20x20 cells. Frame 0 (and the underlay frame 2) are fully opaque; the hover frame 1
// is opaque only in its middle, columns and rows 5 to 14, so only the hover frame's opaque
// pixels can make a hit.
std::uint8_t StripAlpha(int x, int y) {
  // Cell 1 is the hover frame, and every pixel of cells 0 and 2 is opaque. E.g. x 25 is column 5
  // of cell 1, opaque for rows 5 to 14, while x 20 is column 0 of cell 1 and always clear.
  if (x / kCell != 1) return 255;
  const int cellX = x % kCell;
  return cellX >= 5 && cellX <= 14 && y >= 5 && y <= 14 ? 255 : 0;
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    testing_hooks::CaptureNotices(true);
    testing_hooks::TakeNotices();
    WriteAlphaPng(twoFrames, 2 * kCell, kCell, StripAlpha);
    WriteAlphaPng(threeFrames, 3 * kCell, kCell, StripAlpha);
    WriteWav(hoverSound);
    soundEngine = std::make_shared<TSoundEngine>();
    soundEngine->AddSfx(hoverSound, "przycisk");
    ReleaseMouse(1);
    // (0, 0) lies away from every button the tests place.
    MoveMouseTo(0, 0);
    FlushMouse();
    testing_hooks::StartAudioLog();
    // Discarding what was logged so far makes HoverSounds count only this test's plays.
    testing_hooks::TakeAudioLog();
  }
  void TearDown() override {
    testing_hooks::StopAudioLog();
    ReleaseMouse(1);
    FlushMouse();
    soundEngine.reset();
    testing_hooks::CaptureNotices(false);
  }

  static void Move(int x, int y) { MoveMouseTo(x, y); }
  static void Press() { PressMouse(1); }
  static void Release() { ReleaseMouse(1); }

  static int HoverSounds() {
    int count = 0;
    // Taking the log empties it, so each call counts the plays since the previous call.
    for (const auto& call : testing_hooks::TakeAudioLog()) count += call.op == "play" ? 1 : 0;
    return count;
  }

  // A fresh press at (x, y), checked, then released.
  static int ClickOn(TMainMenu& menu, int x, int y) {
    Move(x, y);
    Press();
    // Check runs while the button is held, and the release readies the next fresh press.
    const int result = menu.Check();
    Release();
    return result;
  }

  TempDir dir;
  // dir is declared first, so it exists when these paths are built from it.
  const std::string twoFrames = dir / "gfx/buttons/two.png";
  const std::string threeFrames = dir / "gfx/icons/three.png";
  const std::string hoverSound = dir / "sfx/przycisk.wav";
};

// The opaque hover pixels of a button at (100, 100) span 105 to 114 on both axes.
TEST_F(MenuTest, HoverSquareReachesFiveLeftAndFourRightOfTheMouse) {
  const struct {
    int mouseX, mouseY;
    int hover;
    const char* label;
  } cases[] = {
      {119, 110, 1, "5 right of the right-most opaque pixel"},
      {120, 110, 0, "6 right"},
      {101, 110, 1, "4 left of the left-most opaque pixel"},
      {100, 110, 0, "5 left, still inside the button over transparent hover pixels"},
      {110, 119, 1, "5 below"},
      {110, 120, 0, "6 below"},
      {110, 101, 1, "4 above"},
      {110, 100, 0, "5 above"},
  };
  // 3 is the value Check returns when this button is clicked.
  auto button = TButton::Create(100, 100, kCell, kCell, twoFrames, 3, 0);
  // Check reacts to visible buttons only, as HiddenButtonReportsNothingAndKeepsItsHover shows.
  button->visible = 1;
  for (const auto& c : cases) {
    Move(c.mouseX, c.mouseY);
    EXPECT_EQ(button->Check(), 0) << c.label;
    EXPECT_EQ(button->hover, c.hover) << c.label;
  }
}

TEST_F(MenuTest, HoverSoundPlaysOnceOnEachEntry) {
  auto button = TButton::Create(100, 100, kCell, kCell, twoFrames, 3, 0);
  button->visible = 1;
  Move(110, 110);
  button->Check();
  Move(111, 111);
  // Moving within the button after entering adds no sound.
  button->Check();
  EXPECT_EQ(HoverSounds(), 1);
  Move(300, 300);
  button->Check();
  EXPECT_EQ(HoverSounds(), 0);
  // Entering with the button held: the sound first, then the click.
  Move(110, 110);
  Press();
  // One Check both enters and clicks, returning 3.
  EXPECT_EQ(button->Check(), 3);
  EXPECT_EQ(HoverSounds(), 1);
}

TEST_F(MenuTest, ClickFlushesTheMouseSoTheSamePressClicksNothingElse) {
  TMainMenu first;
  TMainMenu second;
  first.addSubMenu(100, 100, kCell, kCell, twoFrames, 1, 0);
  second.addSubMenu(100, 100, kCell, kCell, twoFrames, 2, 0);
  // Held down elsewhere and dragged onto the button: the held state clicks.
  Move(500, 500);
  Press();
  Move(110, 110);
  EXPECT_EQ(first.Check(), 1);
  // The click on first flushed the mouse, so second, at the same spot, sees no press.
  EXPECT_EQ(second.Check(), 0);
  EXPECT_EQ(first.Check(), 0);  // next frame, button still held
  // The flush leaves the button reading as up until a fresh press.
  EXPECT_FALSE(MouseDown(1));
  Release();
  Press();
  EXPECT_EQ(second.Check(), 2);
}

TEST_F(MenuTest, HiddenButtonReportsNothingAndKeepsItsHover) {
  auto button = TButton::Create(100, 100, kCell, kCell, twoFrames, 3, 0);
  button->visible = 1;
  Move(110, 110);
  button->Check();
  button->visible = 0;
  Move(300, 300);
  Press();
  EXPECT_EQ(button->Check(), 0);
  // The hidden button's Check leaves hover at the 1 set while it was visible.
  EXPECT_EQ(button->hover, 1);
}

TEST_F(MenuTest, PanelsAfterGroupBrushGrassAndPictureOnlyClicks) {
  TMainMenu menu;
  // A sub-menu with id 0 is a group icon; the items added after it, until the next addSubMenu,
  // belong to its panel.
  menu.addSubMenu(900, 100, kCell, kCell, threeFrames, 0, 1);
  menu.addSubMenuItem(10, 100, kCell, kCell, threeFrames, 5, 1);
  menu.addSubMenuItem(10, 200, kCell, kCell, threeFrames, -100, 1);
  menu.addSubMenuItem(10, 300, kCell, kCell, threeFrames, 0, 1);
  menu.addSubMenu(900, 300, kCell, kCell, threeFrames, 0, 1);
  menu.addSubMenuItem(60, 100, kCell, kCell, threeFrames, 7, 1);
  // A panel counts as open when its first item is visible.
  const auto isOpen = [&](int group) { return menu.subMenus[group]->items[0]->visible; };

  // A group icon and an id-0 item give -1, any other item gives its id (5, -100, 7), and empty
  // space gives 0. Clicking a group's icon opens it, keeps it open when clicked again, and closes
  // the other group.
  const struct {
    int x, y;
    int result;
    int firstOpen, secondOpen;
    const char* label;
  } steps[] = {
      {20, 110, 0, 0, 0, "closed panel items are not clickable"},
      {910, 110, -1, 1, 0, "first group icon"},
      {20, 110, 5, 1, 0, "brush item"},
      {20, 210, -100, 1, 0, "grass item"},
      {20, 310, -1, 1, 0, "picture-only item"},
      {910, 110, -1, 1, 0, "the open group's icon again"},
      {910, 310, -1, 0, 1, "second group icon"},
      {70, 110, 7, 0, 1, "second group's brush"},
      {500, 500, 0, 0, 1, "nothing"},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(ClickOn(menu, s.x, s.y), s.result) << s.label;
    EXPECT_EQ(isOpen(0), s.firstOpen) << s.label;
    EXPECT_EQ(isOpen(1), s.secondOpen) << s.label;
  }
}

TEST_F(MenuTest, EarlierOverlappingItemTakesTheClick) {
  TMainMenu menu;
  menu.addSubMenu(900, 100, kCell, kCell, threeFrames, 0, 1);
  menu.addSubMenuItem(10, 100, kCell, kCell, threeFrames, 21, 1);
  menu.addSubMenuItem(12, 102, kCell, kCell, threeFrames, 0, 1);
  // ShowButtons opens the panel without a click on the group icon; the square around (20, 110)
  // covers the hover pixels of both items.
  menu.subMenus[0]->ShowButtons();
  EXPECT_EQ(ClickOn(menu, 20, 110), 21);
}

TEST_F(MenuTest, PlainButtonsTakeNoItemsAndNeverOpenPanels) {
  TMainMenu menu;
  menu.addSubMenuItem(10, 10, kCell, kCell, twoFrames, 4, 0);  // no sub-menu yet: ignored
  menu.addSubMenu(100, 100, kCell, kCell, twoFrames, 1, 0);
  // A sub-menu with a non-zero id refuses items with a notice; the earlier call, made with no
  // sub-menu, gave none.
  menu.addSubMenuItem(10, 10, kCell, kCell, twoFrames, 4, 0);
  EXPECT_EQ(testing_hooks::TakeNotices(),
            std::vector<std::string>{"Nie mozna dodawac Buttonow do SubMenu ze zdefiniowanym ID"});
  ASSERT_EQ(menu.subMenus.size(), 1u);
  EXPECT_TRUE(menu.subMenus[0]->items.empty());
  EXPECT_EQ(ClickOn(menu, 110, 110), 1);
  // The refused item's spot answers nothing.
  EXPECT_EQ(ClickOn(menu, 20, 20), 0);
}

TEST_F(MenuTest, MissingStripIsReportedAndNeverClicked) {
  const std::string missing = dir.path() + "/gfx/buttons/none.png";
  TMainMenu menu;
  menu.addSubMenu(100, 100, kCell, kCell, missing, 1, 0);
  // A strip with fewer cells than the frames needed does not load either.
  menu.addSubMenu(200, 100, kCell, kCell, twoFrames, 2, 1);
  // Each failed strip reports its own path.
  EXPECT_EQ(testing_hooks::TakeNotices(),
            (std::vector<std::string>{"Nie mozna zaladowac " + missing, "Nie mozna zaladowac " + twoFrames}));
  ASSERT_EQ(menu.subMenus.size(), 2u);
  EXPECT_EQ(ClickOn(menu, 110, 110), 0);
  // Both failed buttons stay registered but never answer a click.
  EXPECT_EQ(ClickOn(menu, 210, 110), 0);
}

TEST_F(MenuTest, DrawPutsTheUnderlayBeneathTheFrameOfTheHoverState) {
  TMainMenu menu;
  menu.addSubMenu(900, 100, kCell, kCell, threeFrames, 0, 1);
  menu.addSubMenuItem(10, 100, kCell, kCell, threeFrames, 5, 1);  // panel closed: not drawn
  for (const int hover : {0, 1}) {
    SCOPED_TRACE(hover);
    menu.subMenus[0]->button->hover = hover;
    // Setting solid blend and alpha 0.25 beforehand shows that each draw call uses alpha blend and
    // full alpha regardless.
    SetBlend(SOLIDBLEND);
    SetAlpha(0.25f);
    testing_hooks::StartDrawLog();
    menu.Draw();
    const auto calls = testing_hooks::TakeDrawLog();
    testing_hooks::StopDrawLog();
    ASSERT_EQ(calls.size(), 2u);
    // The underlay frame 2 is drawn first, then frame 0 or 1 by hover.
    EXPECT_EQ(calls[0].frame, 2);
    EXPECT_EQ(calls[1].frame, hover);
    for (const auto& call : calls) {
      EXPECT_EQ(call.image, threeFrames);
      EXPECT_EQ(call.x, 900);
      EXPECT_EQ(call.y, 100);
      EXPECT_EQ(call.blend, ALPHABLEND);
      EXPECT_FLOAT_EQ(call.alpha, 1.0f);
    }
  }
}

}  // namespace
