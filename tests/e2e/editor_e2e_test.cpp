// The garden editor through the real program: New Garden, the scene chooser, placing, the
// clear and save questions, the name box and the files on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/pictures.h"
#include "support/run_program.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Pictures that tell which screen is up.
const char* const kChooser = "gfx/frames/bgManager.png";
const char* const kEditor = "gfx/buttons/backToMenu.png";
const char* const kSaveQuestion = "gfx/text/save.png";
const char* const kClearQuestion = "gfx/text/clear.png";
const char* const kStartScreen = "gfx/startscreen/pelwynTheVerdalon.png";
const char* const kOptions = "gfx/options/ramka.png";
const char* const kBrowser = "gfx/frames/saveManager.png";

// Places on the canvas.
constexpr int kNewGardenX = 500, kNewGardenY = 245;
constexpr int kExitX = 500, kExitY = 653;
constexpr int kFlowerGroupX = 875, kFlowerGroupY = 370;
constexpr int kFlowerItemX = 134, kFlowerItemY = 371;  // brush 21
constexpr int kBackToMenuX = 100, kBackToMenuY = 742;
constexpr int kCleanX = 905, kCleanY = 742;
constexpr int kSaveYesX = 393, kSaveNoX = 512, kCancelX = 646, kSaveButtonsY = 336;
constexpr int kClearYesX = 448, kClearNoX = 617;
constexpr int kNameOkX = 524, kNameOkY = 332;
constexpr int kGrassGroupX = 930, kGrassGroupY = 437;
constexpr int kGrassItem0X = 141, kGrassItem0Y = 335;  // grass variant 0
constexpr int kGrassItem1X = 102, kGrassItem1Y = 470;
constexpr int kGrassItem2X = 83, kGrassItem2Y = 620;
constexpr int kOptionsX = 500, kOptionsY = 424;
constexpr int kFullScreenOnX = 625, kFullScreenOnY = 375, kOptionsOkX = 700, kOptionsOkY = 475;
constexpr int kMyGardensX = 500, kMyGardensY = 333;
constexpr int kChooserLoadX = 567, kChooserLoadY = 708;
constexpr int kBrowserLoadX = 717, kBrowserLoadY = 678, kFirstThumbX = 364, kFirstThumbY = 246;

class EditorTest : public ::testing::Test {
 protected:
  TempDir home;
  TempDir work;

  std::string UserData() const { return home / "Library/Preferences/tolmera/pelwyn/data"; }

  void SetUp() override {
    WriteAll(UserData() + "/options.ini",
             "fullScreen=0\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\nhelpShow=1\r\n");
  }

  ProgramResult Run(const Script& script) {
    ProgramRun run;
    run.home = home.path();
    run.script = script.Lines();
    return RunProgram(run, work.path());
  }

