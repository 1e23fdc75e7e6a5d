// The saves browser frame by frame: leaving, the buttons, the glide, presses and the fade-in.
#include "saves/saves_browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/draw.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "saves/saves_manager.h"
#include "saves_fixture.h"

namespace {

struct Point {
  int x, y;
};
// Button centres.
constexpr Point kUp{863, 184}, kDown{863, 588}, kLoad{717, 678}, kCancel{310, 678}, kView{512, 678};
// Inside the first cell: garden 1 sits at (236, 150), and presses there are taken from x 237 and y
// 151.
constexpr Point kFirstThumb{300, 200};

class SavesBrowserTest : public SavesTest {
 protected:
  // A click that a frame sees: pressed before it, released after it. The frame's result.
  static int ClickIn(SavesBrowser& browser, Point at) {
    // Pressed before the frame and released after it, so the frame sees the button down.
    MoveMouseTo(at.x, at.y);
    PressMouse();
    const int result = browser.Frame();
    ReleaseMouse();
    return result;
  }
  // A key held through one frame. The frame's result.
  static int TapIn(SavesBrowser& browser, int key) {
    HoldKey(key);
    const int result = browser.Frame();
    ReleaseKey(key);
    return result;
  }
  // Frames until the grid stands still; the step of each frame.
  static std::vector<int> GlideSteps(SavesBrowser& browser) {
    std::vector<int> steps;
    // The 300-frame cap makes a glide that never ends fail the expectations instead of looping
    // forever.
    while ((browser.scrollingDown != 0 || browser.scrollingUp != 0) && steps.size() < 300) {
      const int before = browser.scrollY;
      EXPECT_EQ(browser.Frame(), 0);
      steps.push_back(std::abs(browser.scrollY - before));
    }
    return steps;
  }
};

TEST_F(SavesBrowserTest, WithNoGardensOnlyCancelAndEscapeLeave) {
  SavesBrowser browser(*manager, "data");
  // With no gardens, Up, Down, Load and View all do nothing; a following frame with the button
  // released also returns 0.
  for (Point button : {kUp, kDown, kLoad, kView}) {
    EXPECT_EQ(ClickIn(browser, button), 0) << button.x << "," << button.y;
    EXPECT_EQ(browser.Frame(), 0);
  }
  for (int key : {KEY_UP, KEY_DOWN, KEY_RETURN}) EXPECT_EQ(TapIn(browser, key), 0);
  // No thumb sound was played by any of the ignored presses.
  EXPECT_EQ(Thumbs(), 0);
  EXPECT_EQ(TapIn(browser, KEY_ESCAPE), 1);
  // Leave gives an empty path when nothing was loaded.
  EXPECT_EQ(browser.Leave(), "");

  SavesBrowser again(*manager, "data");
  EXPECT_EQ(ClickIn(again, kCancel), 1);
  EXPECT_EQ(again.Leave(), "");
}

TEST_F(SavesBrowserTest, TheGlideSpeedsUpWithTheTimerAndStopsOnTheNextRow) {
  WriteGardens(6);
  SavesBrowser browser(*manager, "data");
  EXPECT_EQ(TapIn(browser, KEY_DOWN), 0);
  // The target row changes at once and plays thumb once, while scrollY only follows over the
  // coming frames.
  EXPECT_EQ(manager->scrollRow, 1);
  EXPECT_EQ(Thumbs(), 1);
  const std::vector<int> steps = GlideSteps(browser);
  // 252 pixels is one row of the grid, since each garden's y steps by 252 per row.
  EXPECT_EQ(browser.scrollY, 252);
  // 0 until the 10 Hz timer's first tick, then one pixel more every tick (six frames at 60
  // frames a second), the last step cut off at the row: a little under a second.
  ASSERT_GE(steps.size(), 50u);
  EXPECT_LT(steps.size(), 60u);
  EXPECT_EQ(steps[0], 0);
  // Steps stay under 20, so 20 counters cover them.
  std::vector<int> framesAt(20, 0);
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    EXPECT_LE(steps[i], steps[i + 1]);
    EXPECT_LE(steps[i + 1], steps[i] + 1);
    ++framesAt[steps[i]];
  }
  // Steps 1 to 8 at six frames each move 216 pixels in 48 frames, and four frames at step 9 cover
  // the remaining 36 to reach 252. The final cut-off step and the one before it are excluded from
  // the six-frame count.
  for (int step = 1; step < steps[steps.size() - 2]; ++step) EXPECT_EQ(framesAt[step], 6) << step;
  // At the last row Down does nothing and plays nothing.
  EXPECT_EQ(TapIn(browser, KEY_DOWN), 0);
  EXPECT_EQ(manager->scrollRow, 1);
  EXPECT_EQ(browser.scrollingDown, 0);
  EXPECT_EQ(Thumbs(), 0);
}

