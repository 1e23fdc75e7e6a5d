/*
 * Drives the options panel TOpcje frame by frame. Input is injected or scheduled first; each
 * SprawdzStan call is then one frame that reads it and updates kursor, the four highlight marks,
 * both sliders, the full-screen switch and done. Options() runs whole visits from scheduled input
 * scripts and the options file. StoreOptions applies a panel to the sound engine, the file and the
 * display. Both engine volumes are set in SetUp, so any change from those values shows that
 * something was applied.
 */
#include "screens/options_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/globals.h"
#include "front_screens_fixture.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "shell/display.h"
#include "shell/options.h"
#include "sound/sound_engine.h"
#include "support/paths.h"
#include "support/pictures.h"

namespace {

// Where the panel at (300, 200) puts its controls.
constexpr int kAway[2] = {5, 760};
// Pointer spots on the plus and minus buttons of the effects row, with the music row 60 pixels
// lower.
constexpr int kSfxPlus[2] = {739, 255}, kSfxMinus[2] = {611, 255};
constexpr int kMusicPlus[2] = {739, 315}, kMusicMinus[2] = {611, 315};
// Spots on the switch's On and Off halves and on the OK button.
constexpr int kOn[2] = {625, 375}, kOff[2] = {710, 380}, kOk[2] = {700, 475};
// The pointer x that puts a knob's centre at the given slider position. The drag test places the
// music knob by the same x.
int SfxKnobX(int position) { return 625 + position; }
// Knob heights, in line with the two rows of buttons.
constexpr int kSfxKnobY = 248, kMusicKnobY = 308;

class OptionsTest : public FrontScreenTest {
 protected:
  void SetUp() override {
    FrontScreenTest::SetUp();
    WriteOptionsPictures();
    // Both volumes start at 0.5. The engine's musicVolume then reads 0.25, half the value given,
    // as the music checks below expect throughout.
    soundEngine->Update(0.5, 0.5);
  }

  void TearDown() override {
    // Input state is global, so keys and the button still held at the end of a test are released
    // here, each with a poll.
    for (int key : {KEY_RETURN, KEY_SPACE, KEY_LEFT, KEY_RIGHT}) HoldKey(key, false);
    HoldButton(false);
    FrontScreenTest::TearDown();
  }

  static void Point(const int (&place)[2]) { MoveMouse(place[0], place[1]); }

  // Item order is effects, music, full screen, OK: a press on On marks the third item and the
  // pointer on OK marks the fourth.
  static std::vector<int> Marks(const TOpcje& panel) {
    return {panel.highlight[0], panel.highlight[1], panel.highlight[2], panel.highlight[3]};
  }

  // The whole percentage the options file holds for the key.
  int Stored(const std::string& key) const {
    const std::string text = ReadAll(OptionsPath());
    // Gives -1 when the key is absent; otherwise the number after the equals sign.
    const size_t at = text.find(key + "=");
    return at == std::string::npos ? -1 : ToInt(text.substr(at + key.size() + 1));
  }

