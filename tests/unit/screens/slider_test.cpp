/*
 * Checks the options screen's slider (TPrzesowak) and on/off switch (TOnOff) in two ways: by
 * drawing them into the test draw log, and by moving an injected mouse over them. Drawing tests
 * compare each logged picture's place and scale. Hit tests call the slider's and switch's state
 * checks after MoveMouse and expect 1 or 0. The plus and minus pictures are rewritten per case, so
 * one opaque pixel decides each hit. The last two tests drive position changes directly, without
 * drawing.
 */
#include "screens/slider.h"

#include <gtest/gtest.h>

#include "front_screens_fixture.h"
#include "platform/draw.h"
#include "platform/testing.h"
#include "support/fixture_files.h"

namespace {

// The effects slider and the switch where the options screen puts them.
constexpr int kX = 675, kY = 255;
constexpr int kSwitchX = 665, kSwitchY = 375;

// SetUp writes the options pictures on top of the front screen setup, so each test starts with
// every slider and switch picture present under dir.
class SliderTest : public FrontScreenTest {
 protected:
  void SetUp() override {
    FrontScreenTest::SetUp();
    WriteOptionsPictures();
  }

  // A 32x32 button picture whose only opaque pixel is (px, py).
  void WriteButtonWithOnePixel(const std::string& name, int px, int py) {
    // Writes over any earlier picture of that name, so each case can put its one opaque pixel
    // somewhere new.
    WriteAlphaPng(dir / ("gfx/options/" + name + ".png"), 32, 32,
                  [=](int x, int y) { return x == px && y == py ? 255 : 0; });
  }

  // Moves the pointer first because each state check reads the current mouse position; test is any
  // of the argument-free TPrzesowak checks, called on slider.
  static int Hits(int (TPrzesowak::*test)(), TPrzesowak& slider, int x, int y) {
    MoveMouse(x, y);
    return (slider.*test)();
  }
};

TEST_F(SliderTest, KnobRunsOnePixelPerStepAndLitButtonsAreDrawnEnlarged) {
  // knobX is kX + position - 50 with no clamping, so -3 draws at kX - 53 and 101 at kX + 51. A
  // non-zero lit flag draws its button at 1.2.
  const struct {
    int position, plusLit, minusLit;
    float knobX, plusScale, minusScale;
  } cases[] = {
      {0, 0, 0, kX - 50, 1, 1},        {50, 1, 0, kX, 1.2f, 1},    {100, 0, 1, kX + 50, 1, 1.2f},
      {-3, 1, 1, kX - 53, 1.2f, 1.2f}, {101, 0, 0, kX + 51, 1, 1},
  };
  for (const auto& c : cases) {
    // A fresh slider per case, so no lit flag or position carries over from the case before.
    const auto slider = TPrzesowak::Konstruktor(kX, kY);
    slider->position = c.position;
    slider->plusLit = c.plusLit;
    slider->minusLit = c.minusLit;
    testing_hooks::StartDrawLog();
    slider->Rysuj();
    const auto log = testing_hooks::TakeDrawLog();
    // Exactly four pictures in the order range, plus, minus, knob; the expected table below relies
    // on that order.
    ASSERT_EQ(log.size(), 4u) << c.position;
    const struct {
      const char* picture;
      float x, y, scale;
    } expected[] = {{"zakres.png", kX, kY + 5, 1},
                    {"plus.png", kX + 64, kY, c.plusScale},
                    {"minus.png", kX - 64, kY, c.minusScale},
                    {"wskaznik.png", c.knobX, kY - 7, 1}};
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(std::to_string(c.position) + " " + expected[i].picture);
      EXPECT_EQ(DrawsOf({log[i]}, expected[i].picture).size(), 1u);
      EXPECT_FLOAT_EQ(log[i].x, expected[i].x);
      EXPECT_FLOAT_EQ(log[i].y, expected[i].y);
      EXPECT_FLOAT_EQ(log[i].scaleX, expected[i].scale);
      EXPECT_FLOAT_EQ(log[i].scaleY, expected[i].scale);
    }
    // Drawing enlarged buttons must leave the scale at 1 for whatever is drawn next.
    float sx = 0, sy = 0;
    GetScale(sx, sy);
    EXPECT_FLOAT_EQ(sx, 1);
  }
}

