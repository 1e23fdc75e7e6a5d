/*
 * Checks text drawing with a font loaded from the bundle and with the built-in font: where glyphs
 * land, colour, scale, measured width and height, and loading before a display exists. Drawn
 * output is judged by the box of non-black pixels on the 1024x768 canvas.
 */
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/pixmap.h"
#include "support/display.h"
#include "support/paths.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

class Text : public DisplayTest {
 protected:
  // The bounding box of pixels that differ from the black background, or an empty box.
  struct Box {
    // The box starts inverted (left 1024 past right -1), so Empty() holds until Painted finds a
    // pixel; the first pixel found sets all four edges.
    int left = 1024, top = 768, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
  };
  // Grabs the whole canvas; any pixel other than opaque black, smoothed glyph edges included,
  // widens the box.
  static Box Painted() {
    Box box;
    Pixmap canvas = GrabPixmap(0, 0, 1024, 768);
    for (int y = 0; y < 768; ++y) {
      for (int x = 0; x < 1024; ++x) {
        if (PixelAt(canvas, x, y) == Rgba{0, 0, 0, 255}) continue;
        box.left = std::min(box.left, x), box.right = std::max(box.right, x);
        box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
      }
    }
    return box;
  }
  void Clear() {
    SetClsColor(0, 0, 0);
    Cls();
    // Alpha blending lets a smoothed font's partly transparent edge pixels blend into the black
    // rather than replace it.
    SetBlend(ALPHABLEND);
  }

  TempDir scratch_;
};

TEST_F(Text, LoadedFontDrawsInsideItsLineBox) {
  ImageFont font = LoadImageFont(BundleFont(), 42, SMOOTHFONT);
  ASSERT_NE(font, nullptr);
  SetImageFont(font);
  Clear();
  DrawText("Pelwyn", 100, 200);
  Box box = Painted();
  ASSERT_FALSE(box.Empty());
  EXPECT_GE(box.left, 100);
  // Painted pixels must fall within [x, x + TextWidth] and [y, y + TextHeight] of the draw
  // position (100, 200).
  EXPECT_LE(box.right, 100 + TextWidth("Pelwyn"));
  EXPECT_GE(box.top, 200);
  EXPECT_LE(box.bottom, 200 + TextHeight("Pelwyn"));
}

TEST_F(Text, ColourAndScaleApply) {
  SetImageFont(LoadImageFont(BundleFont(), 20));
  Clear();
  SetColor(255, 0, 0);
  SetScale(2, 2);
  DrawText("MMMM", 10, 10);
  Box box = Painted();
  // The scale goes back to 1 before TextWidth, so the comparison holds unscaled width against the
  // drawn width. Doubled glyphs must reach past 1.5 times that width.
  SetScale(1, 1);
  EXPECT_GT(box.right - 10, TextWidth("MMMM") * 3 / 2);
  Pixmap canvas = GrabPixmap(0, 0, 1024, 768);
  int reddest = 0;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      Rgba pixel = PixelAt(canvas, x, y);
      // With colour (255, 0, 0) no glyph pixel may gain green, and at least one must reach full
      // red.
      EXPECT_EQ(pixel.g, 0);
      reddest = std::max(reddest, pixel.r);
    }
  }
  EXPECT_EQ(reddest, 255);
}

TEST_F(Text, WidthGrowsWithTheTextAndHeightWithTheSize) {
  SetImageFont(LoadImageFont(BundleFont(), 14));
  // The empty string measures 0, and each longer string must measure more than the one before.
  int previous = TextWidth("");
  EXPECT_EQ(previous, 0);
  for (const char* text : {"a", "ab", "abc", "abc def"}) {
    EXPECT_GT(TextWidth(text), previous) << text;
    previous = TextWidth(text);
  }
  int small = TextHeight("x");
  SetImageFont(LoadImageFont(BundleFont(), 42));
  // Size 42 must be more than twice the height of size 14.
  EXPECT_GT(TextHeight("x"), small * 2);
}

TEST_F(Text, BuiltInFontWorksWithoutAnyLoadedFont) {
  SetImageFont(nullptr);
  EXPECT_GT(TextWidth("Hello"), 0);
  EXPECT_GT(TextHeight("Hello"), 0);
  Clear();
  DrawText("Hello", 10, 10);
  EXPECT_FALSE(Painted().Empty());
}

TEST_F(Text, MissingFontIsNoneAndNoneSelectsTheBuiltInFont) {
  EXPECT_EQ(LoadImageFont(scratch_ / "missing.ttf", 14), nullptr);
  // A size of 0 is refused like a missing file.
  EXPECT_EQ(LoadImageFont(BundleFont(), 0), nullptr);
  SetImageFont(nullptr);
  int builtIn = TextWidth("Garden");
  SetImageFont(LoadImageFont(BundleFont(), 42));
  ASSERT_NE(TextWidth("Garden"), builtIn);
  // Passing null brings back exactly the built-in font's widths.
  SetImageFont(nullptr);
  EXPECT_EQ(TextWidth("Garden"), builtIn);
}

TEST_F(Text, FontsLoadBeforeAnyDisplayAndLatin1BytesAreCharacters) {
  EndGraphics();
  ImageFont font = LoadImageFont(BundleFont(), 22);
  ASSERT_NE(font, nullptr);
  Graphics(1024, 768, 0, 60, 0);
  SetImageFont(font);
  // The single byte 0xF3 counts as one character with a glyph, both when measured and when drawn.
  EXPECT_GT(TextWidth("\xF3"), 0);  // o with an acute accent
  Clear();
  DrawText("\xF3", 10, 10);
  EXPECT_FALSE(Painted().Empty());
}

}  // namespace