  // One visit left by an Escape pressed in its first frame.
  void VisitLeftByEscape() {
    ScheduleInput({"1 key 27"});
    Options();
  }
};

TEST_F(OptionsTest, KeyboardCursorGoesRoundTheFourItemsAndMarksItsItem) {
  // kursor 0 means no item. Down from it gives 1 and Up gives 4, and the cursor wraps from 4 to 1
  // and from 1 to 4.
  const struct {
    int from, key, to;
  } cases[] = {{0, KEY_DOWN, 1}, {0, KEY_UP, 4},   {4, KEY_DOWN, 1},
               {1, KEY_UP, 4},   {2, KEY_DOWN, 3}, {3, KEY_UP, 2}};
  for (const auto& c : cases) {
    TOpcje panel;
    panel.kursor = c.from;
    PressKey(c.key);
    panel.SprawdzStan();
    EXPECT_EQ(panel.kursor, c.to) << c.from << " " << c.key;
    EXPECT_EQ(panel.keyboardMode, 1);
    std::vector<int> marks(4, 0);
    marks[c.to - 1] = 1;
    EXPECT_EQ(Marks(panel), marks) << c.from << " " << c.key;
  }
}

TEST_F(OptionsTest, RightAndLeftStepTheCursorsSliderInEveryFrameAndLeaveTheMusicAlone) {
  for (int item : {1, 2}) {
    TOpcje panel;
    // Setting kursor to item - 1 and then pressing Down puts the cursor on that item.
    TPrzesowak& slider = item == 1 ? *panel.sfxSlider : *panel.musicSlider;
    slider.position = 50;
    panel.kursor = item - 1;
    PressKey(KEY_DOWN);
    HoldKey(KEY_RIGHT, true);
    // A held Right steps once in every frame, to 51, 52 and 53, and keeps plus lit.
    const int expected[] = {51, 52, 53};
    for (int position : expected) {
      panel.SprawdzStan();
      EXPECT_EQ(slider.position, position) << item;
      EXPECT_EQ(slider.plusLit, 1);
    }
    HoldKey(KEY_RIGHT, false);
    // One frame of Left steps back to 52 and moves the light from plus to minus.
    HoldKey(KEY_LEFT, true);
    panel.SprawdzStan();
    HoldKey(KEY_LEFT, false);
    EXPECT_EQ(slider.position, 52) << item;
    EXPECT_EQ(slider.minusLit, 1);
    EXPECT_EQ(slider.plusLit, 0);
    // Neither key path changes the engine: effects stay at 0.5 and music at 0.25, even when the
    // music slider moved.
    EXPECT_FLOAT_EQ(soundEngine->sfxVolume, 0.5f);
    EXPECT_FLOAT_EQ(soundEngine->musicVolume, 0.25f);
  }
}

TEST_F(OptionsTest, RightSwitchesFullScreenOffAndLeftOn) {
  TOpcje panel;
  // From 2, Down puts the cursor on item 3, the full-screen switch.
  panel.kursor = 2;
  PressKey(KEY_DOWN);
  HoldKey(KEY_LEFT, true);
  panel.SprawdzStan();
  EXPECT_EQ(panel.fullScreenSwitch->on, 1);
  HoldKey(KEY_LEFT, false);
  HoldKey(KEY_RIGHT, true);
  panel.SprawdzStan();
  EXPECT_EQ(panel.fullScreenSwitch->on, 0);
}

TEST_F(OptionsTest, HeldButtonStepsOnceThePreviousFrameLitTheButton) {
  TOpcje panel;
  panel.sfxSlider->position = 50;
  // Resting on plus: the first frame lights it, the press then steps at once.
  Point(kSfxPlus);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->plusLit, 1);
  EXPECT_EQ(Marks(panel), (std::vector<int>{1, 0, 0, 0}));
  HoldButton(true);
  // With the button held in a frame that follows a lit frame, plus steps in every frame.
  for (int position : {51, 52}) {
    panel.SprawdzStan();
    EXPECT_EQ(panel.sfxSlider->position, position);
  }
  // Swept onto minus with the button held: it steps from the next frame on.
  HoldButton(false);
  Point(kAway);
  // The button goes down away from every control, so the sweep that follows tests the arrival
  // frame.
  panel.SprawdzStan();
  HoldButton(true);
  panel.SprawdzStan();
  Point(kSfxMinus);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 52);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 51);
  HoldButton(false);
  // After the release, no frame steps.
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 51);
  // At the end of the range it stops.
  panel.sfxSlider->position = 99;
  Point(kSfxPlus);
  panel.SprawdzStan();
  HoldButton(true);
  // The range ends at 100, so both frames read 100.
  for (int position : {100, 100}) {
    panel.SprawdzStan();
    EXPECT_EQ(panel.sfxSlider->position, position);
  }
  EXPECT_FLOAT_EQ(soundEngine->sfxVolume, 0.5f);  // the effects volume waits for the leaving
}

// The music follows at the exact quotient: 5 / 100 lies just below the engine's threshold.
TEST_F(OptionsTest, MusicFollowsItsButtonsAtTheExactQuotientAndIsSilentAtFive) {
  TOpcje panel;
  // Each step down changes musicVolume at once to half of position/100: 7 gives 0.035, 6 gives
  // 0.03, and 5 gives silence.
  panel.musicSlider->position = 8;
  Point(kMusicMinus);
  panel.SprawdzStan();
  HoldButton(true);
  const struct {
    int position;
    float musicVolume;
  } steps[] = {{7, 0.035f}, {6, 0.03f}, {5, 0}};
  for (const auto& step : steps) {
    panel.SprawdzStan();
    EXPECT_EQ(panel.musicSlider->position, step.position);
    EXPECT_FLOAT_EQ(soundEngine->musicVolume, step.musicVolume) << step.position;
  }
  // Leaving at 5 passes the nearest 32-bit float, which is not below the threshold.
  StoreOptions(panel);
  EXPECT_FLOAT_EQ(soundEngine->musicVolume, 0.025f);
}

