// A fixture for tests that draw or read input: each test gets a freshly opened offscreen
// 1024x768 window (so the drawing state starts from its reset values) and the virtual
// clock, and leaves with the display closed and the logs stopped.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing.h"
#include "support/pictures.h"

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A pixel of the open display's canvas.
Rgba CanvasPixel(int x, int y);

// The logged drawings of pictures whose path ends with `suffix`.
std::vector<testing_hooks::DrawCall> DrawsOf(const std::vector<testing_hooks::DrawCall>& log,
                                             const std::string& suffix);
