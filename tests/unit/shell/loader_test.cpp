/*
 * Checks the loading screen TLoader. Each Update clears the screen, draws the picture, caption and
 * progress bar, and flips one frame. The bar grows by one nineteenth of 184 pixels per step.
 */
#include "shell/loader.h"

#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/testing.h"
#include "support/display.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

class LoaderTest : public DisplayTest {
 protected:
  TempDir dir;
  ScopedCurrentDir cwd{dir.path()};
};

// Returns the first call with the given op, or null; the pointer points into log, so log must
// outlive it.
const testing_hooks::DrawCall* Find(const std::vector<testing_hooks::DrawCall>& log, const std::string& op) {
  for (const auto& call : log) {
    if (call.op == op) return &call;
  }
  return nullptr;
}

TEST_F(LoaderTest, EachStepDrawsOnceAndFlipsOnceWithTheBarGrowingByANineteenth) {
  WriteSolidPng(dir / "gfx/loader/loading.png", 256, 160);
  TLoader loader;
  testing_hooks::StartDrawLog();
  // Nineteen updates fill the bar: step 1 is about 9.68 pixels wide, and step 19 the full 184.
  for (int step = 1; step <= 19; ++step) {
    const long frames = testing_hooks::FrameCount();
    loader.Update();
    EXPECT_EQ(testing_hooks::FrameCount(), frames + 1);
    const auto log = testing_hooks::TakeDrawLog();
    // The order is: clear to 180,200,220, then picture, caption and bar.
    ASSERT_EQ(log.size(), 4u) << "step " << step;
    EXPECT_EQ(log[0].op, "cls");
    EXPECT_EQ(std::tie(log[0].red, log[0].green, log[0].blue), std::make_tuple(180, 200, 220));
    EXPECT_EQ(log[1].op, "image");
    EXPECT_EQ(std::tie(log[1].x, log[1].y), std::make_tuple(384.0f, 302.0f));
    EXPECT_EQ(log[2].op, "text");
    const auto* bar = Find(log, "rect");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(std::tie(bar->x, bar->y, bar->height), std::make_tuple(425.0f, 416.0f, 17.0f));
    EXPECT_FLOAT_EQ(bar->width, 184.0f * step / 19);
    EXPECT_FLOAT_EQ(bar->alpha, 0.6f);
  }
  EXPECT_EQ(loader.progress, 19);
}

TEST_F(LoaderTest, CaptionIsWhiteAtFullAlphaInTheLoadersFontAndTheStateIsLeftSet) {
  TLoader loader;  // no picture: the rest is drawn all the same
  // Alpha 0.2 and a colour are set beforehand to show that the caption ignores them. After Update,
  // alpha is left at 1 and the loader's font stays selected.
  SetAlpha(0.2f);
  SetColor(10, 20, 30);
  testing_hooks::StartDrawLog();
  loader.Update();
  const auto log = testing_hooks::TakeDrawLog();
  const auto* caption = Find(log, "text");
  ASSERT_NE(caption, nullptr);
  EXPECT_FALSE(caption->text.empty());
  EXPECT_EQ(std::tie(caption->x, caption->y), std::make_tuple(452.0f, 459.0f));
  EXPECT_EQ(std::tie(caption->red, caption->green, caption->blue), std::make_tuple(255, 255, 255));
  EXPECT_FLOAT_EQ(caption->alpha, 1.0f);
  EXPECT_EQ(caption->blend, ALPHABLEND);
  EXPECT_EQ(Find(log, "image"), nullptr);
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetImageFont(), loader.font);
}

}  // namespace
