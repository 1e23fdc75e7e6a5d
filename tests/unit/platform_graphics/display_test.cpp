#include "platform/display.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/internal/canvas_view.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"
#include "support/x_server.h"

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

namespace {

constexpr const char* kOnOwnServer = "PELWYN_TEST_ON_OWN_X_SERVER";

// Runs this test program again with only `filter`, in a process of its own on `display`;
// its exit status and output.
std::pair<int, std::string> RunAloneOn(const std::string& display, const std::string& filter) {
  TempDir scratch;
  const std::string output = scratch / "output.txt";
  const pid_t child = fork();
  if (child == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv(kOnOwnServer, "1", 1);
    const std::string filterArgument = "--gtest_filter=" + filter;
    if (!freopen(output.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) _exit(126);
    execl("/proc/self/exe", "test_platform_graphics", filterArgument.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = -1;
  waitpid(child, &status, 0);
  std::ifstream file(output);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>())};
}

// Full screen on a screen of another shape than the canvas (1280x1024 against 1024x768): the
// window, read back after Flip, shows the canvas scaled to the screen's width and centred
// between black bars, so that the pointer lands where the picture is. The canvas: red top left,
// green bottom right, blue elsewhere.
TEST(LetterboxedFullScreen, WindowShowsTheCanvasScaledAndCentred) {
  if (!std::getenv(kOnOwnServer)) {
    // Such a screen needs a window system of its own, and SDL's video starts once a process.
    XServer server(1280, 1024);
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (scripts/install-packages)";
    const auto [status, output] =
        RunAloneOn(server.display(), "LetterboxedFullScreen.WindowShowsTheCanvasScaledAndCentred");
    EXPECT_EQ(status, 0) << output;
    return;
  }
  StartPlatformOnce();
  GraphicsHandle graphics = Graphics(1024, 768, 32, 60, 0);
  ASSERT_TRUE(IsFullScreen());
  SetClsColor(0, 0, 255);
  Cls();
  SetColor(255, 0, 0);
  DrawRect(0, 0, 512, 384);
  SetColor(0, 255, 0);
  DrawRect(512, 384, 512, 384);
  Flip(0);
  const Pixmap window = platform_internal::GrabWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->width, 1280);
  ASSERT_EQ(window->height, 1024);
  // Scale 1.25: the canvas fills 1280x960 from row 32; bars of 32 rows above and below.
  const Rgba black{0, 0, 0, 255}, red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
  struct Point {
    int x, y;
    Rgba colour;
  };
  const Point points[] = {
      {300, 10, black},   {1000, 1013, black}, {300, 29, black},   {300, 35, red},
      {620, 500, red},    {660, 500, blue},    {620, 540, blue},   {660, 540, green},
      {1277, 988, green}, {2, 988, blue},      {1000, 995, black}, {1277, 35, blue},
  };
  for (const Point& p : points) {
    EXPECT_TRUE(Near(PixelAt(window, p.x, p.y), p.colour)) << "window pixel " << p.x << ", " << p.y;
  }
  CloseGraphics(graphics);
}

}  // namespace
