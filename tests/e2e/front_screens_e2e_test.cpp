// The intro, the options screen and the credits through the real program, as a player gives
// them: by keys, by mouse, with presses still pending from the screen before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pictures.h"
#include "support/run_program.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace {

// Pictures that tell which screen is up.
const char* const kIntroBadge = "gfx/logo/czerw z cieniem.png";
const char* const kStartScreen = "gfx/startscreen/pelwynTheVerdalon.png";
const char* const kOptions = "gfx/options/ramka.png";
const char* const kCredits = "gfx/credits/team leader.png";

// Places on the canvas.
constexpr int kOptionsButton[2] = {500, 424}, kCreditsButton[2] = {500, 576}, kExitButton[2] = {500, 653};
constexpr int kSfxPlus[2] = {739, 255}, kSfxMinus[2] = {611, 255};
constexpr int kMusicPlus[2] = {739, 315}, kMusicMinus[2] = {611, 315};
constexpr int kOn[2] = {625, 375}, kOff[2] = {710, 380}, kOk[2] = {700, 475};
constexpr int kSfxKnobY = 248, kMusicKnobY = 308;
int KnobX(int position) { return 625 + position; }

constexpr int kDown = 40, kUp = 38, kLeft = 37, kRight = 39, kReturn = 13, kEscape = 27;

class FrontScreensTest : public ::testing::Test {
 protected:
  TempDir home;
  TempDir work;

  std::string OptionsFile() const { return home / "Library/Preferences/tolmera/pelwyn/data/options.ini"; }

  // The options file as the game writes it, for two-digit volume percentages.
  static std::string OptionsText(int full, int soundPercent, int musicPercent) {
    return "fullScreen=" + std::to_string(full) + "\r\nsoundVol=" + std::to_string(soundPercent) +
           ".000000000000000\r\nmusicVol=" + std::to_string(musicPercent) +
           ".000000000000000\r\nhelpShow=1\r\n";
  }

  void WriteOptions(int full, int soundPercent, int musicPercent) {
    WriteAll(OptionsFile(), OptionsText(full, soundPercent, musicPercent));
  }

  void SetUp() override { WriteOptions(0, 50, 50); }

  ProgramResult Run(const std::vector<std::string>& script, const std::string& modes = "", int timeout = 0) {
    ProgramRun run;
    run.home = home.path();
    run.script = script;
    run.modes = modes;
    run.timeoutSeconds = timeout;
    return RunProgram(run, work.path());
  }

  std::string StoredOptions() const { return ReadAll(OptionsFile()); }
};

Script& ClickAt(Script& s, const int (&place)[2]) { return s.Click(place[0], place[1]); }

// Holds the left button on the place for `frames` frames, after resting there first.
Script& HoldAt(Script& s, const int (&place)[2], int frames) {
  return s.Move(place[0], place[1]).Wait(2).Down().Wait(frames).Up();
}

// A knob grabbed at its place and taken through the xs with the button held.
Script& Drag(Script& s, int fromX, int y, const std::vector<int>& xs) {
  s.Move(fromX, y).Down();
  for (int x : xs) s.Move(x, y + 100);  // off the slider: the drag goes on
  return s.Up();
}

void ExpectExit(const ProgramResult& result) {
  EXPECT_FALSE(result.timedOut) << "the program did not end";
  EXPECT_EQ(result.exitStatus, 0) << result.err;
}

int CountColour(const Pixmap& frame, Rgba colour) {
  int count = 0;
  for (int y = 0; y < frame->height; ++y) {
    for (int x = 0; x < frame->width; ++x) {
      const Rgba p = PixelAt(frame, x, y);
      count += p.r == colour.r && p.g == colour.g && p.b == colour.b;
    }
  }
  return count;
}

constexpr Rgba kIntroBackground{180, 200, 220, 255};

// Pixels of the box that differ between two frames.
int Differing(const Pixmap& a, const Pixmap& b, int x0, int y0, int x1, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Rgba p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      count += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  }
  return count;
}

// The start screen's Exit button, where the credits show only the backdrop.
int DifferingAtExit(const Pixmap& a, const Pixmap& b) { return Differing(a, b, 420, 640, 580, 666); }

// "credits.png" shows the credits, "next.png" the start screen as "start.png" showed it.
void ExpectCreditsThenStartScreen(const ProgramResult& result) {
  const Pixmap start = CapturedFrame(result, "start.png"), credits = CapturedFrame(result, "credits.png"),
               next = CapturedFrame(result, "next.png");
  ASSERT_NE(start, nullptr);
  ASSERT_NE(credits, nullptr);
  ASSERT_NE(next, nullptr);
  EXPECT_GT(DifferingAtExit(start, credits), 1000);
  EXPECT_EQ(DifferingAtExit(start, next), 0);
}

