/*
 * Checks opening the display with RunGraphics, and drawing the mouse pointer with TCursor.
 * Graphics modes are faked through testing hooks. The pointer is checked by reading back the drawn
 * frame, and by the draw log when its picture is missing.
 */
#include "shell/display.h"

#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "shell/cursor.h"
#include "support/display.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

using Modes = std::vector<testing_hooks::GraphicsMode>;

class RunGraphicsTest : public ::testing::Test {
 protected:
  // Each test opens the display itself; closing it and clearing graph here keeps the next test
  // from seeing it.
  void TearDown() override {
    EndGraphics();
    graph = nullptr;
  }
};

TEST_F(RunGraphicsTest, FullScreenOnlyWhenAn800x600ModeHasATriedDepth) {
  // Full screen needs an 800x600 mode at 16, 24 or 32 bits. The refresh rate does not matter, and
  // 8 or 15 bits do not count.
  const struct {
    const char* name;
    Modes modes;
    bool fullScreen;
  } cases[] = {
      {"800x600 at 32 bits", {{800, 600, 32, 60}}, true},
      {"800x600 only at 16 bits", {{1024, 768, 32, 60}, {800, 600, 16, 75}}, true},
      {"800x600 at 24 bits, any rate", {{800, 600, 24, 85}}, true},
      {"no 800x600 mode", {{1024, 768, 32, 60}, {640, 480, 16, 60}}, false},
      {"800x600 at an untried depth", {{800, 600, 8, 60}, {800, 600, 15, 60}}, false},
      {"no modes at all", {}, false},
  };
  for (const auto& c : cases) {
    testing_hooks::SetGraphicsModes(c.modes);
    RunGraphics(1, 0);
    ASSERT_NE(graph, nullptr) << c.name;
    EXPECT_EQ(IsFullScreen(), c.fullScreen) << c.name;
    // The reported size stays 1024x768 whether or not full screen was granted.
    EXPECT_EQ(GraphicsWidth(), 1024) << c.name;
    EXPECT_EQ(GraphicsHeight(), 768) << c.name;
    // A first argument of 0 gives a window, whatever modes exist.
    RunGraphics(0, 1);
    EXPECT_FALSE(IsFullScreen()) << c.name;
    EndGraphics();
  }
}

// Reopening gives a new handle and puts alpha back to 1 after it was set to 0.3.
TEST_F(RunGraphicsTest, ReopeningReplacesTheDisplayAndResetsTheDrawingState) {
  testing_hooks::SetGraphicsModes({{800, 600, 32, 60}});
  RunGraphics(0, 0);
  const GraphicsHandle window = graph;
  SetAlpha(0.3f);
  RunGraphics(1, 1);
  EXPECT_NE(graph, window);
  EXPECT_TRUE(IsFullScreen());
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  RunGraphics(0, 1);
  EXPECT_FALSE(IsFullScreen());
}

class CursorTest : public DisplayTest {
 protected:
  TempDir dir;
  ScopedCurrentDir cwd{dir.path()};
};

TEST_F(CursorTest, PicturePixel22x8SitsOnTheMouse) {
  // The red 40x30 picture is drawn with its pixel (22, 8) on the pointer at (500, 400), so it
  // covers x 478..517 and y 392..421.
  WriteSolidPng(dir / "gfx/coursors/kursorMain.png", 40, 30, {255, 0, 0, 255});
  TCursor pointer;
  MoveMouseTo(500, 400);
  SetClsColor(0, 0, 0);
  Cls();
  pointer.Draw();
  const Pixmap frame = GrabPixmap(0, 0, 1024, 768);
  ASSERT_NE(frame, nullptr);
  // Bounds start outside the frame, so the first red pixel found sets each one.
  int left = 1024, top = 768, right = -1, bottom = -1;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      if (PixelAt(frame, x, y).r > 128) {
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x), bottom = std::max(bottom, y);
      }
    }
  }
  EXPECT_EQ(left, 478);
  EXPECT_EQ(top, 392);
  EXPECT_EQ(right, 478 + 39);
  EXPECT_EQ(bottom, 392 + 29);
}

// Loading fails in the constructor with one notice; Draw then logs nothing at all.
TEST_F(CursorTest, MissingPictureGivesANoticeAndDrawsNothing) {
  testing_hooks::CaptureNotices(true);
  TCursor pointer;
  EXPECT_EQ(testing_hooks::TakeNotices(), std::vector<std::string>{"Nie mozna zaladowac kursora"});
  testing_hooks::CaptureNotices(false);
  testing_hooks::StartDrawLog();
  pointer.Draw();
  EXPECT_TRUE(testing_hooks::TakeDrawLog().empty());
}

}  // namespace
