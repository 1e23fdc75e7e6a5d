#include "platform/collision.h"

#include <cmath>
#include <random>

#include "platform/draw.h"
#include "platform/image.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

// Collisions need no display: they work on the pictures' own pixels.
class Collisions : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCollisions();
    SetScale(1, 1);
  }
  void TearDown() override { SetScale(1, 1); }

  Image Picture(const Pixmap& pixmap) {
    return LoadImage(WritePng(scratch_ / ("p" + std::to_string(n_++) + ".png"), pixmap), 0);
  }

  // A picture with an opaque block (columns left..right, rows top..bottom), the rest clear.
  Image Block(int width, int height, int left, int top, int right, int bottom) {
    auto pixmap = SolidPixmap(width, height, {255, 255, 255, 0});
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) SetPixel(pixmap, x, y, {255, 255, 255, 255});
    }
    return Picture(pixmap);
  }

  // The hover test of an icon button: the frame into layer 1, the 10x10 square around the mouse.
  bool Hovered(const Image& frame, float x, float y, int mouseX, int mouseY) {
    ResetCollisions(0);
    CollideImage(frame, x, y, 0, 0, 1);
    return CollideRect(mouseX - 5.0f, mouseY - 5.0f, 10, 10, 1, 0);
  }

  TempDir scratch_;
  int n_ = 0;
};

TEST_F(Collisions, PixelsAreSolidFromHalfAlpha) {
  for (auto [alpha, solid] : {std::pair{0, false}, {127, false}, {128, true}, {255, true}}) {
    Image pixel = Picture(SolidPixmap(1, 1, {0, 0, 0, alpha}));
    EXPECT_EQ(Hovered(pixel, 10, 10, 15, 15), solid) << "alpha " << alpha;
  }
}

TEST_F(Collisions, HoverSquareReachesFivePixelsLeftAndUpAndFourRightAndDown) {
  // Opaque columns and rows 5..14 of a 20x20 frame placed at (100, 100): 105..114 on canvas.
  Image frame = Block(20, 20, 5, 5, 14, 14);
  struct Case {
    const char* name;
    int mouseX, mouseY;
    bool hovered;
  };
  const Case cases[] = {
      {"5 right of the right-most pixel", 114 + 5, 110, true},
      {"6 right of the right-most pixel", 114 + 6, 110, false},
      {"4 left of the left-most pixel", 105 - 4, 110, true},
      {"5 left of the left-most pixel", 105 - 5, 110, false},
      {"5 below the bottom pixel", 110, 114 + 5, true},
      {"6 below the bottom pixel", 110, 114 + 6, false},
      {"4 above the top pixel", 110, 105 - 4, true},
      {"5 above the top pixel", 110, 105 - 5, false},
      {"inside the frame but on clear pixels only", 100, 100, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Hovered(frame, 100, 100, c.mouseX, c.mouseY), c.hovered) << c.name;
  }
}

TEST_F(Collisions, FramesArePlacedByTheirHandleAndScale) {
  // A fully opaque 30x30 pointer with its handle at (22, 8), the mouse at (500, 400):
  // the picture covers [478, 508) x [392, 422).
  Image pointer = Block(30, 30, 0, 0, 29, 29);
  SetImageHandle(pointer, 22, 8);
  CollideImage(pointer, 500, 400, 0, 0, 1);
  EXPECT_FALSE(CollideRect(477, 392, 1, 1, 1, 0));
  EXPECT_TRUE(CollideRect(478, 392, 1, 1, 1, 0));
  EXPECT_TRUE(CollideRect(507, 421, 1, 1, 1, 0));
  EXPECT_FALSE(CollideRect(508, 421, 1, 1, 1, 0));
  EXPECT_FALSE(CollideRect(478, 391, 1, 1, 1, 0));

  // A 5x5 picture mid-handled at (100, 100) starts at 97.5: a pixel-sized square touching its
  // edge does not hit, one overlapping it by half a pixel does.
  Image odd = Block(5, 5, 0, 0, 4, 4);
  MidHandleImage(odd);
  ResetCollisions();
  CollideImage(odd, 100, 100, 0, 0, 1);
  EXPECT_FALSE(CollideRect(96.5f, 100, 1, 1, 1, 0));
  EXPECT_TRUE(CollideRect(97, 100, 1, 1, 1, 0));
  EXPECT_TRUE(CollideRect(102, 100, 1, 1, 1, 0));
  EXPECT_FALSE(CollideRect(102.5f, 100, 1, 1, 1, 0));

  // Scale 2 about the top-left: a 4x4 picture covers [0, 8).
  ResetCollisions();
  SetScale(2, 2);
  CollideImage(Block(4, 4, 0, 0, 3, 3), 0, 0, 0, 0, 1);
  SetScale(1, 1);
  EXPECT_TRUE(CollideRect(7, 7, 1, 1, 1, 0));
  EXPECT_FALSE(CollideRect(8, 8, 1, 1, 1, 0));
}

TEST_F(Collisions, ImagesCollideOnlyWhereSolidPixelsMeet) {
  Image square = Block(10, 10, 0, 0, 9, 9);
  struct Case {
    float dx, dy;
    bool hit;
  };
  for (Case c : {Case{9, 0, true}, Case{10, 0, false}, Case{9.5f, 9.5f, true}, Case{-10, 0, false},
                 Case{0, -9.9f, true}, Case{0, 10, false}}) {
    EXPECT_EQ(ImagesCollide(square, 100, 100, 0, square, 100 + c.dx, 100 + c.dy, 0), c.hit)
        << c.dx << "," << c.dy;
  }
  // Two complementary checkerboards share their box but no solid pixel, until one moves.
  auto even = SolidPixmap(8, 8, {0, 0, 0, 0}), odd = SolidPixmap(8, 8, {0, 0, 0, 0});
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) SetPixel((x + y) % 2 ? odd : even, x, y, {0, 0, 0, 255});
  }
  Image a = Picture(even), b = Picture(odd);
  EXPECT_FALSE(ImagesCollide(a, 0, 0, 0, b, 0, 0, 0));
  EXPECT_TRUE(ImagesCollide(a, 0, 0, 0, b, 1, 0, 0));
  EXPECT_TRUE(ImagesCollide(a, 0, 0, 0, b, 0.5f, 0, 0));
}