TEST_F(OptionsTest, GrabbedKnobsFollowThePointerWithinTheRangeUntilTheButtonIsUp) {
  TOpcje panel;
  panel.sfxSlider->position = 30;
  panel.musicSlider->position = 80;
  // Three pixels right of the knob's centre at 30; the grab moves the centre there, to 33.
  MoveMouse(SfxKnobX(30) + 3, kSfxKnobY);
  HoldButton(true);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 33);  // the knob's centre goes to the pointer
  // Far outside the row in either direction, the grabbed knob clamps to 100 and then to 0.
  MoveMouse(1000, 700);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 100);
  MoveMouse(0, 0);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 0);
  // Dragging marks the effects item only.
  EXPECT_EQ(Marks(panel), (std::vector<int>{1, 0, 0, 0}));
  // Swept over the music knob, both follow the pointer.
  MoveMouse(SfxKnobX(80), kMusicKnobY);
  panel.SprawdzStan();
  MoveMouse(SfxKnobX(25), 600);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->position, 25);
  EXPECT_EQ(panel.musicSlider->position, 25);
  // A dragged music knob is applied at once: half of 25/100 is 0.125.
  EXPECT_FLOAT_EQ(soundEngine->musicVolume, 0.125f);
  HoldButton(false);
  // The release frame ends both drags, so moving the pointer after it leaves the positions alone.
  panel.SprawdzStan();
  MoveMouse(SfxKnobX(60), 600);
  panel.SprawdzStan();
  EXPECT_EQ(panel.sfxSlider->dragged + panel.musicSlider->dragged, 0);
  EXPECT_EQ(panel.sfxSlider->position, 25);
  EXPECT_EQ(panel.musicSlider->position, 25);
}

TEST_F(OptionsTest, SwitchFollowsThePointerWhileTheButtonIsHeld) {
  TOpcje panel;
  // A press on On switches it on and marks the third item.
  Point(kOn);
  HoldButton(true);
  panel.SprawdzStan();
  EXPECT_EQ(panel.fullScreenSwitch->on, 1);
  EXPECT_EQ(Marks(panel), (std::vector<int>{0, 0, 1, 0}));
  // With the button still held, moving the pointer to Off switches it off in that same frame.
  Point(kOff);
  panel.SprawdzStan();
  EXPECT_EQ(panel.fullScreenSwitch->on, 0);
  HoldButton(false);
  // Once the button is released, the pointer back on On does not switch it.
  Point(kOn);
  panel.SprawdzStan();
  EXPECT_EQ(panel.fullScreenSwitch->on, 0);
}

// A touch, or a pointer that jumps onto a control and clicks at once: the press acts on what
// the pointer is on in that frame, whatever the previous frame left marked.
TEST_F(OptionsTest, APressActsOnWhatThePointerArrivesOn) {
  const struct {
    const char* name;
    // References to the coordinate arrays, so each case names its spots by constant.
    const int (&from)[2];
    const int (&to)[2];
    int sfx, music, on, done;
  } cases[] = {
      {"sfx plus", kAway, kSfxPlus, 51, 50, 0, 0},
      {"sfx minus", kAway, kSfxMinus, 49, 50, 0, 0},
      {"music plus", kAway, kMusicPlus, 50, 51, 0, 0},
      {"music minus", kAway, kMusicMinus, 50, 49, 0, 0},
      {"on", kAway, kOn, 50, 50, 1, 0},
      {"ok", kAway, kOk, 50, 50, 0, 1},
      {"plus to minus", kSfxPlus, kSfxMinus, 49, 50, 0, 0},
      {"ok to plus", kOk, kSfxPlus, 51, 50, 0, 0},
  };
  // Each case rests the pointer on from for one frame, then moves it to to and taps in the same
  // poll. The next frame therefore sees the press on the new spot at once.
  for (const auto& c : cases) {
    TOpcje panel;
    panel.sfxSlider->position = panel.musicSlider->position = 50;
    Point(c.from);
    panel.SprawdzStan();
    Point(c.to);
    Click();
    panel.SprawdzStan();
    EXPECT_EQ(panel.sfxSlider->position, c.sfx) << c.name;
    EXPECT_EQ(panel.musicSlider->position, c.music) << c.name;
    EXPECT_EQ(panel.fullScreenSwitch->on, c.on) << c.name;
    EXPECT_EQ(panel.done, c.done) << c.name;
    // One more frame takes the up half of the tap, so the next case starts with the button up.
    panel.SprawdzStan();
  }
  // Held from the touch on, minus steps in that frame and in every frame after.
  TOpcje panel;
  panel.sfxSlider->position = 50;
  Point(kAway);
  panel.SprawdzStan();
  Point(kSfxMinus);
  // The pointer moves and the button goes down before a single frame, and that first frame already
  // steps to 49.
  HoldButton(true);
  for (int position : {49, 48, 47}) {
    panel.SprawdzStan();
    EXPECT_EQ(panel.sfxSlider->position, position);
  }
}

