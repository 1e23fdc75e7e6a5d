/*
 * Exercises the start screen's buttons (TPrzycisk) and TStartScreen: mouse hit boxes, the keyboard
 * mark kept in kursor, click sounds, the order in which Frame asks the mouse and keys, fading,
 * drawing order and cloud movement. Input is injected and PollSystem is then called, so each
 * helper's press or move is seen by the next check or frame. Sounds are counted through captured
 * notices, and marks through each button's selected flag.
 */
#include "screens/start_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "shell/cursor.h"
#include "sound/sound_engine.h"
#include "support/display.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

// Button names in screen order and the y each is drawn at; the tests show button i carries id i +
// 1.
const char* const kButtonNames[] = {"newgarden", "mygardens", "options", "moreGames", "credits", "exit"};
const int kButtonY[] = {245, 333, 424, 501, 576, 654};

// The start screen over tiny pictures: buttons 200x60 unless a test makes them taller. The
// sound engine has nothing registered, so every "przycisk" it is asked for shows up as a
// notice, which the tests count.
class StartScreenTest : public DisplayTest {
 protected:
  TempDir dir;
  // Declared after dir, so the working directory moves into it once it exists; every picture below
  // is written relative to it.
  ScopedCurrentDir cwd{dir.path()};

  void SetUp() override {
    DisplayTest::SetUp();
    for (const char* name : {"background.png", "niebo.jpg", "podklad.png", "pelwynTheVerdalon.png",
                             "chmurka1.png", "chmurka2.png", "chmurka3.png"}) {
      WriteSolidPng(dir / ("gfx/startscreen/" + std::string(name)), 64, 32);
    }
    for (const char* name : kButtonNames) WriteButton(name, 60);
    WriteSolidPng(dir / "gfx/coursors/kursorMain.png", 32, 32);
    // The screen and button code reach the sound engine and pointer through these globals;
    // TearDown clears them again.
    soundEngine = std::make_shared<TSoundEngine>();
    cursor = std::make_shared<TCursor>();
    testing_hooks::CaptureNotices(true);
    MoveMouse(10, 750);  // on no button
  }

  void TearDown() override {
    testing_hooks::CaptureNotices(false);
    soundEngine = nullptr;
    cursor = nullptr;
    DisplayTest::TearDown();
  }

  void WriteButton(const std::string& name, int height) {
    WriteSolidPng(dir / ("gfx/startscreen/" + name + ".png"), 200, height);
    WriteSolidPng(dir / ("gfx/startscreen/" + name + "2.png"), 200, height, {255, 255, 0, 255});
  }

  // PollSystem after the injection makes the move visible to the next check or frame.
  static void MoveMouse(int x, int y) {
    testing_hooks::InjectMouseMove(x, y);
    PollSystem();
  }

  // Pressed and released before the next frame's view of input.
  static void Press(int key) {
    testing_hooks::InjectKey(key, true);
    testing_hooks::InjectKey(key, false);
    PollSystem();
  }

  static void Click() {
    testing_hooks::InjectMouseButton(1, true);
    testing_hooks::InjectMouseButton(1, false);
    PollSystem();
  }

  // Takes the notices, so each call both counts and clears them; a test calls it once first to
  // drop earlier sounds.
  static int ClickSounds() {
    const auto notices = testing_hooks::TakeNotices();
    return int(std::count(notices.begin(), notices.end(), "Nie mozna znalesc dzwieku przycisk"));
  }

  // Ids come in the order of screen.buttons, so overlapping marks appear in screen order.
  static std::vector<int> Marked(const TStartScreen& screen) {
    std::vector<int> ids;
    for (const auto& button : screen.buttons) {
      if (button->selected) ids.push_back(button->id);
    }
    return ids;
  }
};

TEST_F(StartScreenTest, ButtonHitBoxIsThePictureBoxLowered5PixelsBorderExcluded) {
  WriteSolidPng(dir / "b201.png", 201, 60);
  // The button at (500, 245) is hit for x from 401 to 599 and y from 221 to 274; x 400 and 600
  // miss, as do y 220 and 275.
  const struct {
    int x, y;
    bool hit;
  } cases[] = {
      {401, 221, true},  {599, 274, true},  {500, 245, true},  {400, 230, false}, {600, 230, false},
      {450, 220, false}, {450, 275, false}, {450, 215, false}, {401, 220, false},
  };
  // The 201-wide picture must give the same answer at every point as the 200-wide one.
  for (const char* picture : {"gfx/startscreen/newgarden.png", "b201.png"}) {
    const auto button = TPrzycisk::Konstruktor(picture, "gfx/startscreen/newgarden2.png", 500, 245, 1);
    for (const auto& c : cases) {
      MoveMouse(c.x, c.y);
      EXPECT_EQ(button->SprawdzZaznaczenieMyszka(), c.hit ? 1 : 0) << picture << " " << c.x << "," << c.y;
    }
  }
}

