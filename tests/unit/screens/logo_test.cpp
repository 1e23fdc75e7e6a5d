#include "screens/logo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/globals.h"
#include "front_screens_fixture.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/options.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"

namespace {

constexpr int kRestLine[7] = {330, 330, 330, 330, 315, 315, 315};
constexpr int kLetterX[7] = {262, 342, 422, 502, 622, 662, 742};

class LogoTest : public FrontScreenTest {
 protected:
  void SetUp() override {
    FrontScreenTest::SetUp();
    for (const char* name : {"czerw z cieniem", "luk", "biala ramka", "slogan"}) {
      WritePicture(std::string("gfx/logo/") + name + ".png", 40, 20);
    }
    for (int i = 1; i <= 5; ++i) WritePicture("gfx/logo/letter" + std::to_string(i) + ".png", 30, 40);
    WriteWav(dir / "intro.wav");
    soundEngine->AddSfx("intro.wav", "intro");
    soundEngine->Update(0.5, 0.5);
    // The draw log tells what each frame shows; without a display the frames come quickly.
    EndGraphics();
  }

  // One more tick on the logo's timer, as the intro's input queries give it in a frame.
  static void NextTick() {
    testing_hooks::AdvanceClock(1.5);
    PollSystem();
  }

  // The stage drawn at tick t: the stage starts afresh and its count is moved on to t.
  static std::vector<testing_hooks::DrawCall> DrawAt(TLogo& logo, int stage, int t) {
    logo.stage = stage;
    ResetTimerTicks(logo.timer);
    for (int i = 0; i < t; ++i) NextTick();
    testing_hooks::StartDrawLog();
    logo.Draw();
    return testing_hooks::TakeDrawLog();
  }
};

TEST_F(LogoTest, StagesEndAtTheirTicksWhenTheCountGrowsByOnePerCall) {
  TLogo logo;
  ResetTimerTicks(logo.timer);
  std::vector<int> endTicks;
  for (int calls = 0; calls < 2000 && endTicks.size() < 8; ++calls) {
    const int stage = logo.stage, t = TimerTicks(logo.timer);
    if (logo.Draw() || logo.stage != stage) endTicks.push_back(t);
    NextTick();
  }
  EXPECT_EQ(endTicks, (std::vector<int>{51, 31, 33, 85, 187, 184, 501, 21}));
}

// Letters are told apart by their left edges (letters 1 and 3, and 5 and 7, share a picture).
TEST_F(LogoTest, LettersLandOnceBelowTheirLineThenHopTwiceAboveIt) {
  TLogo logo;
  std::map<std::pair<int, int>, int> drawnY;  // (letter, tick) -> top edge
  std::map<int, int> landed;                  // letter -> tick
  for (int stage : {4, 5}) {
    logo.stage = stage;
    ResetTimerTicks(logo.timer);
    testing_hooks::StartDrawLog();
    while (logo.stage == stage) {
      const int t = TimerTicks(logo.timer);
      const auto before = logo.landTime;
      logo.Draw();
      for (const auto& call : DrawsOf(testing_hooks::TakeDrawLog(), ".png")) {
        for (int k = 0; k < 7; ++k) {
          const bool moving = stage == 4 ? k < 3 : k >= 3;
          if (moving && call.x == kLetterX[k] && call.image.find("letter") != std::string::npos) {
            drawnY[{k + 1, t}] = int(call.y);
          }
        }
      }
      for (int k = 0; k < 7; ++k) {
        if (before[k] == -1 && logo.landTime[k] != -1) landed[k + 1] = logo.landTime[k] / 10;
      }
      NextTick();
    }
  }
  EXPECT_EQ(landed, (std::map<int, int>{{1, 44}, {2, 56}, {3, 78}, {4, 75}, {5, 59}, {6, 48}, {7, 42}}));
  const struct {
    int letter, tick, y;
  } draws[] = {
      {1, 43, 330},  {1, 44, 340},  {1, 45, 329}, {1, 71, 305}, {1, 125, 314},
      {1, 153, 330}, {1, 187, 330}, {2, 56, 340}, {3, 78, 340}, {3, 186, 330},
      {7, 42, 320},  {6, 48, 320},  {5, 59, 320}, {4, 74, 328},  // still falling, above its line
      {4, 75, 338},  {4, 184, 330},
  };
  for (const auto& d : draws) {
    EXPECT_EQ(drawnY[std::pair(d.letter, d.tick)], d.y) << "letter " << d.letter << " at tick " << d.tick;
  }
}

TEST_F(LogoTest, BadgeBarsFrameAndSloganFadeAndGrowByTheTicks) {
  TLogo logo;
  const float blue[3] = {126, 145, 242};
  struct Expected {
    std::string what;  // a picture's file name, or "bar" for a blue rectangle
    float alpha, width;
  };
  const struct {
    int stage, t;
    std::vector<Expected> draws;
  } cases[] = {
      {1, 15, {{"czerw z cieniem.png", 0.5f, 0}}},
      {1, 31, {{"czerw z cieniem.png", 1, 0}}},
      {2,
       16,
       {{"czerw z cieniem.png", 1, 0}, {"bar", 64 / 529.0f, -64}, {"biala ramka.png", 64 / 529.0f, 0}}},
      {2, 33, {{"czerw z cieniem.png", 1, 0}, {"bar", 1, -529}, {"biala ramka.png", 1, 0}}},
      {3,
       6,
       {{"czerw z cieniem.png", 1, 0},
        {"bar", 1, -260},
        {"luk.png", 1, 0},
        {"bar", 1, -529},
        {"biala ramka.png", 1, 0}}},
      {3,
       20,
       {{"czerw z cieniem.png", 1, 0},
        {"bar", 1, -260},
        {"luk.png", 1, 0},
        {"bar", 1, -288.2053f},
        {"biala ramka.png", 1, 0}}},
      {6,
       250,
       {{"czerw z cieniem.png", 1, 0},
        {"bar", 1, -260},
        {"luk.png", 1, 0},
        {"biala ramka.png", 1, 0},
        {"letter", 1, 0},
        {"letter", 1, 0},
        {"letter", 1, 0},
        {"letter", 1, 0},
        {"letter", 1, 0},
        {"letter", 1, 0},
        {"letter", 1, 0},
        {"slogan.png", 0.5f, 0}}},
  };
  for (const auto& c : cases) {
    const auto log = DrawAt(logo, c.stage, c.t);
    SCOPED_TRACE("stage " + std::to_string(c.stage) + " at tick " + std::to_string(c.t));
    ASSERT_EQ(log.size(), c.draws.size());
    for (size_t i = 0; i < log.size(); ++i) {
      const auto& call = log[i];
      const auto& want = c.draws[i];
      EXPECT_FLOAT_EQ(call.alpha, want.alpha) << i;
      EXPECT_EQ(call.blend, ALPHABLEND);
      if (want.what == "bar") {
        EXPECT_EQ(call.op, "rect");
        EXPECT_FLOAT_EQ(call.x, 782);
        EXPECT_FLOAT_EQ(call.y, 300);
        EXPECT_NEAR(call.width, want.width, 1e-3) << i;
        EXPECT_FLOAT_EQ(call.height, 100);
        EXPECT_EQ((std::vector<float>{float(call.red), float(call.green), float(call.blue)}),
                  (std::vector<float>{blue[0], blue[1], blue[2]}));
      } else {
        EXPECT_NE(call.image.find(want.what), std::string::npos) << call.image;
        EXPECT_EQ(call.red + call.green + call.blue, 3 * 255) << call.image;
      }
    }
  }
  const auto slogan = DrawsOf(DrawAt(logo, 7, 3), "slogan.png");
  ASSERT_EQ(slogan.size(), 1u);
  EXPECT_FLOAT_EQ(slogan[0].x, 253);
  EXPECT_FLOAT_EQ(slogan[0].y, 410);
}

// After stage 0 the effects volume is 0.3 and "intro" plays; start-up sets the volumes again.
TEST_F(LogoTest, TheIntroRunsItsStagesOneTickAFrameAndEndsWithoutShowingItsLastFrame) {
  musicVol = 0.8f;
  MoveMouse(500, 400);
  Click();  // the mouse has no effect
  testing_hooks::StartAudioLog();
  const long frames = testing_hooks::FrameCount();
  Logo();
  // One tick a frame: 53 frames of stage 0 (the first frame's queries come within the timer's
  // first millisecond, so it sees 0 twice) and 1042 of the others; the last is not shown.
  EXPECT_EQ(testing_hooks::FrameCount() - frames, 53 + 1042 - 1);
  EXPECT_FLOAT_EQ(soundEngine->sfxVolume, 0.3f);
  EXPECT_FLOAT_EQ(soundEngine->musicVolume, 0.4f);
  std::vector<float> introPlays;
  for (const auto& call : testing_hooks::TakeAudioLog()) {
    if (call.op == "play" && call.path == "intro.wav") introPlays.push_back(call.volume);
  }
  EXPECT_EQ(introPlays, std::vector<float>{0.3f});
  testing_hooks::StopAudioLog();
  musicVol = 0.5f;
}

TEST_F(LogoTest, SpaceOrEnterEndsTheIntroInTheFrameItIsNoticedWithoutShowingIt) {
  for (const char* key : {"Space", "Return", "Keypad Enter"}) {
    testing_hooks::InjectKeyByName(key, true);
    testing_hooks::InjectKeyByName(key, false);
    PollSystem();
    testing_hooks::StartDrawLog();
    testing_hooks::StartAudioLog();
    const long frames = testing_hooks::FrameCount();
    Logo();
    EXPECT_EQ(testing_hooks::FrameCount(), frames) << key;
    const auto log = testing_hooks::TakeDrawLog();
    ASSERT_EQ(log.size(), 1u) << key;  // the clear of stage 0 only
    EXPECT_EQ(log[0].op, "cls");
    EXPECT_EQ((std::vector<int>{log[0].red, log[0].green, log[0].blue}), (std::vector<int>{180, 200, 220}));
    // Skipped in stage 0: no effect plays and the volumes stay.
    EXPECT_TRUE(testing_hooks::TakeAudioLog().empty()) << key;
    EXPECT_FLOAT_EQ(soundEngine->sfxVolume, 0.5f);
    testing_hooks::StopAudioLog();
  }
}

}  // namespace