TEST_F(FrontScreensTest, TheIntroPlaysAfterLoadingThenTheStartScreenFollows) {
  // Stage 1 draws the badge first, on the intro's 53rd frame; the intro shows 1094 frames.
  const std::vector<std::string> lines = {"0 await " + std::string(kIntroBadge),
                                          "20 capture $WORK/badge.png",
                                          "60 capture $WORK/bar.png",
                                          "180 capture $WORK/letters.png",
                                          "1040 capture $WORK/last.png",
                                          "0 await " + std::string(kStartScreen),
                                          "2 move 500 653",
                                          "4 down 1",
                                          "8 up 1"};
  const auto result = Run(lines);
  ExpectExit(result);
  // What each stage adds, in a box of the logo: the red badge fading in, the blue bar, a
  // falling letter above the logo, the slogan's dark lettering under it.
  const struct {
    const char* name;
    int x0, y0, x1, y1;
    bool (*shows)(const Rgba&);
    int atLeast;
  } stages[] = {
      {"badge.png", 260, 320, 500, 380, [](const Rgba& p) { return p.r > p.b + 20; }, 10000},
      {"bar.png", 600, 320, 770, 380, [](const Rgba& p) { return p.b > p.r + 60; }, 5000},
      {"letters.png", 262, 0, 582, 290, [](const Rgba& p) { return p.r > 240 && p.g > 240; }, 200},
      {"last.png", 253, 410, 782, 450, [](const Rgba& p) { return p.r < 100 && p.b > p.r; }, 300},
  };
  for (const auto& stage : stages) {
    const Pixmap frame = CapturedFrame(result, stage.name);
    ASSERT_NE(frame, nullptr) << stage.name;
    // The light grey-blue background all round the logo.
    EXPECT_GT(CountColour(frame, kIntroBackground), 1024 * 768 * 3 / 4) << stage.name;
    int showing = 0;
    for (int y = stage.y0; y < stage.y1; ++y) {
      for (int x = stage.x0; x < stage.x1; ++x) showing += stage.shows(PixelAt(frame, x, y));
    }
    EXPECT_GE(showing, stage.atLeast) << stage.name;
  }
}

TEST_F(FrontScreensTest, ASpacePressedDuringLoadingSkipsTheIntro) {
  // 19 loading steps; the skipped intro shows no frame, so the 40th is the start screen's 21st.
  const auto result =
      Run({"1 key 32", "40 capture $WORK/forty.png", "42 move 500 653", "44 down 1", "48 up 1"});
  ExpectExit(result);
  const Pixmap frame = CapturedFrame(result, "forty.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_LT(CountColour(frame, kIntroBackground), 100);
}

TEST_F(FrontScreensTest, OptionsByKeyboardOnlyAreStoredOnOk) {
  Script s;
  for (int key : {kDown, kDown, kDown, kReturn}) s.Key(key);
  s.Await(kOptions).Key(kDown).HoldKey(kRight).Wait(25).ReleaseKey(kRight);
  s.Key(kDown).HoldKey(kLeft).Wait(25).ReleaseKey(kLeft);
  s.Key(kDown).Key(kLeft).Key(kRight).Key(kDown).Key(kReturn);
  s.Await(kStartScreen);
  for (int key : {kDown, kDown, kDown, kReturn}) s.Key(key);  // from options down to exit
  const auto result = Run(s);
  ExpectExit(result);
  EXPECT_EQ(StoredOptions(), OptionsText(0, 75, 25));
}

TEST_F(FrontScreensTest, OptionsByMouseOnlyAreStoredOnOk) {
  Script s;
  ClickAt(s, kOptionsButton).Await(kOptions);
  HoldAt(s, kSfxPlus, 60);    // 50 up to 100, where it stops
  HoldAt(s, kSfxMinus, 110);  // down to 0
  HoldAt(s, kMusicMinus, 20);
  HoldAt(s, kMusicPlus, 30);
  Drag(s, KnobX(0), kSfxKnobY, {1000, 0, KnobX(75)});
  Drag(s, KnobX(60), kMusicKnobY, {0, 1000, KnobX(25)});
  ClickAt(s, kOn);
  ClickAt(s, kOff);
  s.Move(kOk[0], kOk[1]).Wait(2);
  ClickAt(s, kOk);
  s.Await(kStartScreen);
  ClickAt(s, kExitButton);
  const auto result = Run(s);
  ExpectExit(result);
  EXPECT_EQ(StoredOptions(), OptionsText(0, 75, 25));
}

// A touch, or `xdotool mousemove X Y click 1`: the pointer arrives on the control in the frame
// that sees the press. Each press on minus steps once; the click on OK, tapped or held, leaves.
TEST_F(FrontScreensTest, OptionsTakeAClickThatArrivesWithThePointer) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "tapped");
    WriteOptions(0, 50, 50);
    Script s;
    ClickAt(s, kOptionsButton).Await(kOptions);
    for (const int* place : {kSfxMinus, kSfxMinus, kSfxMinus, kMusicMinus, kMusicMinus}) {
      s.Move(100, 700).Arrive(place[0], place[1]).TapHere();
    }
    s.Move(100, 700).Arrive(kOk[0], kOk[1]);
    if (held) {
      s.Down().Wait(5).Up();
    } else {
      s.TapHere();
    }
    s.Await(kStartScreen);
    ClickAt(s, kExitButton);
    const auto result = Run(s);
    ExpectExit(result);
    EXPECT_EQ(StoredOptions(), OptionsText(0, 47, 48));
  }
}