TEST_F(OptionsTest, APressOnOkOrWithTheKeyboardCursorOnOkLeaves) {
  TOpcje panel;
  Point(kOk);
  panel.SprawdzStan();
  // Resting on OK marks it but does not leave.
  EXPECT_EQ(panel.done, 0);
  EXPECT_EQ(panel.highlight[3], 1);
  Click();
  panel.SprawdzStan();
  EXPECT_EQ(panel.done, 1);

  // The keyboard cursor on OK lets a click anywhere leave.
  TOpcje byKeys;
  // From 3, Down puts the cursor on 4, OK, while the pointer stays away from every control.
  byKeys.kursor = 3;
  PressKey(KEY_DOWN);
  Point(kAway);
  byKeys.SprawdzStan();
  EXPECT_EQ(byKeys.done, 0);
  // With the keyboard cursor on OK, a click away from the button still leaves.
  Click();
  byKeys.SprawdzStan();
  EXPECT_EQ(byKeys.done, 1);
}

TEST_F(OptionsTest, EnterOrSpaceHeldLeavesOnceTheCursorReachesOk) {
  for (int key : {KEY_RETURN, KEY_SPACE}) {
    TOpcje panel;
    // Enter or Space is already down before the cursor reaches OK. done follows in the frame where
    // Down lands on item 4, not before.
    panel.kursor = 2;
    HoldKey(key, true);
    PressKey(KEY_DOWN);
    panel.SprawdzStan();
    EXPECT_EQ(panel.done, 0) << key;
    PressKey(KEY_DOWN);
    panel.SprawdzStan();
    EXPECT_EQ(panel.done, 1) << key;
    HoldKey(key, false);
  }
}

