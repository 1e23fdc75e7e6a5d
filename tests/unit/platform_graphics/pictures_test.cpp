/*
 * Checks how pictures load and draw on an open display: whether the masked flag makes black pixels
 * see-through, how animation sheets are cut into frames, that missing, broken or oversized files
 * give a null image, and that created pictures start empty and see-through. Results are read in
 * two ways: through the collision system (Solid) or by drawing onto a cleared canvas and sampling
 * CanvasPixel. Each test writes its input files into its own scratch folder.
 */
#include "support/pictures.h"

#include "platform/collision.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "support/display.h"
#include "support/temp_dir.h"

namespace {

// 16x8: a black 8x8 square left of a white one, as a quality-100 JPEG without chroma
// subsampling, so both decode exactly.
const std::vector<unsigned char> kBlackWhiteJpeg = {
#include "black_white_jpg.inc"
};
// 16x8 RGB PNG without alpha: black left, (200, 30, 40) right.
const std::vector<unsigned char> kOpaquePng = {
#include "black_red_png.inc"
};

// True when the picture's pixel (x, y) counts as solid.
bool Solid(const Image& image, int x, int y) {
  // Collisions are reset first, so the only image registered is this one. The image is placed at
  // the origin, and the 1x1 rectangle at (x, y) then hits it only where that pixel is not
  // see-through.
  ResetCollisions();
  CollideImage(image, 0, 0, 0, 0, 1);
  return CollideRect(float(x), float(y), 1, 1, 1, 0);
}

// The display fixture supplies the canvas that the drawing tests sample. scratch_ holds the files
// written by each test.
class Pictures : public DisplayTest {
 protected:
  TempDir scratch_;
};

TEST_F(Pictures, MaskedFlagHidesBlackOnlyInPicturesWithoutAlpha) {
  // A 16x1 row with a real alpha channel: pixel 0 is opaque black and pixel 15 is opaque white, so
  // masking has an alpha channel to defer to.
  auto withAlpha = SolidPixmap(16, 1, {0, 0, 0, 255});
  SetPixel(withAlpha, 15, 0, {255, 255, 255, 255});
  struct Case {
    const char* name;
    std::string path;
    int flags;
    bool blackSolid;
  };
  const Case cases[] = {
      {"jpeg, masked", scratch_.Write("bw.jpg", kBlackWhiteJpeg), MASKEDIMAGE, false},
      {"jpeg, default flags", scratch_.Write("bw.jpg", kBlackWhiteJpeg), -1, false},
      {"jpeg, not masked", scratch_.Write("bw.jpg", kBlackWhiteJpeg), FILTEREDIMAGE, true},
      {"opaque png, masked", scratch_.Write("br.png", kOpaquePng), MASKEDIMAGE, false},
      {"opaque png, not masked", scratch_.Write("br.png", kOpaquePng), 0, true},
      {"png with alpha keeps opaque black", WritePng(scratch_ / "alpha.png", withAlpha), MASKEDIMAGE, true},
  };
  // Pixel 0 is black in every case, so it alone shows the effect of the flags. Pixel 15 is white
  // or (200, 30, 40) and must stay solid however the picture was loaded.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image image = LoadImage(c.path, c.flags);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Solid(image, 0, 0), c.blackSolid);
    EXPECT_TRUE(Solid(image, 15, 0));
  }
}

// With alpha blending, the masked black half shows the blue clear colour through it at (3, 3),
// while (12, 3) in the white half covers the canvas.
TEST_F(Pictures, MaskedPicturesDrawTheirBlackTransparent) {
  Image image = LoadImage(scratch_.Write("bw.jpg", kBlackWhiteJpeg), MASKEDIMAGE);
  SetClsColor(0, 0, 255);
  Cls();
  SetBlend(ALPHABLEND);
  DrawImage(image, 0, 0);
  EXPECT_EQ(CanvasPixel(3, 3), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(CanvasPixel(12, 3), (Rgba{255, 255, 255, 255}));
}

// A sheet of 35x20 holds only 3 whole 10-pixel columns and 2 rows, so it has 6 cells. Cells are
// numbered left to right and then down: cell 4 sits at (10, 10) with red 160. The cases {0, 7} and
// {3, 4} ask for a cell past the sixth, so loading fails. {2, 4} ends exactly on the last cell and
// loads.
TEST_F(Pictures, AnimStripsCutWholeCellsLeftToRightThenDown) {
  // 3 x 2 cells of 10x10 plus a 5-pixel sliver on the right that is no cell.
  auto sheet = SolidPixmap(35, 20, {0, 0, 0, 255});
  for (int cell = 0; cell < 6; ++cell) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x)
        SetPixel(sheet, cell % 3 * 10 + x, cell / 3 * 10 + y, {cell * 40, 0, 0, 255});
    }
  }
  std::string path = WritePng(scratch_ / "strip.png", sheet);
  struct Case {
    int first, count;
    bool loads;
  };
  for (Case c :
       {Case{0, 6, true}, Case{0, 7, false}, Case{2, 4, true}, Case{3, 4, false}, Case{5, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << " count " << c.count);
    Image strip = LoadAnimImage(path, 10, 10, c.first, c.count, 0);
    ASSERT_EQ(strip != nullptr, c.loads);
    if (!strip) continue;
    EXPECT_EQ(ImageFrames(strip), c.count);
    EXPECT_EQ(ImageWidth(strip), 10);
    EXPECT_EQ(ImageHeight(strip), 10);
    // Solid blend copies each frame over the canvas whatever its alpha. The centre pixel (5, 5) of
    // frame f must carry the red of cell first + f: for first 2 and frame 1 that is 3 * 40 = 120.
    for (int frame = 0; frame < c.count; ++frame) {
      SetBlend(SOLIDBLEND);
      DrawImage(strip, 0, 0, frame);
      EXPECT_EQ(CanvasPixel(5, 5).r, (c.first + frame) * 40) << "frame " << frame;
    }
  }
}