// The start screen reads Escape from no one, and the options screen forgets keys pressed
// before it opened: it stays up until an Escape pressed during it, which stores what it read
// (12 shows as 11 and is stored so).
TEST_F(FrontScreensTest, AnEscapeFromTheStartScreenLeavesOptionsOpen) {
  WriteOptions(0, 12, 50);
  Script s;
  s.Key(kEscape).Wait(20).Capture("before.png");
  for (int key : {kDown, kDown, kDown, kReturn}) s.Key(key);
  s.Await(kOptions).Wait(20).Capture("options.png").Key(kEscape).Await(kStartScreen);
  for (int key : {kDown, kDown, kDown, kReturn}) s.Key(key);
  const auto result = Run(s);
  ExpectExit(result);
  EXPECT_EQ(StoredOptions(), OptionsText(0, 11, 50));
  // Twenty frames after the pick the options panel shows where the start screen has buttons.
  const Pixmap before = CapturedFrame(result, "before.png"), options = CapturedFrame(result, "options.png");
  ASSERT_NE(before, nullptr);
  ASSERT_NE(options, nullptr);
  EXPECT_GT(Differing(before, options, 320, 462, 400, 520), 1000);
}

TEST_F(FrontScreensTest, SwitchingFullScreenOnAndOffReopensTheDisplayAndTheStartScreenLooksRight) {
  Script s;
  s.Wait(20).Capture("window.png");
  ClickAt(s, kOptionsButton).Await(kOptions);
  ClickAt(s, kOn);
  s.Move(kOk[0], kOk[1]).Wait(2);
  ClickAt(s, kOk).Await(kStartScreen).Wait(20).Capture("full.png");
  ClickAt(s, kOptionsButton).Await(kOptions);
  ClickAt(s, kOff);
  s.Move(kOk[0], kOk[1]).Wait(2);
  ClickAt(s, kOk).Await(kStartScreen).Wait(20).Capture("window again.png");
  ClickAt(s, kExitButton);
  const auto result = Run(s, "800x600x32");
  ExpectExit(result);
  EXPECT_EQ(StoredOptions(), OptionsText(0, 50, 50));
  const Pixmap window = CapturedFrame(result, "window.png");
  ASSERT_NE(window, nullptr);
  for (const char* name : {"full.png", "window again.png"}) {
    const Pixmap frame = CapturedFrame(result, name);
    ASSERT_NE(frame, nullptr) << name;
    // Below the clouds nothing moves: the panel, buttons and scenery show as before, all but
    // the pointer, which rests on OK.
    EXPECT_LT(Differing(window, frame, 0, 300, 1024, 768), 40 * 48) << name;
  }
}

TEST_F(FrontScreensTest, CreditsAreLeftByATypedKeyAndByAClick) {
  Script s;
  s.Wait(20).Capture("start.png");
  ClickAt(s, kCreditsButton).Await(kCredits).Wait(30).Capture("credits.png").Type("a");
  s.Await(kStartScreen);
  ClickAt(s, kCreditsButton).Await(kCredits).Wait(30).Capture("credits again.png");
  ClickAt(s, {100, 700});
  s.Await(kStartScreen);
  ClickAt(s, kExitButton);
  const auto result = Run(s);
  ExpectExit(result);
  const Pixmap start = CapturedFrame(result, "start.png");
  ASSERT_NE(start, nullptr);
  for (const char* name : {"credits.png", "credits again.png"}) {
    const Pixmap frame = CapturedFrame(result, name);
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_GT(DifferingAtExit(start, frame), 1000) << name;
  }
}

// The Return that picks the credits types a character the start screen does not read; the
// credits forget it and show until a key is typed during them.
TEST_F(FrontScreensTest, CreditsPickedWithReturnShowUntilAKeyIsTyped) {
  Script s;
  s.Wait(20).Capture("start.png");
  for (int key : {kDown, kDown, kDown, kDown, kDown}) s.Key(key);
  s.Key(kReturn).Await(kCredits).Wait(60).Capture("credits.png").Type("a").Capture("next.png");
  ClickAt(s, kExitButton);
  const auto result = Run(s);
  ExpectExit(result);
  ExpectCreditsThenStartScreen(result);
}

TEST_F(FrontScreensTest, CreditsRunOutAfterTheirFrame2521) {
  Script s;
  s.Wait(20).Capture("start.png");
  // Awaited from the press on, so that frames count from the credits' first: the 2521st is
  // their last.
  s.Move(kCreditsButton[0], kCreditsButton[1]).Down().Await(kCredits).Up().Wait(2516);
  s.Capture("credits.png").Capture("next.png");
  ClickAt(s, kExitButton);
  const auto result = Run(s);
  ExpectExit(result);
  ExpectCreditsThenStartScreen(result);
}

}  // namespace