// Slash first, then the on picture 40 left of the switch's x and the off picture 45 right and 5
// lower; the side that on selects is the one drawn at 1.3.
TEST_F(SliderTest, ActiveSwitchPictureIsDrawnEnlarged) {
  for (int on : {0, 1}) {
    const auto onOff = TOnOff::Konstruktor(kSwitchX, kSwitchY);
    onOff->on = on;
    testing_hooks::StartDrawLog();
    onOff->Rysuj();
    const auto log = testing_hooks::TakeDrawLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(DrawsOf({log[0]}, "slash.png").size(), 1u);
    const auto onDraw = DrawsOf(log, "/on.png"), offDraw = DrawsOf(log, "/off.png");
    ASSERT_EQ(onDraw.size(), 1u);
    ASSERT_EQ(offDraw.size(), 1u);
    EXPECT_FLOAT_EQ(onDraw[0].x, kSwitchX - 40);
    EXPECT_FLOAT_EQ(onDraw[0].y, kSwitchY);
    EXPECT_FLOAT_EQ(onDraw[0].scaleX, on ? 1.3f : 1);
    EXPECT_FLOAT_EQ(offDraw[0].x, kSwitchX + 45);
    EXPECT_FLOAT_EQ(offDraw[0].y, kSwitchY + 5);
    EXPECT_FLOAT_EQ(offDraw[0].scaleX, on ? 1 : 1.3f);
  }
}

// The 20x20 square at the pointer meets the button picture placed with its top-left corner on
// the drawn centre (x + 64, y) for plus and (x - 64, y) for minus.
TEST_F(SliderTest, PlusAndMinusAreTestedHalfAPictureRightOfAndBelowTheirPlace) {
  // The pointer's 20x20 square covers offsets dx..dx+19 and dy..dy+19 from the drawn centre, and
  // pixel (px, py) is looked for at offset (px, py). So (19,19) is hit from offset 0 but (20,19)
  // is not, and pixel (0,0) is reached from -19 but not -20. With the pointer at -4, the square
  // ends at 15 and misses pixel (16,16).
  const struct {
    int px, py;  // the picture's one opaque pixel
    int dx, dy;  // the pointer from the drawn centre
    bool hit;
  } cases[] = {
      {19, 19, 0, 0, true},    {20, 19, 0, 0, false}, {19, 20, 0, 0, false},  {0, 0, -19, -19, true},
      {0, 0, -20, 0, false},   {0, 0, 0, -20, false}, {31, 31, 31, 31, true}, {31, 31, 32, 31, false},
      {16, 16, -4, -4, false},  // under the pointer where the picture shows, but tested elsewhere
  };
  for (const auto& c : cases) {
    // Both pictures are written before the slider is built, so the slider made for this case uses
    // them.
    WriteButtonWithOnePixel("plus", c.px, c.py);
    WriteButtonWithOnePixel("minus", c.px, c.py);
    auto slider = TPrzesowak::Konstruktor(kX, kY);
    SCOPED_TRACE(std::to_string(c.px) + "," + std::to_string(c.py) + " pointer " + std::to_string(c.dx) +
                 "," + std::to_string(c.dy));
    EXPECT_EQ(Hits(&TPrzesowak::SprawdzStanPlusa, *slider, kX + 64 + c.dx, kY + c.dy), c.hit ? 1 : 0);
    EXPECT_EQ(Hits(&TPrzesowak::SprawdzStanMinusa, *slider, kX - 64 + c.dx, kY + c.dy), c.hit ? 1 : 0);
  }
}

// The knob (18x30) is tested where it is drawn, with a 10x10 square reaching right and down
// from the pointer.
TEST_F(SliderTest, KnobIsTestedWhereItIsDrawn) {
  for (int position : {0, 50, 100}) {
    auto slider = TPrzesowak::Konstruktor(kX, kY);
    slider->position = position;
    // The knob is centred on its drawn place (kX + position - 50, kY - 7). For position 0 it
    // covers x 616..633 and y 233..262.
    const int left = kX + position - 50 - 9, top = kY - 7 - 15, right = left + 17, bottom = top + 29;
    // The pointer square reaches 9 pixels right and down, so a pointer 9 up and left of the corner
    // still hits and 10 does not; anything right of or below the knob misses at once.
    const struct {
      int x, y;
      bool hit;
    } cases[] = {{left - 9, top - 9, true}, {left - 10, top, false}, {left, top - 10, false},
                 {right, bottom, true},     {right + 1, top, false}, {left, bottom + 1, false},
                 {left + 8, top + 14, true}};
    for (const auto& c : cases) {
      EXPECT_EQ(Hits(&TPrzesowak::SprawdzStanSuwaka, *slider, c.x, c.y), c.hit ? 1 : 0)
          << position << " at " << c.x << "," << c.y;
    }
  }
}