// The rule itself, pixel by pixel: pixel (i, j) of a frame placed at (x, y) with scale s
// covers [x + i*s, x + (i+1)*s) across and the same down.
bool Reference(const Pixmap& a, double ax, double ay, const Pixmap& b, double bx, double by, double s) {
  auto meet = [](double a0, double a1, double b0, double b1) { return a0 < b1 && b0 < a1; };
  for (int j = 0; j < a->height; ++j) {
    for (int i = 0; i < a->width; ++i) {
      if (PixelAt(a, i, j).a < 128) continue;
      for (int l = 0; l < b->height; ++l) {
        for (int k = 0; k < b->width; ++k) {
          if (PixelAt(b, k, l).a >= 128 && meet(ax + i * s, ax + (i + 1) * s, bx + k * s, bx + (k + 1) * s) &&
              meet(ay + j * s, ay + (j + 1) * s, by + l * s, by + (l + 1) * s)) {
            return true;
          }
        }
      }
    }
  }
  return false;
}

TEST_F(Collisions, SparseMasksAgreeWithThePixelRuleAtAnyOffsetAndScale) {
  std::mt19937 random(7);
  auto sparse = [&](int width, int height) {
    auto pixmap = SolidPixmap(width, height, {0, 0, 0, 0});
    for (int i = 0; i < width * height / 12; ++i) {
      SetPixel(pixmap, int(random() % width), int(random() % height), {0, 0, 0, 255});
    }
    return pixmap;
  };
  // Wider than one 64-bit word, so offsets cross word boundaries.
  Pixmap big = sparse(150, 20), small = sparse(9, 7);
  Image bigImage = Picture(big), smallImage = Picture(small);
  std::uniform_real_distribution<double> across(-12, 160), down(-10, 28);
  int hits = 0;
  for (double scale : {1.0, 2.0, 0.5}) {
    SetScale(float(scale), float(scale));
    for (int trial = 0; trial < 300; ++trial) {
      // Whole, half and arbitrary offsets.
      double x = across(random), y = down(random);
      if (trial % 3 == 0) x = std::round(x), y = std::round(y);
      if (trial % 3 == 1) x = std::round(x) + 0.5, y = std::round(y);
      bool expected = Reference(big, 0, 0, small, float(x), float(y), scale);
      hits += expected;
      ASSERT_EQ(ImagesCollide(bigImage, 0, 0, 0, smallImage, float(x), float(y), 0), expected)
          << "scale " << scale << " at " << x << "," << y;
      ASSERT_EQ(ImagesCollide(smallImage, float(x), float(y), 0, bigImage, 0, 0, 0), expected);
    }
  }
  EXPECT_GT(hits, 50);  // the offsets really exercised both outcomes
}

TEST_F(Collisions, LayersAreTestedAndWrittenByMaskAndResetByMask) {
  Image square = Block(10, 10, 0, 0, 9, 9);
  EXPECT_FALSE(CollideImage(square, 0, 0, 0, 0, 1 | 2));  // into layers 1 and 2
  EXPECT_FALSE(CollideRect(20, 20, 5, 5, 0, 1u << 31));   // into layer 32
  EXPECT_TRUE(CollideRect(5, 5, 1, 1, 1, 0));
  EXPECT_TRUE(CollideRect(5, 5, 1, 1, 2, 0));
  EXPECT_FALSE(CollideRect(5, 5, 1, 1, 4, 0));
  EXPECT_TRUE(CollideImage(square, 15, 15, 0, int(1u << 31), 0));
  EXPECT_TRUE(CollideRect(21, 21, -2, -2, int(1u << 31), 0));  // a negative size reaches back

  ResetCollisions(1);
  EXPECT_FALSE(CollideRect(5, 5, 1, 1, 1, 0));
  EXPECT_TRUE(CollideRect(5, 5, 1, 1, 2, 0));
  ResetCollisions(0);
  EXPECT_FALSE(CollideRect(5, 5, 1, 1, 2, 0));
  EXPECT_FALSE(CollideRect(21, 21, 1, 1, int(1u << 31), 0));
}

TEST_F(Collisions, NoneNeverCollidesAndIsNeverWritten) {
  Image square = Block(10, 10, 0, 0, 9, 9);
  CollideImage(square, 0, 0, 0, 0, 1);
  EXPECT_FALSE(CollideImage(nullptr, 0, 0, 0, 1, 2));
  EXPECT_FALSE(CollideImage(square, 0, 0, 5, 1, 2));  // a frame it does not have
  EXPECT_FALSE(CollideRect(0, 0, 100, 100, 2, 0));
  EXPECT_FALSE(ImagesCollide(nullptr, 0, 0, 0, square, 0, 0, 0));
  EXPECT_FALSE(ImagesCollide(square, 0, 0, 0, nullptr, 0, 0, 0));
  EXPECT_FALSE(ImagesCollide(CreateImage(0, 0, 1, -1), 0, 0, 0, square, 0, 0, 0));
  EXPECT_FALSE(ImagesCollide(CreateImage(10, 10), 0, 0, 0, square, 0, 0, 0));
  EXPECT_FALSE(CollideRect(0, 0, 0, 10, 1, 0));  // a rectangle without area
}

}  // namespace
