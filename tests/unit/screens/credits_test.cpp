#include "screens/credits.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "front_screens_fixture.h"
#include "platform/platform.h"
#include "platform/testing.h"

namespace {

const char* const kRoles[] = {"team leader.png", "programming.png", "graphics.png", "music sfx.png",
                              "special t to.png"};

class CreditsTest : public FrontScreenTest {
 protected:
  void SetUp() override {
    FrontScreenTest::SetUp();
    for (const char* role : kRoles) WritePicture(std::string("gfx/credits/") + role, 100, 20);
    for (int i = 1; i <= 5; ++i) WritePicture("gfx/credits/person" + std::to_string(i) + ".png", 60, 60);
    // The draw log tells what each frame shows; without a display the frames come quickly.
    EndGraphics();
  }

  struct Shown {
    int page;  // by the heading drawn
    float zoom, alpha;
  };

  // One visit, frame by frame: the page each frame showed, its scale and its drawn alpha.
  static std::vector<Shown> Visit(TCredits& credits) {
    testing_hooks::StartDrawLog();
    const long before = testing_hooks::FrameCount();
    credits.pokaz();
    std::vector<Shown> frames;
    const auto log = testing_hooks::TakeDrawLog();
    for (size_t i = 0; i < log.size(); ++i) {
      for (int page = 0; page < 5; ++page) {
        if (DrawsOf({log[i]}, kRoles[page]).empty()) continue;
        frames.push_back({page, log[i].scaleX, log[i].alpha});
        // The person of the same page follows the heading, below it, in the same state.
        EXPECT_EQ(DrawsOf({log.at(i + 1)}, "person" + std::to_string(page + 1) + ".png").size(), 1u);
        EXPECT_FLOAT_EQ(log[i].y, 320);
        EXPECT_FLOAT_EQ(log[i + 1].y, 380);
        EXPECT_FLOAT_EQ(log[i + 1].scaleX, log[i].scaleX);
      }
    }
    EXPECT_EQ(long(frames.size()), testing_hooks::FrameCount() - before);
    return frames;
  }

  // The runs of equal pages: (page, frames).
  static std::vector<std::pair<int, int>> Runs(const std::vector<Shown>& frames) {
    std::vector<std::pair<int, int>> runs;
    for (const auto& frame : frames) {
      if (runs.empty() || runs.back().first != frame.page) runs.push_back({frame.page, 0});
      ++runs.back().second;
    }
    return runs;
  }
};

// Right clicks and keys that type no character do not end a visit.
TEST_F(CreditsTest, AVisitShowsTheFivePagesTwiceThenPage0AgainAndEndsAfterItsFrame2521) {
  TCredits credits;
  testing_hooks::InjectMouseButton(2, true);
  testing_hooks::InjectMouseButton(2, false);
  PressKey(KEY_UP);
  const auto frames = Visit(credits);
  ASSERT_EQ(frames.size(), 2521u);
  std::vector<std::pair<int, int>> pages;
  for (int round = 0; round < 2; ++round) {
    for (int page = 0; page < 5; ++page) pages.push_back({page, 241});
  }
  pages.push_back({0, 111});
  EXPECT_EQ(Runs(frames), pages);
  // Each page grows from 1.28 to 1.52 and is drawn opaque from its 122nd frame on.
  const struct {
    size_t frame;
    float zoom, alpha;
  } ramps[] = {{0, 1.28f, 0.4f}, {120, 1.4f, 1.0f}, {121, 1.401f, 1}, {240, 1.52f, 1}, {241, 1.28f, 0.4f}};
  for (const auto& ramp : ramps) {
    EXPECT_NEAR(frames[ramp.frame].zoom, ramp.zoom, 1e-4) << ramp.frame;
    EXPECT_NEAR(frames[ramp.frame].alpha, ramp.alpha, 1e-4) << ramp.frame;
  }
  EXPECT_NEAR(frames[119].alpha, 0.995f, 1e-4);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(credits.people[i], nullptr);
    EXPECT_EQ(credits.roles[i], nullptr);
  }
  float scaleX = 0, scaleY = 0;
  GetScale(scaleX, scaleY);
  EXPECT_FLOAT_EQ(scaleX, 1);

  // The next visit starts at page 0 with the page's frame count, zoom and alpha carried over.
  ScheduleInput({"1 key 27"});  // types 27
  const auto next = Visit(credits);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].page, 0);
  EXPECT_NEAR(next[0].zoom, 1.28f + 0.111f, 1e-4);
  EXPECT_NEAR(next[0].alpha, 0.4f + 0.555f, 1e-4);
  EXPECT_EQ(credits.frame, 112);
}

TEST_F(CreditsTest, ASecondVisitLeftAtPage3Frame200ShowsPage1FromItsFrame42) {
  TCredits credits;
  credits.page = 3;
  credits.frame = 200;
  credits.zoom = 1.28f + 0.2f;
  credits.alpha = 0.4f + 1.0f;
  const auto frames = Visit(credits);
  ASSERT_EQ(frames.size(), 2521u);
  EXPECT_EQ(Runs(frames).front(), std::pair(0, 41));
  EXPECT_NEAR(frames[0].zoom, 1.48f, 1e-4);
  EXPECT_FLOAT_EQ(frames[0].alpha, 1);
  EXPECT_EQ(frames[41].page, 1);
  EXPECT_NEAR(frames[41].zoom, 1.28f, 1e-4);
}

// Only what is typed or clicked during the visit ends it; the end tests follow the flip, in
// the order typed character, left click, frame count.
TEST_F(CreditsTest, ACharacterTypedOrALeftClickMadeDuringTheVisitEndsItAfterThatFrame) {
  const struct {
    const char* name;
    std::vector<std::string> input;  // at the visit's third flip
    bool clickStillPending;
  } cases[] = {
      {"typed letter", {"type a"}, false},
      {"Return", {"key 13"}, false},
      {"Space", {"key 32"}, false},
      {"left click", {"down 1", "up 1"}, false},
      {"letter and click", {"type a", "down 1", "up 1"}, true},
  };
  for (const auto& c : cases) {
    TCredits credits;
    std::vector<std::string> lines;
    for (const auto& command : c.input) lines.push_back("3 " + command);
    ScheduleInput(lines);
    EXPECT_EQ(Visit(credits).size(), 3u) << c.name;
    EXPECT_EQ(MouseHit(1), c.clickStillPending ? 1 : 0) << c.name;
    FlushKeys();
    FlushMouse();
  }
}

// The Return, Space or click that picked the credits on the start screen is still pending
// when the visit begins: it does not end it.
TEST_F(CreditsTest, InputFromBeforeTheVisitDoesNotEndIt) {
  TCredits credits;
  PressKey(KEY_RETURN);
  testing_hooks::InjectText("a");
  Click();
  EXPECT_EQ(Visit(credits).size(), 2521u);
}

}  // namespace