TEST_F(SavesBrowserTest, HeldArrowsMoveTheTargetEveryFrameAndBothTogetherStayPut) {
  WriteGardens(10);
  SavesBrowser browser(*manager, "data");
  HoldKey(KEY_DOWN);
  // Ten gardens allow rows 0 to 3; held Down moves one row per frame and then stays at 3, playing
  // thumb only for the three real moves.
  for (int row : {1, 2, 3, 3, 3}) {
    browser.Frame();
    EXPECT_EQ(manager->scrollRow, row);
  }
  ReleaseKey(KEY_DOWN);
  EXPECT_EQ(Thumbs(), 3);
  GlideSteps(browser);
  EXPECT_EQ(browser.scrollY, 3 * 252);

  TapIn(browser, KEY_UP);
  TapIn(browser, KEY_UP);
  GlideSteps(browser);
  ASSERT_EQ(manager->scrollRow, 1);
  // This call clears the audio log before the both-keys frames are counted.
  Thumbs();
  HoldKey(KEY_DOWN);
  HoldKey(KEY_UP);
  for (int frame = 0; frame < 5; ++frame) {
    browser.Frame();
    EXPECT_EQ(manager->scrollRow, 1);
    EXPECT_EQ(browser.scrollY, 252);
    // Each held arrow still plays thumb every frame, even though the two cancel and nothing moves.
    EXPECT_EQ(Thumbs(), 2);
  }
}

TEST_F(SavesBrowserTest, DownDuringAGlideRestartsTheStepAndUpReversesFromWhereItIs) {
  WriteGardens(10);
  SavesBrowser browser(*manager, "data");
  TapIn(browser, KEY_DOWN);
  for (int frame = 0; frame < 20; ++frame) browser.Frame();
  const int before = browser.scrollY;
  ASSERT_GT(before, 0);
  ASSERT_LT(before, 252);
  TapIn(browser, KEY_DOWN);
  EXPECT_EQ(manager->scrollRow, 2);
  // Retargeting keeps the position and resets the step to 0, so the frame that takes the press
  // moves nothing.
  EXPECT_EQ(browser.scrollY, before);  // the step starts from 0 again
  GlideSteps(browser);
  EXPECT_EQ(browser.scrollY, 504);

  // The mouse Down arrow starts the same glide as the key.
  ClickIn(browser, kDown);
  for (int frame = 0; frame < 30; ++frame) browser.Frame();
  const int reversedAt = browser.scrollY;
  ASSERT_GT(reversedAt, 504);
  ClickIn(browser, kUp);
  EXPECT_EQ(manager->scrollRow, 2);
  EXPECT_EQ(browser.scrollingUp, 1);
  EXPECT_EQ(browser.scrollingDown, 0);
  // Up during a downward glide points the target back at row 2 and starts gliding up from wherever
  // scrollY had reached.
  EXPECT_EQ(browser.scrollY, reversedAt);
  GlideSteps(browser);
  EXPECT_EQ(browser.scrollY, 504);
}

TEST_F(SavesBrowserTest, APressDuringAGlideIsTakenOnceTheGridStandsStill) {
  WriteGardens(6);
  SavesBrowser browser(*manager, "data");
  TapIn(browser, KEY_DOWN);
  MoveMouseTo(kFirstThumb.x, kFirstThumb.y);
  PressMouse();
  ReleaseMouse();
  while (browser.scrollingDown != 0) {
    // While the grid moves, the press waits and selects nothing.
    EXPECT_EQ(manager->selected, 0);
    browser.Frame();
  }
  browser.Frame();
  // The press is taken against the row in view after the glide; at row 1 the top-left cell holds
  // garden 3.
  EXPECT_EQ(manager->selected, 3);  // the row scrolled to: gardens 3 and 4
}