  std::vector<std::string> Saves() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(UserData())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("save", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The object lines of save1.sav (after its title, scene and grass lines), sorted.
  std::vector<std::string> SavedObjects() const {
    std::vector<std::string> lines;
    std::string file = ReadAll(UserData() + "/save1.sav");
    for (std::size_t at; (at = file.find("\r\n")) != std::string::npos; file.erase(0, at + 2)) {
      lines.push_back(file.substr(0, at));
    }
    if (lines.size() < 3) return {"no garden file"};
    std::vector<std::string> objects(lines.begin() + 3, lines.end());
    std::sort(objects.begin(), objects.end());
    return objects;
  }
};

// From the start screen into the editor on the chooser's first scene.
Script& IntoEditor(Script& s) {
  return s.Click(kNewGardenX, kNewGardenY).Await(kChooser).Key(13).Await(kEditor);
}

// A flower of brush 21 planted centred on (x, y).
Script& PlantFlower(Script& s, int x, int y) {
  return s.Click(kFlowerGroupX, kFlowerGroupY).Click(kFlowerItemX, kFlowerItemY).Click(x, y).Wait(2);
}

// Back to menu, and yes to the save question: the name box opens.
Script& IntoNameBox(Script& s) {
  return s.Click(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Click(kSaveYesX, kSaveButtonsY).Wait(2);
}

Script& ExitFromStartScreen(Script& s) { return s.Await(kStartScreen).Click(kExitX, kExitY); }

void ExpectExited(const ProgramResult& r) {
  EXPECT_FALSE(r.timedOut) << r.err;
  EXPECT_EQ(r.exitStatus, 0) << r.err;
}

TEST_F(EditorTest, ANewGardenIsSavedUnderItsTypedTitle) {
  Script s;
  s.Click(kNewGardenX, kNewGardenY).Await(kChooser);
  s.Key(37).Wait(40).Capture("chooser.png").Key(13).Await(kEditor);  // previous: the park
  PlantFlower(s, 512, 400);
  IntoNameBox(s);
  s.Type("Ros5e!s").Char(8).Char(8).Type("es").Capture("name.png").Key(13);
  ExitFromStartScreen(s);
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_EQ(Saves(), (std::vector<std::string>{"save1.png", "save1.sav"}));
  EXPECT_EQ(ReadAll(UserData() + "/save1.sav"), "Roses\r\ngfx/backgrounds/park\r\n0\r\n21?512?400\r\n");
  const Pixmap thumbnail = LoadPixmap(UserData() + "/save1.png");
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->width, 256);
  EXPECT_EQ(thumbnail->height, 192);
  // The help overlay showed for the last time.
  EXPECT_NE(ReadAll(UserData() + "/options.ini").find("helpShow=0\r\n"), std::string::npos);
  EXPECT_TRUE(r.log.empty());
}

TEST_F(EditorTest, NoToTheSaveQuestionLeavesWithoutAFileAndCancelGoesOnEditing) {
  Script s;
  IntoEditor(s);
  PlantFlower(s, 500, 450);
  s.Click(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Click(kCancelX, kSaveButtonsY).Wait(5);
  PlantFlower(s, 600, 450);
  s.Click(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Click(kSaveNoX, kSaveButtonsY);
  ExitFromStartScreen(s);
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_TRUE(Saves().empty());
  EXPECT_NE(ReadAll(UserData() + "/options.ini").find("helpShow=0\r\n"), std::string::npos);
}

TEST_F(EditorTest, TheClearQuestionEmptiesOnYesAndKeepsOnNo) {
  Script s;
  IntoEditor(s);
  PlantFlower(s, 500, 450);
  s.Click(kCleanX, kCleanY).Await(kClearQuestion).Click(kClearNoX, kSaveButtonsY).Wait(3);
  PlantFlower(s, 600, 450);
  IntoNameBox(s);
  s.Type("Kept").Click(kNameOkX, kNameOkY);
  // A second garden: cleared before saving.
  s.Await(kStartScreen);
  IntoEditor(s);
  PlantFlower(s, 500, 450);
  s.Click(kCleanX, kCleanY).Await(kClearQuestion).Click(kClearYesX, kSaveButtonsY).Wait(3);
  IntoNameBox(s);
  s.Type("Empty").Key(13);
  ExitFromStartScreen(s);
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_EQ(ReadAll(UserData() + "/save1.sav"),
            "Kept\r\ngfx/backgrounds/wiocha\r\n0\r\n21?500?450\r\n21?600?450\r\n");
  EXPECT_EQ(ReadAll(UserData() + "/save2.sav"), "Empty\r\ngfx/backgrounds/wiocha\r\n0\r\n");
}

TEST_F(EditorTest, GroundPiecesTurnAndCycleGnomesStandOnThemAndFountainsClearFlowers) {
  Script s;
  IntoEditor(s);
  PlantFlower(s, 600, 600);
  s.Click(946, 535).Click(300, 620);                    // a group icon puts the flower brush away
  s.Click(946, 613).Click(72, 452);                     // the stone paths, brush 44
  s.Move(400, 450).Wait(2).Click(400, 450, 2).Wait(2);  // turned: 48
  s.Click(400, 450).Click(700, 450).Wait(2);            // 48, then its next variant 49
  s.Click(946, 535).Click(83, 435).Click(400, 450);     // a gnome (brush 1) on the path
  s.Click(925, 308).Click(112, 387).Click(600, 570);    // a fountain (brush 5) over the flower's foot
  IntoNameBox(s);
  s.Type("Paths").Key(13);
  ExitFromStartScreen(s);
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_EQ(SavedObjects(), (std::vector<std::string>{"1?400?450", "48?400?450", "49?700?450", "5?600?570"}));
}

TEST_F(EditorTest, TheHelpOverlayShowsOnlyUntilTheFirstRunHasEnded) {
  const auto editorFrames = [this](const std::vector<std::string>& captures) {
    Script s;
    IntoEditor(s);
    s.Move(700, 600).Capture(captures[0]).Click(700, 600).Capture(captures[1]);
    s.Click(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Click(kSaveNoX, kSaveButtonsY);
    ExitFromStartScreen(s);
    const auto r = Run(s);
    ExpectExited(r);
    return r;
  };
  const auto first = editorFrames({"help.png", "pressed.png"});
  const auto second = editorFrames({"later.png", "later-pressed.png"});
  // A point inside the overlay's panel.
  const auto at = [](const ProgramResult& r, const std::string& name) {
    const Pixmap frame = CapturedFrame(r, name);
    return frame ? PixelAt(frame, 300, 300).g : -1;
  };
  EXPECT_NE(at(first, "help.png"), at(first, "pressed.png"));
  EXPECT_EQ(at(second, "later.png"), at(first, "pressed.png"));
  EXPECT_NE(at(first, "pressed.png"), -1);
}

TEST_F(EditorTest, CancellingTheChooserReturnsWithoutTouchingTheOptions) {
  const std::string before = ReadAll(UserData() + "/options.ini");
  Script s;
  s.Click(kNewGardenX, kNewGardenY).Await(kChooser).Key(27);
  ExitFromStartScreen(s);
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_EQ(ReadAll(UserData() + "/options.ini"), before);
}

TEST_F(EditorTest, ACloseRequestInTheEditorEndsTheProgramWithoutSaving) {
  Script s;
  IntoEditor(s);
  PlantFlower(s, 500, 450);
  s.Close();
  const auto r = Run(s);
  ExpectExited(r);
  EXPECT_TRUE(Saves().empty());
  EXPECT_NE(ReadAll(UserData() + "/options.ini").find("helpShow=1\r\n"), std::string::npos);
}

TEST_F(EditorTest, EachGrassOfThePaletteIsChosenAndSavedWithTheGarden) {
  const struct {
    std::vector<std::pair<int, int>> items;  // the grass items clicked, in order
    const char* grass;                       // the grass line saved
  } cases[] = {
      {{{kGrassItem1X, kGrassItem1Y}, {kGrassItem0X, kGrassItem0Y}}, "0"},
      {{{kGrassItem0X, kGrassItem0Y}, {kGrassItem2X, kGrassItem2Y}}, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grass);
    fs::remove(UserData() + "/save1.sav");
    fs::remove(UserData() + "/save1.png");  // a thumbnail alone holds its number too
    Script s;
    IntoEditor(s).Click(kGrassGroupX, kGrassGroupY);
    for (const auto& [x, y] : c.items) s.Click(x, y).Wait(2);
    IntoNameBox(s).Type("Lawn").Key(13);
    ExitFromStartScreen(s);
    ExpectExited(Run(s));
    EXPECT_EQ(ReadAll(UserData() + "/save1.sav"),
              "Lawn\r\ngfx/backgrounds/wiocha\r\n" + std::string(c.grass) + "\r\n");
  }
}

TEST_F(EditorTest, FullScreenSwitchedOnInOptionsTurnsTheEditorsNoticeIntoTheRuntimeError) {
  // Without the editor's music its start gives a notice: a window shows it and goes on, full
  // screen cannot show it and stops.
  const std::string program = BundleWithout(work / "bundle", {"sfx/music2.ogg"});
  Script s;
  s.Click(kOptionsX, kOptionsY).Await(kOptions).Click(kFullScreenOnX, kFullScreenOnY);
  s.Move(kOptionsOkX, kOptionsOkY).Wait(2).Click(kOptionsOkX, kOptionsOkY).Await(kStartScreen);
  IntoEditor(s).Wait(3).Close();
  ProgramRun run;
  run.home = home.path();
  run.script = s.Lines();
  run.modes = "800x600x32";
  run.program = program;
  const auto r = RunProgram(run, work.path());
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.exitStatus, 255) << r.err;
  EXPECT_NE(r.err.find("GUI unavailable in fullscreen mode"), std::string::npos) << r.err;
  EXPECT_TRUE(r.log.empty());
}

// A press that a palette group takes still ends the help overlay, held or tapped.
TEST_F(EditorTest, TheHelpOverlayGoesWithAPressOnAPaletteGroup) {
  for (const bool tap : {false, true}) {
    SCOPED_TRACE(tap ? "tapped" : "held");
    SetUp();  // the help shows again: the run before stored that it has been seen
    Script s;
    IntoEditor(s);
    s.Move(700, 600).Capture("help.png");
    if (tap) {
      s.Tap(kFlowerGroupX, kFlowerGroupY);
    } else {
      s.Click(kFlowerGroupX, kFlowerGroupY);
    }
    s.Wait(2).Capture("pressed.png");
    s.Click(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Click(kSaveNoX, kSaveButtonsY);
    ExitFromStartScreen(s);
    const auto r = Run(s);
    ExpectExited(r);
    const Pixmap help = CapturedFrame(r, "help.png"), pressed = CapturedFrame(r, "pressed.png");
    ASSERT_NE(help, nullptr);
    ASSERT_NE(pressed, nullptr);
    EXPECT_NE(PixelAt(help, 300, 300).g, PixelAt(pressed, 300, 300).g);
  }
}

// Press and release in one frame, as a touchpad's tap gives them: every button acts as on a
// held click, and each tap on the lawn places one object.
TEST_F(EditorTest, TapsActAsClicksOnEveryButtonAndOnTheLawn) {
  const auto tapFlower = [](Script& s, int x, int y) -> Script& {
    return s.Tap(kFlowerGroupX, kFlowerGroupY).Tap(kFlowerItemX, kFlowerItemY).Tap(x, y).Wait(20);
  };
  Script s;
  s.Tap(kNewGardenX, kNewGardenY).Await(kChooser).Wait(5).Tap(kChooserLoadX, kChooserLoadY).Await(kEditor);
  tapFlower(s, 300, 450);
  s.Tap(kCleanX, kCleanY).Await(kClearQuestion).Tap(kClearYesX, kSaveButtonsY).Wait(2);
  tapFlower(s, 512, 400);
  s.Tap(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Tap(kSaveYesX, kSaveButtonsY).Wait(2);
  s.Type("Tapped").Tap(kNameOkX, kNameOkY).Await(kStartScreen);
  s.Tap(kMyGardensX, kMyGardensY).Await(kBrowser).Wait(12).Tap(kFirstThumbX, kFirstThumbY);
  s.Tap(kBrowserLoadX, kBrowserLoadY).Await(kEditor);
  tapFlower(s, 600, 450);
  s.Tap(kBackToMenuX, kBackToMenuY).Await(kSaveQuestion).Tap(kSaveYesX, kSaveButtonsY).Wait(2).Key(13);
  s.Await(kStartScreen).Tap(kExitX, kExitY);
  const auto r = Run(s);
  ExpectExited(r);
  // The first flower cleared away, the second saved, opened again with a third beside it and
  // saved over itself under the same title.
  EXPECT_EQ(Saves(), (std::vector<std::string>{"save1.png", "save1.sav"}));
  EXPECT_EQ(ReadAll(UserData() + "/save1.sav"),
            "Tapped\r\ngfx/backgrounds/wiocha\r\n0\r\n21?512?400\r\n21?600?450\r\n");
}

// A window delivers events while a frame runs. A pointer move that arrives between the
// placement test and the placement (whichever input query of the frame that is) waits for the
// next frame: the flower goes where the test allowed it, never onto the flower the pointer
// moved to.
TEST_F(EditorTest, AMoveArrivingDuringTheFrameOfAPlacementLeavesTheObjectWhereItWasTested) {
  constexpr int kTakenX = 512, kTakenY = 400;
  Script s;
  IntoEditor(s);
  PlantFlower(s, kTakenX, kTakenY);
  std::vector<std::string> expected = {"21?512?400"};
  for (int queries = 1; queries <= 40; ++queries) {
    const int x = 230 + 50 * (queries % 10), y = 470 + 40 * (queries / 10);
    // A tap at (x, y) more than 200 ms after the last flower, and in its frame the move.
    s.Move(x, y).Wait(12).MidFrame(queries).Move(kTakenX, kTakenY).Wait(-2).Down().Wait(-1).Up();
    expected.push_back("21?" + std::to_string(x) + "?" + std::to_string(y));
  }
  IntoNameBox(s);
  s.Type("Still").Key(13);
  ExitFromStartScreen(s);
  const auto r = Run(s);
  ExpectExited(r);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SavedObjects(), expected);
}

}  // namespace