TEST_F(StartScreenTest, ButtonWithoutPictureCannotBeHitByTheMouse) {
  const auto button = TPrzycisk::Konstruktor("missing.png", "missing2.png", 500, 245, 1);
  // Even the button's own centre does not count without a picture.
  for (int y : {240, 245, 250}) {
    MoveMouse(500, y);
    EXPECT_EQ(button->SprawdzZaznaczenieMyszka(), 0);
  }
}

TEST_F(StartScreenTest, UpAndDownMoveTheKeyboardMarkRoundTheSixButtons) {
  TStartScreen screen;
  // Drops notices left from building the screen, so each case counts only its own move.
  ClickSounds();
  // kursor runs 1..6 and wraps. Up from 1, or from 0 where nothing is marked, gives 6; down from
  // 6, or from 0, gives 1.
  const struct {
    int from, up, to;
  } cases[] = {{0, 1, 6}, {0, 0, 1}, {1, 1, 6}, {6, 0, 1}, {3, 1, 2}, {3, 0, 4}};
  for (const auto& c : cases) {
    screen.kursor = c.from;
    screen.PrzesunKursor(c.up);
    EXPECT_EQ(screen.kursor, c.to) << c.from << (c.up ? " up" : " down");
    // Each keyboard move sounds exactly once.
    EXPECT_EQ(ClickSounds(), 1);
    // With the pointer off every button, only the button whose id equals kursor is marked.
    screen.SprawdzPrzyciski();
    EXPECT_EQ(Marked(screen), std::vector<int>{c.to});
  }
}

// The pointer over the third button clears kursor to 0 and marks id 3. Leaving then marks nothing,
// because kursor stays 0.
TEST_F(StartScreenTest, TheButtonUnderThePointerTakesTheMarkBack) {
  TStartScreen screen;
  screen.kursor = 1;
  MoveMouse(500, kButtonY[2]);
  screen.SprawdzPrzyciski();
  EXPECT_EQ(screen.kursor, 0);
  EXPECT_EQ(Marked(screen), std::vector<int>{3});
  MoveMouse(10, 750);
  screen.SprawdzPrzyciski();
  EXPECT_TRUE(Marked(screen).empty());
}

TEST_F(StartScreenTest, EnteringAButtonClicksOnceAndAKeyboardMarkedOneStaysSilent) {
  TStartScreen screen;
  ClickSounds();
  // Moving onto a button sounds once and moving inside it is silent; coming back after leaving
  // sounds again.
  const struct {
    int y, sounds;
  } moves[] = {{kButtonY[0], 1}, {kButtonY[0] + 3, 0}, {kButtonY[1], 1}, {750, 0}, {kButtonY[1], 1}};
  for (const auto& move : moves) {
    MoveMouse(500, move.y);
    screen.SprawdzPrzyciski();
    EXPECT_EQ(ClickSounds(), move.sounds) << move.y;
  }
  MoveMouse(10, 750);
  screen.SprawdzPrzyciski();
  // Setting kursor directly and checking makes no sound.
  screen.kursor = 4;
  screen.SprawdzPrzyciski();
  // The pointer then enters the button already marked from the keyboard: no sound, and it stays
  // the only mark.
  MoveMouse(500, kButtonY[3]);
  screen.SprawdzPrzyciski();
  EXPECT_EQ(ClickSounds(), 0);
  EXPECT_EQ(Marked(screen), std::vector<int>{4});
}