TEST_F(SavesBrowserTest, APressOutsideTheGridIsDroppedSoDraggingItOntoAButtonDoesNothing) {
  SavesBrowser browser(*manager, "data");
  MoveMouseTo(100, 100);
  PressMouse();
  // A press outside the grid is discarded, so holding it and dragging onto Cancel does not count
  // as a Cancel click.
  EXPECT_EQ(browser.Frame(), 0);
  MoveMouseTo(kCancel.x, kCancel.y);
  EXPECT_EQ(browser.Frame(), 0);
  ReleaseMouse();
  // A fresh click on Cancel does leave.
  EXPECT_EQ(ClickIn(browser, kCancel), 1);
}

TEST_F(SavesBrowserTest, LoadNeedsASelectionWhichSurvivesScrollingOutOfView) {
  WriteGardens(6);
  SavesBrowser browser(*manager, "data");
  // Without a selection, Load and View do nothing.
  EXPECT_EQ(ClickIn(browser, kLoad), 0);
  EXPECT_EQ(ClickIn(browser, kView), 0);
  EXPECT_EQ(ClickIn(browser, kFirstThumb), 0);
  // selected counts from 1, and 0 means no selection.
  ASSERT_EQ(manager->selected, 1);
  EXPECT_EQ(ClickIn(browser, kDown), 0);
  GlideSteps(browser);
  browser.Frame();
  EXPECT_EQ(manager->selected, 1);
  const std::string file = manager->saves[0]->file;
  const std::string title = manager->saves[0]->title;
  EXPECT_EQ(ClickIn(browser, kLoad), 1);
  EXPECT_EQ(browser.Leave(), file);
  EXPECT_EQ(manager->loadedTitle, title);
  // Loading clears the selection and empties the list.
  EXPECT_EQ(manager->selected, 0);
  EXPECT_TRUE(manager->saves.empty());

  SavesBrowser again(*manager, "data");  // every visit starts at the top
  EXPECT_EQ(manager->scrollRow, 0);
  EXPECT_EQ(manager->saves.size(), 6u);
}

TEST_F(SavesBrowserTest, ThePanelAndTheGridFadeInOverTenFramesTheButtonsDoNot) {
  WriteGardens(1);
  SavesBrowser browser(*manager, "data");
  testing_hooks::StartDrawLog();
  for (int frame = 1; frame <= 12; ++frame) {
    browser.Frame();
    const auto log = testing_hooks::TakeDrawLog();
    const auto panel = DrawsOf(log, "gfx/frames/saveManager.png");
    ASSERT_EQ(panel.size(), 1u);
    // The alpha climbs by 0.1 a frame and holds at 1 from frame 10.
    EXPECT_NEAR(panel[0].alpha, std::min(frame * 0.1f, 1.0f), 1e-5) << frame;
    EXPECT_EQ(panel[0].x, 190);
    EXPECT_EQ(panel[0].y, 108);
    EXPECT_FLOAT_EQ(panel[0].scaleX, 0.92f);
    EXPECT_FLOAT_EQ(panel[0].scaleY, 0.94f);
    EXPECT_NEAR(DrawsOf(log, "gfx/frames/thumb2.png").at(0).alpha, std::min(frame * 0.1f, 1.0f), 1e-5);
    EXPECT_FLOAT_EQ(DrawsOf(log, "gfx/frames/thumb2.png").at(0).scaleX, 1);
    // The buttons are drawn fully opaque from the first frame.
    EXPECT_FLOAT_EQ(DrawsOf(log, "gfx/buttons/load.png").at(0).alpha, 1);
  }
  browser.Leave();
  // Leave puts the global alpha back to 1.
  EXPECT_FLOAT_EQ(GetAlpha(), 1);
}

}  // namespace