TEST_F(SliderTest, SwitchPicturesAreTestedAtTheirNormalSizeWhereTheyAreDrawn) {
  // One switch serves every case; only on changes between them.
  const auto onOff = TOnOff::Konstruktor(kSwitchX, kSwitchY);
  // The on picture spans 598..651 x 358..391, the off picture 683..736 x 363..396.
  const struct {
    int on, x, y;
    bool onHit, offHit;
  } cases[] = {
      {1, 651, 391, true, false},  {1, 652, 375, false, false},  // drawn 1.3 times as wide, not tested so
      {1, 589, 358, true, false},  {1, 588, 375, false, false}, {0, 674, 368, false, true},
      {0, 737, 380, false, false}, {0, 700, 397, false, false}, {0, 736, 396, false, true},
  };
  // The pointer square reaches 9 pixels right and down: x 589 touches the on picture's left edge
  // at 598 and x 674 the off picture's at 683, while points past a right or bottom edge miss.
  for (const auto& c : cases) {
    onOff->on = c.on;
    MoveMouse(c.x, c.y);
    EXPECT_EQ(onOff->SprawdzStanOn(), c.onHit ? 1 : 0) << c.x << "," << c.y;
    EXPECT_EQ(onOff->SprawdzStanOff(), c.offHit ? 1 : 0) << c.x << "," << c.y;
  }
}

// The slider and switch are built while the current directory is empty, so none of their pictures
// can load.
TEST_F(SliderTest, MissingPicturesAreNeitherDrawnNorHit) {
  TempDir empty;
  ScopedCurrentDir nowhere(empty.path());
  auto slider = TPrzesowak::Konstruktor(kX, kY);
  slider->position = 50;
  const auto onOff = TOnOff::Konstruktor(kSwitchX, kSwitchY);
  testing_hooks::StartDrawLog();
  slider->Rysuj();
  onOff->Rysuj();
  EXPECT_TRUE(testing_hooks::TakeDrawLog().empty());
  // Each spot is where a picture would have been drawn, yet no state check may report a hit there.
  for (const auto& [x, y] : {std::pair{kX, kY - 7},
                             {kX + 64, kY + 5},
                             {kX - 64, kY + 5},
                             {kSwitchX - 40, kSwitchY},
                             {kSwitchX + 45, kSwitchY + 5}}) {
    MoveMouse(x, y);
    EXPECT_EQ(slider->SprawdzStanSuwaka() + slider->SprawdzStanPlusa() + slider->SprawdzStanMinusa() +
                  onOff->SprawdzStanOn() + onOff->SprawdzStanOff(),
              0)
        << x << "," << y;
  }
}

TEST_F(SliderTest, StepsMoveOnlyTowardTheRange) {
  // A step up adds 1 and down subtracts 1, but it is dropped when it would leave 0..100 or move
  // further outside it. So 100 up, 0 down, 101 up and -3 down all stay put, while 101 down gives
  // 100 and -3 up gives -2.
  const struct {
    int from, up, to;
  } cases[] = {{50, 1, 51},   {50, 0, 49},   {100, 1, 100}, {0, 0, 0},  {99, 1, 100},
               {101, 1, 101}, {101, 0, 100}, {-3, 0, -3},   {-3, 1, -2}};
  for (const auto& c : cases) {
    // A default-built slider is enough, since only position is used.
    TPrzesowak slider;
    slider.position = c.from;
    slider.ZmienPozycje(c.up);
    EXPECT_EQ(slider.position, c.to) << c.from << (c.up ? " up" : " down");
  }
}

TEST_F(SliderTest, KnobGoesToThePointersXWithinTheRange) {
  // position is pointerX - (kX - 50) clamped to 0..100: kX - 49 gives 1, and kX + 70 gives 120,
  // clamped to 100. The starting 7 is overwritten every time.
  const struct {
    int pointerX, position;
  } cases[] = {{kX - 80, 0},  {kX - 50, 0},   {kX - 49, 1},  {kX, 50},
               {kX + 49, 99}, {kX + 50, 100}, {kX + 70, 100}};
  for (const auto& c : cases) {
    auto slider = TPrzesowak::Konstruktor(kX, kY);
    slider->position = 7;
    // The y of 600 is far below the slider's row at 255, so the expected positions show that only
    // x counts.
    MoveMouse(c.pointerX, 600);
    slider->ZmienPozycjeDoKursora();
    EXPECT_EQ(slider->position, c.position) << c.pointerX;
  }
}

}  // namespace
