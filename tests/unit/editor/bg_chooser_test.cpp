// The background chooser, frame by frame: where it opens, the cover's phases and the keys.
#include "editor/bg_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "app/globals.h"
#include "editor/background.h"
#include "garden_fixture.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "screens/start_screen.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"

namespace {

// Adds the thumb sound, the start-screen and cursor globals, and leaves park at variant 2 current.
// A chooser opening elsewhere then shows in the scene and variant.
class ChooserTest : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    WriteWav(dir / "sfx/thumb.wav");
    soundEngine->AddSfx("sfx/thumb.wav", "thumb");
    sScreen = std::make_shared<TStartScreen>();
    cursor = std::make_shared<TCursor>();
    bgManager->LoadBackground("gfx/backgrounds/park");
    bgManager->SetGrass(2, 0);
    testing_hooks::TakeNotices();
    testing_hooks::StartDrawLog();
  }
  // The globals are dropped before the base fixture ends.
  void TearDown() override {
    sScreen = nullptr;
    cursor = nullptr;
    GardenTest::TearDown();
  }

  // Pressed and released before the next frame's view of input.
  static void Tap(int key) {
    testing_hooks::InjectKey(key, true);
    testing_hooks::InjectKey(key, false);
    PollSystem();
  }
  std::string Scene() const { return bgManager->current->name; }

  // The cover's alpha as the frame drew it, -1 when it drew none.
  static float CoverOfLastFrame() {
    float cover = -1;
    for (const auto& call : testing_hooks::TakeDrawLog()) {
      if (call.op == "rect" && call.width == 768 && call.height == 576) cover = call.alpha;
    }
    return cover;
  }
};

// Constructing the chooser moves from park variant 2 to the first registered scene at variant 0.
// Escape then ends the run with 0.
TEST_F(ChooserTest, OpensOnTheFirstSceneAtVariantZero) {
  TBgChooser chooser(*bgManager);
  EXPECT_EQ(Scene(), "gfx/backgrounds/wiocha");
  EXPECT_EQ(bgManager->grass, 0);
  Tap(KEY_ESCAPE);
  EXPECT_EQ(chooser.Frame(), 0);
}

TEST_F(ChooserTest, AChangeCoversSwitchesAndUncoversWhileKeysWaitForIt) {
  TBgChooser chooser(*bgManager);
  // Called once to drain earlier effects, so the final check counts only the change's sound.
  PlayedEffects();
  Tap(KEY_RIGHT);
  std::vector<float> covers;
  std::vector<std::string> scenes;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame == 3) Tap(KEY_RIGHT);  // during the change: used up, not remembered
    if (frame == 4) Tap(KEY_LEFT);
    ASSERT_EQ(chooser.Frame(), TBgChooser::kRunning);
    covers.push_back(CoverOfLastFrame());
    scenes.push_back(Scene());
  }
  EXPECT_EQ(PlayedEffects(), std::vector<std::string>{"sfx/thumb.wav"});
  EXPECT_EQ(Scene(), "gfx/backgrounds/plaza");
  // Rising to the switch frame, drawn there at exactly 1 over the new scene, then falling.
  const auto top = std::find(covers.begin(), covers.end(), 1.0f);
  ASSERT_NE(top, covers.end());
  // at is the first frame whose cover alpha is exactly 1. There the new scene is already current,
  // while the frame before still showed wiocha.
  const auto at = static_cast<std::size_t>(top - covers.begin());
  EXPECT_EQ(scenes[at], "gfx/backgrounds/plaza");
  EXPECT_EQ(scenes[at - 1], "gfx/backgrounds/wiocha");
  EXPECT_TRUE(std::is_sorted(covers.begin(), top));
  // After the fall, the first frame without a cover ends the change, and every later frame must
  // draw none.
  const auto end = std::find(top, covers.end(), -1.0f);
  ASSERT_NE(end, covers.end());
  EXPECT_TRUE(std::is_sorted(top, end, std::greater<float>()));
  EXPECT_TRUE(std::all_of(end, covers.end(), [](float c) { return c == -1.0f; }));
  // The cover reaches 1 after about a quarter of a second at 60 frames a second.
  EXPECT_GE(at, 15u);
  EXPECT_LE(at, 17u);
}

// Each case uses a fresh chooser that starts at wiocha, index 0. Left wraps to park, the last of
// three. Right and Left tapped before the first frame give a single change to the right: plaza.
TEST_F(ChooserTest, StepsWrapAroundTheRegisteredScenes) {
  const struct {
    std::vector<int> keys;  // pressed together, one change
    const char* scene;
  } cases[] = {
      {{KEY_LEFT}, "gfx/backgrounds/park"},
      {{KEY_RIGHT, KEY_LEFT}, "gfx/backgrounds/plaza"},
  };
  for (const auto& c : cases) {
    TBgChooser chooser(*bgManager);
    for (int key : c.keys) Tap(key);
    for (int frame = 0; frame < 60; ++frame) chooser.Frame();
    EXPECT_EQ(Scene(), c.scene);
  }
  TBgChooser chooser(*bgManager);
  // The constructor starts at index 0, so the index is set directly and park loaded to match;
  // Right then wraps from 2 to wiocha.
  chooser.index = 2;
  bgManager->LoadBackground("gfx/backgrounds/park");
  Tap(KEY_RIGHT);
  for (int frame = 0; frame < 60; ++frame) chooser.Frame();
  EXPECT_EQ(Scene(), "gfx/backgrounds/wiocha");
}