TEST_F(OptionsTest, PointerOverAControlEndsKeyboardModeInTheSameFrame) {
  TOpcje panel;
  panel.kursor = 1;
  panel.musicSlider->position = 40;
  // The pointer is on OK in the same frame as Down and a held Right. The cursor still moves from 1
  // to 2, but keyboard mode ends, only OK is marked, and Right does not step the music slider.
  Point(kOk);
  PressKey(KEY_DOWN);
  HoldKey(KEY_RIGHT, true);
  panel.SprawdzStan();
  EXPECT_EQ(panel.kursor, 2);
  EXPECT_EQ(panel.keyboardMode, 0);
  EXPECT_EQ(Marks(panel), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(panel.musicSlider->position, 40);
}

TEST_F(OptionsTest, MarkedItemsAreDrawnGreyOverTheStretchedFrame) {
  TOpcje panel;
  // Marks the effects item and OK.
  panel.highlight = {1, 0, 0, 1};
  testing_hooks::StartDrawLog();
  panel.Rysuj();
  const auto log = testing_hooks::TakeDrawLog();
  const auto frame = DrawsOf(log, "ramka.png");
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_FLOAT_EQ(frame[0].x, 300);
  EXPECT_FLOAT_EQ(frame[0].y, 200);
  EXPECT_FLOAT_EQ(frame[0].scaleX, 1);
  // The panel picture is stretched only vertically, by 1.15.
  EXPECT_FLOAT_EQ(frame[0].scaleY, 1.15f);
  const struct {
    const char* picture;
    float x, y;
    int shade;
  } items[] = {{"sfx-volume.png", 445, 260, 200},
               {"music-volume.png", 463, 315, 255},
               {"full-screen.png", 450, 375, 255},
               {"ok.png", 700, 475, 200}};
  // Marked items are drawn with red and blue at 200 and the others at 255, none of them stretched.
  for (const auto& item : items) {
    const auto draws = DrawsOf(log, item.picture);
    ASSERT_EQ(draws.size(), 1u) << item.picture;
    EXPECT_FLOAT_EQ(draws[0].x, item.x) << item.picture;
    EXPECT_FLOAT_EQ(draws[0].y, item.y) << item.picture;
    EXPECT_EQ(draws[0].red, item.shade) << item.picture;
    EXPECT_EQ(draws[0].blue, item.shade) << item.picture;
    EXPECT_FLOAT_EQ(draws[0].scaleY, 1) << item.picture;
  }
  // One range picture per slider.
  EXPECT_EQ(DrawsOf(log, "zakres.png").size(), 2u);
  EXPECT_EQ(DrawsOf(log, "plus.png")[0].red, 255);
  ASSERT_FALSE(log.empty());
  // The pointer is drawn last, over everything else.
  EXPECT_EQ(DrawsOf({log.back()}, "kursorMain.png").size(), 1u);
}

// Keys pressed before the screen opened are not for it: an Escape hit on the start screen
// does not end it, one pressed during the visit does.
TEST_F(OptionsTest, AnEscapeFromBeforeTheScreenIsForgottenAndOneDuringItLeavesAndStores) {
  // File volumes 12 and 13, with Escape and Down pressed before Options starts.
  WriteOptionsFile(0, 12, 13);
  PressKey(KEY_ESCAPE);
  PressKey(KEY_DOWN);
  // Escape comes in the third scripted frame, so the visit shows exactly three frames.
  ScheduleInput({"3 key 27"});
  const long frames = testing_hooks::FrameCount();
  testing_hooks::StartDrawLog();
  Options();
  EXPECT_EQ(testing_hooks::FrameCount(), frames + 3);
  EXPECT_EQ(DrawsOf(testing_hooks::TakeDrawLog(), "sfx-volume.png")[0].red, 255)
      << "the Down was forgotten too";
  // 12 shows as 11 and 13 as 12; they are stored and applied as shown.
  EXPECT_EQ(Stored("soundVol"), 11);
  EXPECT_EQ(Stored("musicVol"), 12);
  EXPECT_EQ(Stored("fullScreen"), 0);
  EXPECT_FLOAT_EQ(soundEngine->sfxVolume, 0.11f);
  // 0.06 is half of the stored 12 percent, since the engine reads music back halved.
  EXPECT_FLOAT_EQ(soundEngine->musicVolume, 0.06f);
}

TEST_F(OptionsTest, OkPickedByTheKeysLeavesAfterThatFrameIsShown) {
  WriteOptionsFile(0, 50, 75);
  // Both key lines come in frame 1. The visit ends after two frames, before the keyup of frame 3
  // is reached.
  ScheduleInput({"1 key 38", "1 keydown 13", "3 keyup 13"});
  const long frames = testing_hooks::FrameCount();
  Options();
  EXPECT_EQ(testing_hooks::FrameCount(), frames + 2);
  // 50 and 75 are resting positions, so they are stored as read.
  EXPECT_EQ(Stored("soundVol"), 50);
  EXPECT_EQ(Stored("musicVol"), 75);
}

// Leaving without a change: the file's whole percentage shows as the slider's position, which
// is stored again rounded up.
TEST_F(OptionsTest, VolumesOverVisitsWithoutAChange) {
  const struct {
    int file;
    // shown lists the percentage applied after each visit, and stored what the file then holds.
    // Each visit reads the file the previous visit wrote.
    std::vector<int> shown, stored;
  } cases[] = {
      {0, {0, 0}, {0, 0}},
      {25, {25, 25}, {25, 25}},
      {50, {50, 50}, {50, 50}},
      {75, {75, 75}, {75, 75}},
      {100, {100, 100}, {100, 100}},
      {5, {5, 5}, {6, 6}},
      {9, {9, 10, 10}, {10, 11, 11}},
      {10, {10, 10}, {11, 11}},
      {13, {12, 11, 10, 10}, {12, 11, 11, 11}},
      {97, {97, 98, 99, 100, 100}, {98, 99, 100, 100, 100}},
  };
  for (const auto& c : cases) {
    WriteOptionsFile(0, c.file, c.file);
    // For 13: shown 12 and stored 12, then 11 and 11, then 10 and 11, and 10 and 11 on every later
    // visit.
    for (size_t visit = 0; visit < c.shown.size(); ++visit) {
      VisitLeftByEscape();
      SCOPED_TRACE("file " + std::to_string(c.file) + ", visit " + std::to_string(visit + 1));
      EXPECT_EQ(std::lround(soundVol * 100), c.shown[visit]);
      EXPECT_EQ(std::lround(musicVol * 100), c.shown[visit]);
      EXPECT_EQ(Stored("soundVol"), c.stored[visit]);
      EXPECT_EQ(Stored("musicVol"), c.stored[visit]);
    }
  }
}

TEST_F(OptionsTest, EveryPositionSettlesOnOneOfTheRestingPositions) {
  std::set<int> resting;
  for (int file = 0; file <= 100; ++file) {
    WriteOptionsFile(0, file, file);
    // Starts at -1, so the first visit never matches.
    int shown = -1;
    // Up to ten visits, stopping when a visit shows the same value as the one before; that value
    // is the resting position.
    for (int visit = 0; visit < 10; ++visit) {
      VisitLeftByEscape();
      const int now = int(std::lround(soundVol * 100));
      if (now == shown) break;
      shown = now;
    }
    resting.insert(shown);
  }
  // 25 resting positions in all; every start from 0 to 100 ends on one of them.
  EXPECT_EQ(resting, (std::set<int>{0,  5,  7,  10, 15, 18, 20, 23, 25, 28, 31, 34, 37,
                                    40, 43, 46, 50, 56, 62, 68, 75, 81, 87, 93, 100}));
}

TEST_F(OptionsTest, TheDisplayIsReopenedOnlyWhenTheSwitchDiffersFromFullScreen) {
  // A single 800x600 mode serves both windowed and full-screen opening.
  testing_hooks::SetGraphicsModes({{800, 600, 32, 60}});
  WriteOptionsFile(0, 50, 50);
  RunGraphics(0, 0);
  // fullScreen 2 matches neither switch state, so it always reopens. 0 and 1 reopen only when the
  // switch differs.
  const struct {
    int fullScreenBefore, on;
    bool reopened;
  } cases[] = {{0, 0, false}, {0, 1, true}, {1, 1, false}, {1, 0, true}, {2, 1, true}, {2, 0, true}};
  for (const auto& c : cases) {
    fullScreen = c.fullScreenBefore;
    RunGraphics(c.fullScreenBefore, 1);
    // A new handle after StoreOptions means the display was reopened.
    const GraphicsHandle before = graph;
    TOpcje panel;
    panel.fullScreenSwitch->on = c.on;
    StoreOptions(panel);
    SCOPED_TRACE(std::to_string(c.fullScreenBefore) + " to " + std::to_string(c.on));
    EXPECT_EQ(graph != before, c.reopened);
    EXPECT_EQ(IsFullScreen(), c.on == 1);
    EXPECT_EQ(fullScreen, c.on);
    EXPECT_EQ(Stored("fullScreen"), c.on);
  }
  // The display is closed and the global handle cleared, so later tests start without one.
  EndGraphics();
  graph = nullptr;
}

TEST_F(OptionsTest, SwitchingFullScreenKeepsTheLoadedPicturesAndFonts) {
  testing_hooks::SetGraphicsModes({{800, 600, 32, 60}});
  // An 8x8 opaque red picture; pixel (12, 12) lies inside it when drawn at (10, 10).
  WriteSolidPng(dir / "red.png", 8, 8, {255, 0, 0, 255});
  const Image red = LoadImage("red.png");
  const ImageFont font = LoadImageFont(BundleDir() + "/gfx/fonts/comic.ttf", 42);
  ASSERT_NE(font, nullptr);
  RunGraphics(0, 0);
  fullScreen = 0;
  for (int on : {1, 0}) {
    DrawImage(red, 0, 0);  // drawn once before the switch, so that it lives on the display
    Flip(0);
    TOpcje panel;
    panel.fullScreenSwitch->on = on;
    StoreOptions(panel);
    ASSERT_EQ(IsFullScreen(), on == 1);
    // Cleared to black, so red can only come from the picture and bright green only from the text.
    SetClsColor(0, 0, 0);
    Cls();
    DrawImage(red, 10, 10);
    SetImageFont(font);
    DrawText("W", 100, 100);
    const Pixmap frame = GrabPixmap(0, 0, 200, 200);
    const Rgba pixel = PixelAt(frame, 12, 12);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 0);
    int lit = 0;
    // The text drawn at (100, 100) must light more than 50 of the 2500 pixels in the square below
    // and to the right of that point.
    for (int y = 100; y < 150; ++y) {
      for (int x = 100; x < 150; ++x) lit += PixelAt(frame, x, y).g > 128;
    }
    EXPECT_GT(lit, 50) << "the text did not show";
  }
  EndGraphics();
  graph = nullptr;
}

}  // namespace