// A missing file, text renamed .png, and a JPEG cut after 40 bytes all give null. Null handles
// report width, height and frames of 0 and an empty path.
TEST_F(Pictures, FilesThatAreNoPictureGiveNone) {
  EXPECT_EQ(LoadImage(scratch_ / "missing.png"), nullptr);
  EXPECT_EQ(LoadImage(scratch_.Write("text.png", "hello")), nullptr);
  std::vector<unsigned char> cut(kBlackWhiteJpeg.begin(), kBlackWhiteJpeg.begin() + 40);
  EXPECT_EQ(LoadImage(scratch_.Write("cut.jpg", cut)), nullptr);
  EXPECT_EQ(LoadAnimImage(scratch_ / "missing.png", 10, 10, 0, 1), nullptr);
  EXPECT_EQ(ImageWidth(nullptr), 0);
  EXPECT_EQ(ImageHeight(nullptr), 0);
  EXPECT_EQ(ImageFrames(nullptr), 0);
  EXPECT_EQ(ImagePath(nullptr), "");
}

// The 8192 limit holds for either side and for both loaders: 8192x1 loads, but 8193 on either side
// does not.
TEST_F(Pictures, PicturesOver8192PixelsOnASideGiveNone) {
  const struct {
    int width, height;
    bool loads;
  } cases[] = {{8192, 1, true}, {8193, 1, false}, {1, 8193, false}, {30000, 2, false}};
  for (const auto& c : cases) {
    const std::string path = scratch_ / "big.png";
    WriteSolidPng(path, c.width, c.height);
    EXPECT_EQ(LoadImage(path) != nullptr, c.loads) << c.width << "x" << c.height;
    EXPECT_EQ(LoadAnimImage(path, 1, 1, 0, 1) != nullptr, c.loads) << c.width << "x" << c.height;
  }
}

TEST_F(Pictures, CreatedPicturesAreEmptyAndTransparent) {
  // Even a 0x0 picture is a real handle with one frame.
  Image empty = CreateImage(0, 0, 1, -1);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(ImageWidth(empty), 0);
  EXPECT_EQ(ImageFrames(empty), 1);
  // A fresh two-frame picture is not solid. Drawing it, and the empty one, must leave the blue
  // clear colour untouched.
  Image clear = CreateImage(8, 8, 2);
  EXPECT_EQ(ImageFrames(clear), 2);
  EXPECT_FALSE(Solid(clear, 3, 3));
  SetClsColor(0, 0, 255);
  Cls();
  SetBlend(ALPHABLEND);
  DrawImage(empty, 0, 0);
  DrawImage(clear, 0, 0, 1);
  EXPECT_EQ(CanvasPixel(3, 3), (Rgba{0, 0, 255, 255}));
}

// The picture is loaded while no display is open and drawn only after Graphics reopens one. The
// green at (1, 1) shows that it was still usable then.
TEST_F(Pictures, LoadedBeforeADisplayTheyDrawOnceOneIsOpen) {
  EndGraphics();
  Image picture = LoadImage(WritePng(scratch_ / "green.png", SolidPixmap(4, 4, {0, 255, 0, 255})), 0);
  Graphics(1024, 768, 0, 60, 0);
  DrawImage(picture, 0, 0);
  EXPECT_EQ(CanvasPixel(1, 1), (Rgba{0, 255, 0, 255}));
}

}  // namespace