TEST_F(ChooserTest, ChoosingOrCancellingEndsAtOnceWithTheSceneCurrentThen) {
  // Return chooses (1) and Escape cancels (0). With Space and Escape tapped together, the result
  // is 1.
  const struct {
    std::vector<int> keys;
    int result;
  } cases[] = {
      {{KEY_RETURN}, 1},
      {{KEY_SPACE, KEY_ESCAPE}, 1},
      {{KEY_ESCAPE}, 0},
  };
  for (const auto& c : cases) {
    TBgChooser chooser(*bgManager);
    Tap(KEY_RIGHT);
    // Three frames is well before the switch frame, found above at 15 to 17, so the scene is still
    // wiocha when the run ends.
    for (int frame = 0; frame < 3; ++frame) chooser.Frame();  // the cover is rising
    for (int key : c.keys) Tap(key);
    EXPECT_EQ(chooser.Frame(), c.result);
    EXPECT_EQ(Scene(), "gfx/backgrounds/wiocha");
  }
}

TEST_F(ChooserTest, APressBesideTheButtonsDraggedOntoLoadDoesNotChoose) {
  // load.png becomes two opaque 65 by 47 cells. A press begun at 100, 600 and held while moving to
  // 560, 700 keeps the chooser running. Only a fresh press there after the release chooses.
  WriteAlphaPng(dir / "gfx/buttons/load.png", 130, 47, [](int, int) { return 255; });
  TBgChooser chooser(*bgManager);
  MoveTo(100, 600);
  Press(1);
  EXPECT_EQ(chooser.Frame(), TBgChooser::kRunning);
  MoveTo(560, 700);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(chooser.Frame(), TBgChooser::kRunning);
  Release(1);
  Press(1);
  EXPECT_EQ(chooser.Frame(), 1);
}

TEST_F(ChooserTest, ThePreviewFadesInUnderItsFrameAndAChangeCoversItInTheSkyColour) {
  // The frame picture becomes an opaque 40 by 30 image. The preview is drawn at 128, 80 at three
  // quarters scale; 768 by 576 is three quarters of 1024 by 768. That is also the size of the
  // sky-coloured cover, drawn from frame 11 once Right is tapped.
  WriteAlphaPng(dir / "gfx/frames/bgManager.png", 40, 30, [](int, int) { return 255; });
  TBgChooser chooser(*bgManager);
  testing_hooks::TakeDrawLog();
  const std::string preview = ImagePath(bgManager->image);
  for (int frame = 1; frame <= 12; ++frame) {
    SCOPED_TRACE(frame);
    if (frame == 11) Tap(KEY_RIGHT);
    ASSERT_EQ(chooser.Frame(), TBgChooser::kRunning);
    // Frame 4 draws preview and frame at alpha 0.4; frame 10 and every later frame draw them at 1.
    const float fade = std::min(frame, 10) / 10.0f;  // a tenth more in each frame, up to 1
    int previews = 0, frames = 0, covers = 0;
    for (const auto& call : testing_hooks::TakeDrawLog()) {
      if (call.op == "image" && call.image == preview) {
        ++previews;
        EXPECT_EQ(std::make_tuple(call.x, call.y, call.scaleX, call.scaleY),
                  std::make_tuple(128.f, 80.f, .75f, .75f));
        EXPECT_NEAR(call.alpha, fade, 1e-5);
      } else if (call.op == "image" && call.image == "gfx/frames/bgManager.png") {
        ++frames;
        EXPECT_EQ(std::make_tuple(call.x, call.y, call.scaleX, call.scaleY),
                  std::make_tuple(111.f, 77.f, 1.04f, 1.03f));
        EXPECT_NEAR(call.alpha, fade, 1e-5);
        EXPECT_EQ(std::tie(call.red, call.green, call.blue), std::make_tuple(255, 255, 255));
      } else if (call.op == "rect") {
        ++covers;
        EXPECT_EQ(std::make_tuple(call.x, call.y, call.width, call.height),
                  std::make_tuple(128.f, 80.f, 768.f, 576.f));
        EXPECT_EQ(std::tie(call.red, call.green, call.blue), std::make_tuple(189, 202, 212));
      }
    }
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(covers, frame >= 11 ? 1 : 0);
  }
}

}  // namespace
