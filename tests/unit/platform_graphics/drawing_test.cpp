/*
 * Tests the drawing calls on the 1024x768 canvas that the DisplayTest fixture opens for each test.
 * Each test clears the canvas with Background, sets blend, colour, alpha, scale, handle or
 * viewport, draws pictures or rectangles, and reads single canvas pixels back. Pictures are built
 * as pixmaps, written as PNG files into the scratch folder and loaded again, so they pass through
 * the normal loader. The draw log hooks record each draw call together with the state it used, so
 * positions and cover rectangles can be checked without sampling pixels. Several tests reopen the
 * display, and one of them asserts that this resets the drawing state.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

// Keeps its own TempDir for picture files. Every Solid call writes to the same solid.png path
// before loading it.
class Drawing : public DisplayTest {
 protected:
  // A picture of one colour, sampled by the nearest pixel unless told otherwise.
  Image Solid(int width, int height, Rgba colour, int flags = 0) {
    // WritePng returns the path it wrote, so the file exists before LoadImage reads it. Flags such
    // as FILTEREDIMAGE are passed on to the loader unchanged.
    return LoadImage(WritePng(scratch_ / "solid.png", SolidPixmap(width, height, colour)), flags);
  }

  // Clears to `background` and draws with alpha blending from a clean state.
  void Background(Rgba background) {
    SetClsColor(background.r, background.g, background.b);
    Cls();
    // Only the blend mode is reset here. Scale, colour, alpha and viewport keep whatever the test
    // last set, so cases that change them restore them themselves.
    SetBlend(ALPHABLEND);
  }

  TempDir scratch_;
};

TEST_F(Drawing, BlendModesCombinePictureAlphaAndColourWithTheCanvas) {
  struct Case {
    const char* name;
    int blend;
    int pictureAlpha;
    float drawAlpha;
    Rgba expected;  // red picture over (0, 0, 200)
  };
  // Worked numbers for red over (0,0,200): alpha 128/255 ≈ 0.5 gives red 128 and blue 200 × 0.5 =
  // 100. Both alphas give 0.5 × 0.5 = 0.25, so red 64 and blue 150. Light blend adds 255 × 0.5 ≈
  // 128 red and keeps blue 200. Shade blend multiplies (1,0,0) by (0,0,0.78), which gives black.
  const Case cases[] = {
      {"picture alpha", ALPHABLEND, 128, 1.0f, {128, 0, 100, 255}},
      {"drawing alpha", ALPHABLEND, 255, 0.5f, {128, 0, 100, 255}},
      {"both alphas multiply", ALPHABLEND, 128, 0.5f, {64, 0, 150, 255}},
      {"alpha above 1 is opaque", ALPHABLEND, 255, 1.6f, {255, 0, 0, 255}},
      {"mask blend blends", MASKBLEND, 128, 1.0f, {128, 0, 100, 255}},
      {"light blend adds", LIGHTBLEND, 255, 0.5f, {128, 0, 200, 255}},
      {"shade blend multiplies", SHADEBLEND, 255, 1.0f, {0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new picture is made per case because the picture alpha differs. Background puts the blend
    // back to ALPHABLEND before the case's own SetBlend.
    Image picture = Solid(4, 4, {255, 0, 0, c.pictureAlpha});
    Background({0, 0, 200, 255});
    SetBlend(c.blend);
    SetAlpha(c.drawAlpha);
    DrawImage(picture, 10, 10);
    // Pixel 11,11 lies inside the 4x4 picture drawn at 10,10. Near allows 2 per channel for
    // rounding in the blend.
    EXPECT_TRUE(Near(CanvasPixel(11, 11), c.expected));
  }
}

TEST_F(Drawing, SolidBlendIgnoresAlpha) {
  Image picture = Solid(4, 4, {255, 0, 0, 128});
  Background({0, 0, 200, 255});
  // Under any other mode the picture alpha 128 and the drawing alpha 0.5 would both halve the red.
  // Solid blend copies it at full strength.
  SetBlend(SOLIDBLEND);
  SetAlpha(0.5f);
  DrawImage(picture, 10, 10);
  EXPECT_TRUE(Near(CanvasPixel(11, 11), {255, 0, 0, 255}));
}

TEST_F(Drawing, ColourTintsPictures) {
  Image picture = Solid(4, 4, {255, 255, 255, 255});
  Background({0, 0, 0, 255});
  // The colour multiplies a white picture channel by channel: 255 × 255/255 = 255, 255 × 128/255 =
  // 128 and 255 × 0 = 0.
  SetColor(255, 128, 0);
  DrawImage(picture, 10, 10);
  EXPECT_TRUE(Near(CanvasPixel(11, 11), {255, 128, 0, 255}));
}

TEST_F(Drawing, PicturesScaleAboutTheirHandle) {
  struct Case {
    const char* name;
    bool midHandle;
    float scale;
    int left, right;  // first and last covered column for a 4x4 picture drawn at x = 100
  };
  // A mid handle sits at 2,2 in a 4x4 picture and is scaled with it. At scale 2 the offset becomes
  // 4, so the 8 columns run from 96 to 103. At scale 0.5 the picture covers 2 columns, 99 and 100.
  const Case cases[] = {
      {"top-left handle, scale 1", false, 1, 100, 103}, {"top-left handle, scale 2", false, 2, 100, 107},
      {"mid handle, scale 1", true, 1, 98, 101},        {"mid handle, scale 2", true, 2, 96, 103},
      {"mid handle, scale 0.5", true, 0.5f, 99, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image picture = Solid(4, 4, {255, 255, 255, 255});
    if (c.midHandle) MidHandleImage(picture);
    Background({0, 0, 0, 255});
    SetScale(c.scale, c.scale);
    DrawImage(picture, 100, 100);
    // Background does not reset the scale, so it is restored before the next case.
    SetScale(1, 1);
    // Rows are probed at the same index as columns. The picture is drawn at 100,100 with equal
    // scales, so its covered rows equal its covered columns.
    EXPECT_EQ(CanvasPixel(c.left - 1, c.left).r, 0);
    EXPECT_EQ(CanvasPixel(c.left, c.left).r, 255);
    EXPECT_EQ(CanvasPixel(c.right, c.right).r, 255);
    EXPECT_EQ(CanvasPixel(c.right + 1, c.right).r, 0);
  }
}

TEST_F(Drawing, FractionalPositionsAreKeptWhenFiltered) {
  // Black and white halves: half a pixel to the right, the pixel between them turns grey.
  auto pixmap = SolidPixmap(2, 1, {0, 0, 0, 255});
  SetPixel(pixmap, 1, 0, {255, 255, 255, 255});
  Image picture = LoadImage(WritePng(scratch_ / "halves.png", pixmap), FILTEREDIMAGE);
  Background({0, 0, 0, 255});
  DrawImage(picture, 100, 10);
  // With filtering, the half-pixel shift puts the black-white edge through column 201, which
  // blends to about 128. The draw at whole x = 100 leaves column 101 pure white.
  DrawImage(picture, 200.5f, 10);
  EXPECT_EQ(CanvasPixel(101, 10).r, 255);
  EXPECT_NEAR(CanvasPixel(201, 10).r, 128, 3);
}

// Where transparent pixels change nothing, a draw covers only the canvas pixels its visible
// part reaches. Every pixel that any visible pixel can reach, by nearest or linear sampling at
// any scale, mirrored or not, must lie in that cover, and the visible pixels must show.
TEST_F(Drawing, ADrawCoversEveryPixelItsVisiblePixelsReach) {
  // 16x12, transparent but for four opaque corners of a block and one barely visible pixel.
  auto pixmap = SolidPixmap(16, 12, {90, 90, 90, 0});
  const struct {
    int x, y;
    Rgba colour;
  } visible[] = {{4, 3, {255, 0, 0, 255}},
                 {11, 3, {255, 255, 255, 255}},
                 {4, 8, {0, 0, 255, 255}},
                 {11, 8, {0, 255, 0, 255}},
                 {13, 10, {255, 255, 0, 1}}};
  // The last pixel has alpha 1. It must still be covered by the draw, but it is too faint to check
  // that it shows.
  for (const auto& v : visible) SetPixel(pixmap, v.x, v.y, v.colour);
  const std::string path = WritePng(scratch_ / "sparse.png", pixmap);
  struct Case {
    const char* name;
    int flags;
    float scaleX, scaleY, x, y;
    bool midHandle;
  };
  // The cases include a negative scale with a mid handle, which mirrors the picture about its
  // centre. Negative scaleY with scaleX 2.5 flips it vertically.
  const Case cases[] = {
      {"nearest, on the pixel grid", 0, 1, 1, 100, 50, false},
      {"filtered, off the grid", FILTEREDIMAGE, 1, 1, 100.5f, 50.25f, false},
      {"filtered, enlarged", FILTEREDIMAGE, 3, 3, 100.3f, 50.7f, false},
      {"filtered, mirrored", FILTEREDIMAGE, -2, 1.5f, 300.4f, 200.6f, true},
      {"filtered, shrunk", FILTEREDIMAGE, 0.5f, 0.5f, 400.25f, 300.75f, false},
      {"nearest, enlarged about the middle", 0, 2.5f, -2.5f, 500.5f, 400.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image picture = LoadImage(path, c.flags);
    if (c.midHandle) MidHandleImage(picture);
    Background({0, 0, 0, 255});
    SetScale(c.scaleX, c.scaleY);
    // The log is taken around this single DrawImage, so entry 0 is that draw.
    testing_hooks::StartDrawLog();
    DrawImage(picture, c.x, c.y);
    const auto log = testing_hooks::TakeDrawLog();
    testing_hooks::StopDrawLog();
    SetScale(1, 1);
    ASSERT_EQ(log.size(), 1u);
    const auto& call = log[0];
    // The largest case, scale 3 from the top-left corner, spans 48x36 canvas pixels. A 60-pixel
    // margin around the position therefore holds every reachable pixel.
    for (int py = int(c.y) - 60; py < int(c.y) + 60; ++py) {
      for (int px = int(c.x) - 60; px < int(c.x) + 60; ++px) {
        // Where the pixel's centre samples the picture, in picture pixels.
        const float u = (px + 0.5f - call.left) / c.scaleX, v = (py + 0.5f - call.top) / c.scaleY;
        bool reached = false;
        for (const auto& p : visible)
          reached |= std::abs(u - (p.x + 0.5f)) < 1 && std::abs(v - (p.y + 0.5f)) < 1;
        const bool covered = px >= call.coverX && px < call.coverX + call.coverWidth && py >= call.coverY &&
                             py < call.coverY + call.coverHeight;
        if (reached && !covered) ADD_FAILURE() << "pixel " << px << ", " << py << " is left out";
      }
    }
    // When the picture is shrunk, a visible pixel can be skipped or averaged away. The showing
    // check therefore runs only for scales of magnitude 1 or more.
    if (std::abs(c.scaleX) < 1) continue;
    for (const auto& p : visible) {
      if (p.colour.a < 255) continue;
      // This is the canvas pixel containing the picture pixel's centre. In the first case, left
      // 100 and picture x 4 give floor(104.5) = 104.
      const int px = int(std::floor(call.left + (p.x + 0.5f) * c.scaleX));
      const int py = int(std::floor(call.top + (p.y + 0.5f) * c.scaleY));
      EXPECT_NE(CanvasPixel(px, py), (Rgba{0, 0, 0, 255})) << "picture pixel " << p.x << ", " << p.y;
    }
  }
}

TEST_F(Drawing, NoneAndMissingFramesDrawNothing) {
  Image strip = Solid(4, 4, {255, 255, 255, 255});
  Background({0, 0, 0, 255});
  DrawImage(nullptr, 0, 0);
  // The picture has a single frame, so frames 1 and -1 are out of range and draw nothing, as do
  // the null and empty pictures.
  DrawImage(strip, 0, 0, 1);
  DrawImage(strip, 0, 0, -1);
  DrawImage(CreateImage(0, 0, 1, -1), 0, 0);
  EXPECT_EQ(CanvasPixel(1, 1).r, 0);
}

TEST_F(Drawing, RectanglesGrowFromTheirCornerInAnyDirection) {
  struct Case {
    const char* name;
    float x, width, scale;
    int first, last;  // covered columns
  };
  // A pixel is covered when its centre lies inside the rectangle. Example: 184/19 ≈ 9.68, so the
  // rectangle ends at 434.68; centre 434.5 is in and 435.5 is out. A width of -50 from x = 200
  // covers 150..199. Scale 2 doubles the width but not x, giving 200..219.
  const Case cases[] = {
      {"plain", 200, 50, 1, 200, 249},
      {"negative width extends left", 200, -50, 1, 150, 199},
      {"fractional width keeps its fraction", 425, 184.0f / 19, 1, 425, 434},
      {"scaled from the top-left", 200, 10, 2, 200, 219},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Background({0, 0, 0, 255});
    SetColor(255, 0, 0);
    SetScale(c.scale, 1);
    DrawRect(c.x, 100, c.width, 10);
    SetScale(1, 1);
    // Row 105 is the middle of the 10-row rectangle drawn from y 100.
    EXPECT_EQ(CanvasPixel(c.first - 1, 105).r, 0);
    EXPECT_EQ(CanvasPixel(c.first, 105).r, 255);
    EXPECT_EQ(CanvasPixel(c.last, 105).r, 255);
    EXPECT_EQ(CanvasPixel(c.last + 1, 105).r, 0);
  }
}

TEST_F(Drawing, RectanglesUseColourAndAlpha) {
  Background({0, 0, 200, 255});
  SetColor(255, 0, 0);
  SetAlpha(0.5f);
  DrawRect(10, 10, 5, 5);
  // Half-alpha red over (0,0,200) gives 255 × 0.5 ≈ 128 red and 200 × 0.5 = 100 blue.
  EXPECT_TRUE(Near(CanvasPixel(12, 12), {128, 0, 100, 255}));
}

TEST_F(Drawing, ViewportClipsDrawingButNotCls) {
  Background({0, 0, 0, 255});
  SetViewport(100, 100, 50, 50);
  SetColor(255, 0, 0);
  DrawRect(0, 0, 1024, 768);
  // White is set so that the red used for the rectangle does not tint the green picture. The
  // picture is drawn last and covers the rectangle inside the viewport.
  SetColor(255, 255, 255);
  DrawImage(Solid(1024, 768, {0, 255, 0, 255}), 0, 0);
  EXPECT_EQ(CanvasPixel(99, 100), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(CanvasPixel(100, 100), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(CanvasPixel(149, 149), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(CanvasPixel(150, 149), (Rgba{0, 0, 0, 255}));

  SetClsColor(10, 20, 30);
  // Cls ignores the viewport and fills the whole canvas, corners included.
  Cls();
  EXPECT_EQ(CanvasPixel(0, 0), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(CanvasPixel(1023, 767), (Rgba{10, 20, 30, 255}));
}

// A window of the canvas's size is drawn into directly; a full screen larger than the canvas
// draws into a canvas that each flip shows letterboxed. Both keep their state across a flip.
struct DisplayKind {
  const char* name;
  int width, height, depth;
};
constexpr DisplayKind kDisplayKinds[] = {{"window", 1024, 768, 0}, {"letterboxed full screen", 640, 400, 32}};

TEST_F(Drawing, ViewportSurvivesFlip) {
  for (const auto& kind : kDisplayKinds) {
    SCOPED_TRACE(kind.name);
    // Graphics replaces the display the fixture opened, and TearDown's EndGraphics closes the last
    // one.
    Graphics(kind.width, kind.height, kind.depth, 60, 0);
    Background({0, 0, 0, 255});
    SetViewport(0, 0, 10, 10);
    Flip(0);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 100, 100);
    // The viewport was set before the Flip, so pixel 20,20, outside its 10x10 area, must stay
    // black afterwards.
    EXPECT_EQ(CanvasPixel(20, 20).r, 0);
    EXPECT_EQ(CanvasPixel(5, 5).r, 255);
  }
}

TEST_F(Drawing, CanvasKeepsItsPictureAcrossFlip) {
  for (const auto& kind : kDisplayKinds) {
    SCOPED_TRACE(kind.name);
    Graphics(kind.width, kind.height, kind.depth, 60, 0);
    Background({0, 0, 0, 255});
    SetColor(0, 0, 255);
    DrawRect(5, 5, 10, 10);
    Flip(0);
    EXPECT_EQ(CanvasPixel(6, 6), (Rgba{0, 0, 255, 255}));
    // The far corner uses the display's own size, 640x400 for full screen, so this also checks
    // that the canvas has the size that was asked for.
    EXPECT_EQ(CanvasPixel(kind.width - 1, kind.height - 1), (Rgba{0, 0, 0, 255}));
  }
}

TEST_F(Drawing, OpeningADisplayResetsTheDrawingStateAndKeepsPictures) {
  Image picture = Solid(4, 4, {0, 255, 0, 255});
  DrawImage(picture, 0, 0);  // made a texture for the first display
  SetBlend(ALPHABLEND);
  SetAlpha(0.3f);
  SetColor(1, 2, 3);
  SetScale(2, 3);
  SetViewport(5, 5, 5, 5);
  SetClsColor(9, 9, 9);
  SetImageFont(LoadImageFont(BundleFont(), 20));
  EndGraphics();
  Graphics(1024, 768, 0, 60, 0);

  int r, g, b;
  GetColor(r, g, b);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(GetAlpha(), 1.0f);
  // The fourth channel is fixed at 0 so that Rgba compares only the three colour channels.
  EXPECT_EQ((Rgba{r, g, b, 0}), (Rgba{255, 255, 255, 0}));
  EXPECT_EQ(sx, 1.0f);
  EXPECT_EQ(sy, 1.0f);
  EXPECT_EQ(GetImageFont(), nullptr);
  Cls();
  // Black, not the 9,9,9 set before the display was closed.
  EXPECT_EQ(CanvasPixel(500, 500), (Rgba{0, 0, 0, 255}));
  // Solid blend and the full viewport: the picture lands far from the old viewport.
  DrawImage(picture, 600, 600);
  // Exact green shows the old tint 1,2,3 and alpha 0.3 are gone, and pixel 601 lies outside the
  // old 5,5 viewport.
  EXPECT_EQ(CanvasPixel(601, 601), (Rgba{0, 255, 0, 255}));
}

TEST_F(Drawing, PicturesOutliveTheirDisplay) {
  Image picture = Solid(4, 4, {0, 255, 0, 255});
  DrawImage(picture, 0, 0);
  EndGraphics();
  // The test passes by not crashing: drawing after EndGraphics and releasing the picture must not
  // touch the closed display.
  DrawImage(picture, 0, 0);  // no display: nothing happens
  picture.reset();           // its texture went with the display; nothing to free
  SUCCEED();
}

TEST_F(Drawing, DrawLogRecordsEachCallWithItsState) {
  Image picture = Solid(4, 4, {0, 255, 0, 255}, FILTEREDIMAGE);
  testing_hooks::StartDrawLog();
  Cls();
  SetBlend(ALPHABLEND);
  SetColor(10, 20, 30);
  SetAlpha(0.25f);
  SetScale(2, 3);
  SetImageHandle(picture, 1, 2);
  SetViewport(5, 6, 70, 80);
  // Worked: a 4x4 picture at scale 2x3 becomes 8x12. Its handle 1,2 scales to 2,6, so left = 7.5 −
  // 2 = 5.5 and top = 8 − 6 = 2.
  DrawImage(picture, 7.5f, 8, 0);
  DrawRect(1, 2, -3, 4);
  SetImageFont(nullptr);
  DrawText("Hi", 5, 6);
  auto log = testing_hooks::TakeDrawLog();
  testing_hooks::StopDrawLog();
  // This draw comes after StopDrawLog, so it must not appear in the final TakeDrawLog.
  DrawRect(0, 0, 1, 1);

  // Only the four draw calls make entries. The Set calls only change the state recorded with the
  // draws that follow them.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].op, "cls");
  EXPECT_EQ(log[1].op, "image");
  EXPECT_EQ(log[1].image, ImagePath(picture));
  EXPECT_EQ(log[1].x, 7.5f);
  EXPECT_EQ(log[1].width, 8.0f);
  EXPECT_EQ(log[1].height, 12.0f);
  EXPECT_EQ(log[1].left, 5.5f);  // the handle, scaled, lands on the position
  EXPECT_EQ(log[1].top, 2.0f);
  EXPECT_TRUE(log[1].linear);  // a filtered picture drawn scaled
  EXPECT_EQ(std::vector<int>({log[1].clipX, log[1].clipY, log[1].clipWidth, log[1].clipHeight}),
            std::vector<int>({5, 6, 70, 80}));
  EXPECT_EQ(log[1].alpha, 0.25f);
  EXPECT_EQ(log[1].blend, ALPHABLEND);
  EXPECT_EQ((Rgba{log[1].red, log[1].green, log[1].blue, 0}), (Rgba{10, 20, 30, 0}));
  EXPECT_EQ(log[2].op, "rect");
  EXPECT_EQ(log[2].width, -3.0f);
  EXPECT_EQ(log[2].scaleY, 3.0f);
  EXPECT_EQ(log[3].op, "text");
  EXPECT_EQ(log[3].text, "Hi");
  // With no font set the entry's font is empty.
  EXPECT_EQ(log[3].font, "");
  EXPECT_TRUE(testing_hooks::TakeDrawLog().empty());
}

TEST(DrawingWithoutDisplay, CallsAreLoggedButDrawNothing) {
  EndGraphics();
  testing_hooks::StartDrawLog();
  Cls();
  DrawRect(0, 0, 10, 10);
  auto log = testing_hooks::TakeDrawLog();
  testing_hooks::StopDrawLog();
  // Cls and DrawRect are still logged without a display, while GrabPixmap has no canvas to read
  // and returns null.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(GrabPixmap(0, 0, 1, 1), nullptr);
  EXPECT_EQ(GraphicsWidth(), 0);
}

}  // namespace
