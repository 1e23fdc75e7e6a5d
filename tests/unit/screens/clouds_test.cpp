/*
 * Checks cloud sprites. TCloud::Constructor centres a picture on the given point using integer
 * halves of its size. Move adds 0.1 to x at most once per call, and only once the cloud's delay in
 * milliseconds has passed on the test clock; a cloud that reaches the right edge wraps to minus
 * its width. TChmurki keeps its clouds in the order added and moves and draws them in that order.
 */
#include "screens/clouds.h"

#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/testing.h"
#include "support/display.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

class CloudsTest : public DisplayTest {
 protected:
  TempDir dir;

  // Writes a solid PNG of the given size into the temporary folder and loads it back, so the cloud
  // reads a real width and height.
  Image Picture(const std::string& name, int width, int height) {
    WriteSolidPng(dir / name, width, height);
    return LoadImage(dir / name, 7);
  }
};

constexpr double kFrameMs = 1000.0 / 60;

TEST_F(CloudsTest, CreatedCentredWithHalvesTruncated) {
  // x is 70 - 200/2 = -30, and y is 55 - 101/2 = 55 - 50 = 5, with the half truncated.
  const auto cloud = TCloud::Constructor(Picture("c.png", 200, 101), 4, 70, 55);
  EXPECT_EQ(cloud->x, -30.0f);
  EXPECT_EQ(cloud->y, 5);
  // 201/2 and 3/2 truncate to 100 and 1, giving -100 and -1.
  const auto odd = TCloud::Constructor(Picture("d.png", 201, 3), 4, 0, 0);
  EXPECT_EQ(odd->x, -100.0f);
  EXPECT_EQ(odd->y, -1);
  // With no picture nothing is subtracted, so x stays at the given 70.
  const auto none = TCloud::Constructor(nullptr, 4, 70, 55);
  EXPECT_EQ(none->x, 70.0f);
}

TEST_F(CloudsTest, StepsAtMostOncePerCallWhenTheDelayHasPassed) {
  // A wait is about 16.7 ms at 60 frames a second. With a 20 ms delay every second call steps,
  // three in six. A single 10000 ms wait still gives only one step.
  const struct {
    float delay;
    std::vector<double> waits;  // ms before each call
    int steps;
  } cases[] = {
      {4, std::vector<double>(6, kFrameMs), 6},
      {20, std::vector<double>(6, kFrameMs), 3},
      {40, std::vector<double>(6, kFrameMs), 2},
      {20, {16, 17, 16, 17}, 2},
      {4, {4, 1}, 1},
      {4, {3}, 0},
      {4, {10000}, 1},
  };
  const Image picture = Picture("c.png", 100, 50);
  for (const auto& c : cases) {
    // The clock is reset for each case, so the delay counts from this cloud's creation.
    testing_hooks::SetClock(1000);
    const auto cloud = TCloud::Constructor(picture, c.delay, 500, 100);
    const float start = cloud->x;
    for (double wait : c.waits) {
      testing_hooks::AdvanceClock(wait);
      cloud->Move();
    }
    EXPECT_NEAR(cloud->x - start, 0.1f * c.steps, 1e-3) << "delay " << c.delay;
  }
}

TEST_F(CloudsTest, TheClockWrappingDoesNotStopACloud) {
  // Starts just below the largest 32-bit signed value, so the 10 ms advance crosses it.
  testing_hooks::SetClock(0x7fffffff - 5);
  const auto cloud = TCloud::Constructor(Picture("c.png", 100, 50), 4, 500, 100);
  const float start = cloud->x;
  testing_hooks::AdvanceClock(10);
  cloud->Move();
  EXPECT_NEAR(cloud->x - start, 0.1f, 1e-4);
}

TEST_F(CloudsTest, WrapsToMinusItsWidthOnReachingTheRightEdge) {
  const Image picture = Picture("c.png", 150, 40);
  // 1023.9 plus 0.1 already counts as reaching the edge, like 1023.95, while 1023.8 only reaches
  // 1023.9. y is 0 - 40/2 = -20 in every case.
  const struct {
    float x, after;
  } cases[] = {
      {1023.95f, -150.0f},
      {1023.9f, -150.0f},
      {1023.8f, 1023.9f},
      {1030.0f, -150.0f},
  };
  for (const auto& c : cases) {
    const auto cloud = TCloud::Constructor(picture, 4, 0, 0);
    cloud->x = c.x;
    // 5 ms passes the delay of 4, so each case steps exactly once.
    testing_hooks::AdvanceClock(5);
    cloud->Move();
    EXPECT_FLOAT_EQ(cloud->x, c.after) << c.x;
    EXPECT_EQ(cloud->y, -20) << c.x;
  }
}

TEST_F(CloudsTest, TenStepsSumInFloatsToAboutOnePixel) {
  const auto cloud = TCloud::Constructor(Picture("c.png", 10, 10), 4, 5, 5);
  // Summing 0.1f in floats here reproduces the cloud's own rounding, so exact equality holds while
  // the total is only near 1.
  float expected = 0;
  for (int i = 0; i < 10; ++i) {
    testing_hooks::AdvanceClock(kFrameMs);
    cloud->Move();
    expected += 0.1f;
  }
  EXPECT_EQ(cloud->x, expected);
  EXPECT_NEAR(cloud->x, 1.0f, 1e-5);
}

TEST_F(CloudsTest, MovedAndDrawnInTheOrderAdded) {
  TChmurki clouds;
  clouds.DodajChmurke(Picture("b.png", 20, 10), 40, 100, 50);
  clouds.DodajChmurke(Picture("a.png", 20, 10), 4, 200, 60);
  clouds.DodajChmurke(Picture("c.png", 20, 10), 20, 300, 70);
  // 25 ms passes the delays of 4 and 20 but not 40. The first cloud stays at 100 - 20/2 = 90,
  // while the other two move 0.1 from 190 and 290.
  testing_hooks::AdvanceClock(25);
  clouds.Przesun();
  EXPECT_FLOAT_EQ(clouds.clouds[0]->x, 90.0f);
  EXPECT_FLOAT_EQ(clouds.clouds[1]->x, 190.1f);
  EXPECT_FLOAT_EQ(clouds.clouds[2]->x, 290.1f);
  testing_hooks::StartDrawLog();
  clouds.Rysuj();
  const auto log = testing_hooks::TakeDrawLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].image, dir / "b.png");
  EXPECT_EQ(log[1].image, dir / "a.png");
  EXPECT_EQ(log[2].image, dir / "c.png");
  EXPECT_FLOAT_EQ(log[1].x, 190.1f);
  // y is 60 - 10/2 = 55; the drawn position is the cloud's own x and y.
  EXPECT_FLOAT_EQ(log[1].y, 55.0f);
}

}  // namespace