TEST_F(StartScreenTest, KeysPickTheMarkedButtonFrameByFrame) {
  // Starting from kursor 0: down down gives 2, up gives 6, up up gives 5, and Space picks like
  // Enter. Down and Enter in one frame pick 1, so the move is handled before the key is asked.
  const struct {
    const char* name;
    std::vector<std::vector<int>> frames;  // keys pressed before each frame
    int choice;
  } cases[] = {
      {"down down enter", {{KEY_DOWN}, {KEY_DOWN}, {KEY_RETURN}}, 2},
      {"up enter", {{KEY_UP}, {KEY_RETURN}}, 6},
      {"up up space", {{KEY_UP}, {KEY_UP}, {KEY_SPACE}}, 5},
      {"down and enter in one frame", {{KEY_DOWN, KEY_RETURN}}, 1},
  };
  for (const auto& c : cases) {
    // A new screen per case, so kursor starts at 0 each time.
    TStartScreen screen;
    int choice = 0;
    for (const auto& keys : c.frames) {
      // Frame returns 0 until something is picked; a non-zero value before the last frame fails
      // the case.
      EXPECT_EQ(choice, 0) << c.name << ": picked too early";
      for (int key : keys) Press(key);
      choice = screen.Frame();
    }
    EXPECT_EQ(choice, c.choice) << c.name;
  }
}

TEST_F(StartScreenTest, MouseIsAskedBeforeSpaceAndSpaceBeforeEnter) {
  // The click, Space and Enter are all pending before the first frame. The click over the second
  // button picks id 2 and leaves both keys unasked.
  TStartScreen screen;
  MoveMouse(500, kButtonY[1]);
  Click();
  Press(KEY_SPACE);
  Press(KEY_RETURN);
  EXPECT_EQ(screen.Frame(), 2);
  // Neither key was asked: both presses are still pending.
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  // With the click spent, Space is asked next and picks the button still under the pointer, while
  // Enter stays pending.
  Press(KEY_SPACE);
  EXPECT_EQ(screen.Frame(), 2);
  EXPECT_EQ(KeyHit(KEY_RETURN), 1);
}

TEST_F(StartScreenTest, APressWithNothingMarkedIsSpent) {
  // With the pointer off every button, the first frame spends the click and the second spends the
  // Enter, each returning 0; afterwards neither is pending.
  TStartScreen screen;
  Click();
  Press(KEY_RETURN);
  EXPECT_EQ(screen.Frame(), 0);  // the click, nothing marked
  EXPECT_EQ(screen.Frame(), 0);  // the Enter, nothing marked
  EXPECT_EQ(KeyHit(KEY_RETURN), 0);
  EXPECT_EQ(MouseHit(1), 0);
}

TEST_F(StartScreenTest, WhereMarksOverlapTheLaterButtonWins) {
  // Both buttons made 200 tall cover y 300; the click picks the later one, id 2, though both are
  // marked.
  WriteButton("newgarden", 200);
  WriteButton("mygardens", 200);
  TStartScreen screen;
  MoveMouse(500, 300);
  Click();
  EXPECT_EQ(screen.Frame(), 2);
  EXPECT_EQ(Marked(screen), (std::vector<int>{1, 2}));
}

// Run returns 6 after exactly one frame flip, the frame in which Up and then Enter are handled.
TEST_F(StartScreenTest, RunReturnsTheChoiceAfterShowingThePickedFrame) {
  TStartScreen screen;
  Press(KEY_UP);
  Press(KEY_RETURN);  // asked only after Up, in the same frame
  const long frames = testing_hooks::FrameCount();
  EXPECT_EQ(screen.Run(), 6);
  EXPECT_EQ(testing_hooks::FrameCount(), frames + 1);
}

// Drawings alternate between backdrop only and full screen, and each raises alpha by 0.1 whatever
// its kind. The tenth drawing reaches about 1.0, and from the eleventh on alpha is exactly 1.0.
TEST_F(StartScreenTest, FadesInOverTheFirstTenDrawingsOfAnyKindOncePerRun) {
  TStartScreen screen;
  testing_hooks::StartDrawLog();
  std::vector<float> alphas;
  for (int i = 0; i < 13; ++i) {
    screen.Rysuj(i % 2);
    alphas.push_back(GetAlpha());
    const auto sky = DrawsOf(testing_hooks::TakeDrawLog(), "niebo.jpg");
    ASSERT_EQ(sky.size(), 1u);
    // The sky is drawn at the current alpha, with alpha blending.
    EXPECT_FLOAT_EQ(sky[0].alpha, alphas.back());
    EXPECT_EQ(sky[0].blend, ALPHABLEND);
  }
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(alphas[i], 0.1f * (i + 1), 1e-5) << "drawing " << i + 1;
  EXPECT_EQ(alphas[10], 1.0f);
  EXPECT_EQ(alphas[12], 1.0f);
  EXPECT_LE(screen.alpha, 1.0f + 1e-5f);
}

