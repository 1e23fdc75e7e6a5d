/*
 * Checks pixmaps: grabbing the canvas, bilinear resizing, and saving PNGs so that they load back
 * exactly, including the failures of each. The grab tests run on the display fixture; resize and
 * file tests run without a display.
 */
#include "platform/pixmap.h"

#include <filesystem>

#include "platform/draw.h"
#include "support/display.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

class Pixmaps : public DisplayTest {};

TEST_F(Pixmaps, GrabReadsTheCanvasAsLastDrawnAndOpaque) {
  SetClsColor(10, 20, 30);
  Cls();
  SetBlend(SOLIDBLEND);
  SetColor(200, 100, 50);
  // The rectangle covers x 100..101 on row 50. The grab starts at x 99, so grab columns 1 and 2
  // hold the rectangle, while column 0 and row 1 hold the clear colour. Every grabbed alpha reads
  // 255 despite the half alpha.
  SetAlpha(0.5f);  // solid blend leaves a half alpha in the canvas itself
  DrawRect(100, 50, 2, 1);
  Pixmap grab = GrabPixmap(99, 50, 4, 2);
  ASSERT_NE(grab, nullptr);
  ASSERT_EQ(grab->width, 4);
  ASSERT_EQ(grab->height, 2);
  EXPECT_EQ(PixelAt(grab, 0, 0), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(PixelAt(grab, 1, 0), (Rgba{200, 100, 50, 255}));
  EXPECT_EQ(PixelAt(grab, 2, 0), (Rgba{200, 100, 50, 255}));
  EXPECT_EQ(PixelAt(grab, 1, 1), (Rgba{10, 20, 30, 255}));
}

TEST_F(Pixmaps, GrabBeyondTheCanvasLeavesTheRestTransparent) {
  SetClsColor(10, 20, 30);
  Cls();
  // Only grab columns 0..1 and rows 0..1 lie on the canvas, so index 2 in either direction falls
  // outside it and reads as all zero.
  Pixmap grab = GrabPixmap(1022, 766, 4, 4);
  ASSERT_NE(grab, nullptr);
  EXPECT_EQ(PixelAt(grab, 1, 1), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(PixelAt(grab, 2, 1), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(PixelAt(grab, 1, 2), (Rgba{0, 0, 0, 0}));
  // A zero width gives no pixmap at all.
  EXPECT_EQ(GrabPixmap(0, 0, 0, 5), nullptr);
}

// Worked numbers: destination centre 1.5 maps to source 0.25, a quarter of the way from 0 to 255,
// which gives 63.75, rounded to 64. Centre 2.5 maps to 0.75, which gives 191.25, rounded to 191.
// The two outer centres clamp to the end pixels.
TEST(PixmapResize, BilinearMapsPixelCentresOntoPixelCentres) {
  auto source = SolidPixmap(2, 1, {0, 0, 0, 255});
  SetPixel(source, 1, 0, {255, 255, 255, 255});
  Pixmap wide = ResizePixmap(source, 4, 1);
  ASSERT_NE(wide, nullptr);
  // Centres 0.5, 1.5, 2.5, 3.5 map to -0.25, 0.25, 0.75, 1.25: clamped, then blended.
  EXPECT_EQ(PixelAt(wide, 0, 0).r, 0);
  EXPECT_EQ(PixelAt(wide, 1, 0).r, 64);
  EXPECT_EQ(PixelAt(wide, 2, 0).r, 191);
  EXPECT_EQ(PixelAt(wide, 3, 0).r, 255);

  // A 4x shrink of one flat colour must keep that colour up to the last corner pixel.
  Pixmap thumbnail = ResizePixmap(SolidPixmap(1024, 768, {12, 34, 56, 255}), 256, 192);
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->width, 256);
  EXPECT_EQ(thumbnail->height, 192);
  EXPECT_EQ(PixelAt(thumbnail, 255, 191), (Rgba{12, 34, 56, 255}));

  // A null source or a zero size gives no pixmap.
  EXPECT_EQ(ResizePixmap(nullptr, 4, 4), nullptr);
  EXPECT_EQ(ResizePixmap(source, 0, 4), nullptr);
}

TEST(PixmapFiles, SavedPngLoadsBackExactlyAndReplacesTheOldFile) {
  TempDir scratch;
  auto pixmap = SolidPixmap(7, 5, {0, 0, 0, 0});
  for (int y = 0; y < 5; ++y) {
    // Every channel varies, alpha included (down to 255 - 4*6*7 = 87), so the comparison catches
    // lost alpha or swapped channels. All values stay within 0..255.
    for (int x = 0; x < 7; ++x) SetPixel(pixmap, x, y, {x * 36, y * 60, (x * y) % 256, 255 - x * y * 7});
  }
  std::string path = scratch / "save1.png";
  // A different 50x50 file is saved first, so each later save must fully replace an existing file.
  ASSERT_TRUE(SavePixmapPNG(SolidPixmap(50, 50, {1, 2, 3, 4}), path, 5));
  // Compression levels 0, 5 and 9 must all round-trip byte for byte.
  for (int level : {0, 5, 9}) {
    ASSERT_TRUE(SavePixmapPNG(pixmap, path, level)) << level;
    Pixmap loaded = LoadPixmap(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 7);
    EXPECT_EQ(loaded->height, 5);
    EXPECT_EQ(loaded->rgba, pixmap->rgba);
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

// Three failures: a missing parent folder, a null pixmap, and a folder standing at the target
// path. Each returns false and leaves no file or .tmp beside the target.
TEST(PixmapFiles, FailedSaveReportsFalseAndLeavesNoFile) {
  TempDir scratch;
  std::string inMissingFolder = scratch / "no/such/folder/save.png";
  EXPECT_FALSE(SavePixmapPNG(SolidPixmap(2, 2, {1, 2, 3, 4}), inMissingFolder, 5));
  EXPECT_FALSE(std::filesystem::exists(inMissingFolder + ".tmp"));
  EXPECT_FALSE(SavePixmapPNG(nullptr, scratch / "none.png", 5));
  EXPECT_FALSE(std::filesystem::exists(scratch / "none.png"));

  // A folder standing where the file should go: the write fails and the folder survives.
  std::filesystem::create_directory(scratch / "taken.png");
  EXPECT_FALSE(SavePixmapPNG(SolidPixmap(2, 2, {1, 2, 3, 4}), scratch / "taken.png", 5));
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "taken.png"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "taken.png.tmp"));
}

TEST(PixmapFiles, MissingOrUndecodableFilesGiveNone) {
  TempDir scratch;
  EXPECT_EQ(LoadPixmap(scratch / "missing.png"), nullptr);
  // The file opens with the PNG signature bytes but holds nothing else that decodes.
  EXPECT_EQ(
      LoadPixmap(scratch.Write("junk.png", std::vector<unsigned char>{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5})),
      nullptr);
}

}  // namespace
