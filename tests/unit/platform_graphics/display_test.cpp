#include "platform/display.h"

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/internal/canvas_view.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

TEST(Display, ModeListCanBeReplaced) {
  testing_hooks::SetGraphicsModes({{800, 600, 16, 60}, {1024, 768, 32, 75}});
  ASSERT_EQ(CountGraphicsModes(), 2);
  int width, height, depth, hertz;
  GetGraphicsMode(1, width, height, depth, hertz);
  EXPECT_EQ(std::vector<int>({width, height, depth, hertz}), std::vector<int>({1024, 768, 32, 75}));
  GetGraphicsMode(2, width, height, depth, hertz);
  EXPECT_EQ(std::vector<int>({width, height, depth, hertz}), std::vector<int>({0, 0, 0, 0}));
}

TEST(Display, WindowAndFullScreenOpenTheCanvasAndCloseCleanly) {
  for (int depth : {0, 32}) {
    SCOPED_TRACE(depth);
    GraphicsHandle graphics = Graphics(1024, 768, depth, 60, 0);
    ASSERT_NE(graphics, nullptr);
    EXPECT_EQ(IsFullScreen(), depth != 0);
    EXPECT_NE(platform_internal::CurrentWindow(), nullptr);
    EXPECT_EQ(GraphicsWidth(), 1024);
    EXPECT_EQ(GraphicsHeight(), 768);
    // Whatever the letterbox, a canvas pixel maps to the window and back onto itself.
    for (auto [x, y] : {std::pair{0, 0}, {512, 384}, {1023, 767}, {37, 700}}) {
      int wx, wy, cx, cy;
      platform_internal::CanvasToWindow(x, y, wx, wy);
      platform_internal::WindowToCanvas(wx, wy, cx, cy);
      EXPECT_EQ(cx, x);
      EXPECT_EQ(cy, y);
    }
    CloseGraphics(graphics);
    EXPECT_FALSE(IsFullScreen());
    EXPECT_EQ(platform_internal::CurrentWindow(), nullptr);
  }
}

TEST(Display, ClosingAnOldHandleLeavesTheNewDisplayOpen) {
  GraphicsHandle first = Graphics(1024, 768, 0, 60, 0);
  GraphicsHandle second = Graphics(1024, 768, 0, 60, 0);  // replaces the first
  CloseGraphics(first);
  EXPECT_EQ(GraphicsWidth(), 1024);
  CloseGraphics(second);
  EXPECT_EQ(GraphicsWidth(), 0);
  CloseGraphics(nullptr);
}

TEST(Display, WithoutADisplayWindowAndCanvasPixelsAreTheSame) {
  EndGraphics();
  int x, y;
  platform_internal::WindowToCanvas(-3, 900, x, y);
  EXPECT_EQ(x, -3);
  EXPECT_EQ(y, 900);
  platform_internal::CanvasToWindow(12, 34, x, y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
}

class Canvas : public DisplayTest {
 protected:
  TempDir scratch_;
};

TEST_F(Canvas, SavedCanvasHoldsTheLastFlippedFrame) {
  SetClsColor(90, 60, 30);
  Cls();
  Flip(0);
  ASSERT_TRUE(platform_internal::SaveCanvasPNG(scratch_ / "frame.png"));
  Pixmap saved = LoadPixmap(scratch_ / "frame.png");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->width, 1024);
  EXPECT_EQ(saved->height, 768);
  EXPECT_EQ(PixelAt(saved, 1023, 767), (Rgba{90, 60, 30, 255}));
}

TEST_F(Canvas, EveryFlipCountsAFrame) {
  testing_hooks::UseVirtualClock(true);  // so that the paced flips do not wait
  long before = testing_hooks::FrameCount();
  for (int frame = 0; frame < 120; ++frame) Flip(frame % 3 - 1);
  testing_hooks::UseVirtualClock(false);
  EXPECT_EQ(testing_hooks::FrameCount() - before, 120);
}

}  // namespace

namespace {

// Pictures and fonts kept in statics are destroyed after main returns, while the display may
// still be open or already gone: neither may crash the exit.
TEST(DisplayLifetime, PicturesAndFontsInStaticsSurviveTheProcessExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (bool closeFirst : {false, true}) {
    EXPECT_EXIT(
        {
          static Image picture;
          static ImageFont font;
          picture = CreateImage(4, 4);
          font = LoadImageFont(BundleFont(), 20);
          Graphics(1024, 768, 0, 60, 0);
          SetImageFont(font);
          DrawImage(picture, 0, 0);
          DrawText("kept", 0, 0);
          Flip(0);
          if (closeFirst) EndGraphics();
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << (closeFirst ? "display closed first" : "display still open");
  }
}

}  // namespace