TEST_F(StartScreenTest, BackdropIsSkyCloudsAndSceneryTheFullScreenAddsPanelTitleButtonsAndPointer) {
  TStartScreen screen;
  // The pointer on the fifth button marks it, so the full screen draws that button's second
  // picture, credits2.png.
  MoveMouse(500, kButtonY[4]);
  screen.SprawdzPrzyciski();
  struct Draw {
    std::string image;
    float x, y, scaleX, scaleY;
  };
  // Keeps only image draws and strips each path to its file name, so the lists below compare bare
  // names.
  auto draws = [](const std::vector<testing_hooks::DrawCall>& log) {
    std::vector<Draw> out;
    for (const auto& call : log) {
      if (call.op != "image") continue;
      const std::string name = call.image.substr(call.image.rfind('/') + 1);
      out.push_back({name, call.x, call.y, call.scaleX, call.scaleY});
    }
    return out;
  };
  testing_hooks::StartDrawLog();
  screen.Rysuj(1);
  const auto backdrop = draws(testing_hooks::TakeDrawLog());
  screen.Rysuj(0);
  const auto full = draws(testing_hooks::TakeDrawLog());

  std::vector<std::string> expected = {"niebo.jpg"};
  for (const char* cloud : {"chmurka1.png", "chmurka2.png", "chmurka3.png"})
    expected.insert(expected.end(), 3, cloud);
  expected.push_back("background.png");
  ASSERT_EQ(backdrop.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(backdrop[i].image, expected[i]) << i;
  // The sky is stretched 2 by 1.5. background.png, at index 10 after the sky and nine clouds, sits
  // at 0,0 unscaled.
  EXPECT_EQ(std::tie(backdrop[0].scaleX, backdrop[0].scaleY), std::make_tuple(2.0f, 1.5f));
  EXPECT_EQ(std::tie(backdrop[10].x, backdrop[10].y, backdrop[10].scaleX), std::make_tuple(0.0f, 0.0f, 1.0f));

  // The full screen repeats the eleven backdrop draws, then adds the panel, title, six buttons and
  // the pointer.
  expected.insert(expected.end(),
                  {"podklad.png", "pelwynTheVerdalon.png", "newgarden.png", "mygardens.png", "options.png",
                   "moreGames.png", "credits2.png", "exit.png", "kursorMain.png"});
  ASSERT_EQ(full.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(full[i].image, expected[i]) << i;
  // Index 11 is the panel, stretched 1.35 tall, and index 12 the title. Indexes 13 to 18 are the
  // buttons at x 500, and 19 is the pointer at the mouse.
  EXPECT_EQ(std::tie(full[11].x, full[11].y, full[11].scaleX, full[11].scaleY),
            std::make_tuple(314.0f, 145.0f, 1.0f, 1.35f));
  EXPECT_EQ(std::tie(full[12].x, full[12].y, full[12].scaleY), std::make_tuple(512.0f, 130.0f, 1.0f));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(std::tie(full[13 + i].x, full[13 + i].y), std::make_tuple(500.0f, float(kButtonY[i])));
  }
  EXPECT_EQ(std::tie(full[19].x, full[19].y), std::make_tuple(500.0f, float(kButtonY[4])));
}

TEST_F(StartScreenTest, CloudsStartAtTheirPlacesAndTheBackdropMovesThemLikeTheFullScreen) {
  TStartScreen screen;
  // Nine clouds, three for each cloud picture in turn.
  ASSERT_EQ(screen.clouds->clouds.size(), 9u);
  // 64x32 pictures: the top-left corner is the centre minus (32, 16).
  const int centres[9][2] = {{70, 55},   {512, 75},  {953, 65},  {0, 130},  {341, 140},
                             {682, 135}, {170, 180}, {512, 190}, {853, 185}};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(screen.clouds->clouds[i]->x, float(centres[i][0] - 32)) << i;
    EXPECT_EQ(screen.clouds->clouds[i]->y, centres[i][1] - 16) << i;
  }
  // Six drawings 1/60 s apart, alternating backdrop and full screen, move every cloud right by its
  // group's amount.
  for (int frame = 0; frame < 6; ++frame) {
    testing_hooks::AdvanceClock(1000.0 / 60);
    screen.Rysuj(frame % 2);
  }
  const float moved[] = {0.6f, 0.3f, 0.2f};  // delays 4, 20 and 40 ms at 60 frames a second
  for (int i = 0; i < 9; ++i) {
    EXPECT_NEAR(screen.clouds->clouds[i]->x - float(centres[i][0] - 32), moved[i / 3], 1e-3) << i;
  }
}

}  // namespace
