// My Gardens through the real program: the browser's grid and its glide, the preview
// stepping through the gardens, loading a garden from either into the editor and saving it
// again, and every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/paths.h"
#include "support/pictures.h"
#include "support/run_program.h"
#include "support/screen_places.h"
#include "support/script.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using namespace screen_places;

constexpr Rgba kColours[] = {{250, 0, 0, 255},   {0, 250, 0, 255},   {0, 0, 250, 255},  {250, 250, 0, 255},
                             {0, 250, 250, 255}, {250, 0, 250, 255}, {120, 60, 0, 255}, {60, 0, 120, 255}};

class MyGardensTest : public PlayerTest {
 protected:
  // save<n>.sav and its one-colour thumbnail.
  void WriteGarden(int n, const std::string& title, const std::string& scene, int grass, Rgba thumb) {
    // The .sav gets only its title, scene and grass lines, so the garden holds no objects; a
    // flower planted later shows as a "21?x?y" line after them. The thumbnail is one flat colour
    // at 256 by 192, so a single pixel tells which garden a grid place shows.
    const std::string base = UserData("save" + std::to_string(n));
    WriteAll(base + ".sav", title + "\r\n" + scene + "\r\n" + std::to_string(grass) + "\r\n");
    WriteSolidPng(base + ".png", 256, 192, thumb);
  }

  // The garden files save1 to save<count> in the order the browser lists them: by number.
  static std::vector<std::string> ListingOrder(int count) {
    // Built by counting rather than by reading the folder, so ListingOrder(4) is save1.sav to
    // save4.sav even when the gardens were written as 3, 1, 4, 2.
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n) names.push_back("save" + std::to_string(n) + ".sav");
    return names;
  }

  std::map<std::string, std::string> Files() const {
    // Maps every file in the data folder, options.ini and thumbnails included, to its whole
    // content, so comparing two snapshots shows added, removed and rewritten files alike.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(UserData())) {
      files[entry.path().filename().string()] = ReadAll(entry.path().string());
    }
    return files;
  }
};

void ExpectExited(const ProgramResult& r) {
  EXPECT_FALSE(r.timedOut) << r.err;
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  // The streamed message is built only when the expectation fails, so front() is never read on an
  // empty log.
  EXPECT_TRUE(r.log.empty()) << r.log.front();
}

// Waits twelve frames after the browser's picture is first seen before the script goes on.
Script& IntoBrowser(Script& s) { return s.Click(kMyGardens.x, kMyGardens.y).Await(kBrowser).Wait(12); }

Script& Exit(Script& s) { return s.Await(kStartScreen).Click(kExit.x, kExit.y); }

// The garden editor's save question answered yes and the name box finished with Return.
Script& SaveAs(Script& s, int erase, const std::string& title) {
  // Backspaces (character 8) are sent after the name box opens and before the title: with erase 0
  // and an empty title, Return keeps the title as loaded; SaveAs(s, 5, "Copy") on a garden titled
  // "Two" erases past its three letters and leaves just "Copy".
  ClickAt(s, kBackToMenu).Await(kSaveQuestion);
  ClickAt(s, kSaveYes).Wait(2);
  for (int i = 0; i < erase; ++i) s.Char(8);
  if (!title.empty()) s.Type(title);
  return s.Key(13);
}

TEST_F(MyGardensTest, WithNoGardensOnlyCancelAndEscapeLeave) {
  Script s;
  IntoBrowser(s).Capture("open.png");
  // With no gardens, Up, Down, Load and View and then the Down, Up and Return keys must all leave
  // the browser unchanged: the panel pixel of still.png matches open.png, and only Escape here and
  // Cancel on the second visit reach the start screen.
  for (Point button : {kUp, kDown, kLoad, kView}) ClickAt(s, button).Wait(3);
  s.Key(40).Key(38).Key(13).Wait(3).Capture("still.png").Key(27);
  s.Await(kStartScreen);
  IntoBrowser(s);
  ClickAt(s, kCancel);
  Exit(s);
  const auto r = Run(s);
  ExpectExited(r);
  const Pixmap open = CapturedFrame(r, "open.png");
  const Pixmap still = CapturedFrame(r, "still.png");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(still, nullptr);
  EXPECT_TRUE(SameColour(PixelAt(open, kPanel.x, kPanel.y), PixelAt(still, kPanel.x, kPanel.y)));
  EXPECT_EQ(Files().size(), 1u);  // the options file only
}

TEST_F(MyGardensTest, EightGardensGlideARowAtATimeAndKeepTheirSelection) {
  for (int n = 1; n <= 8; ++n)
    WriteGarden(n, "Garden" + std::to_string(n), "gfx/backgrounds/park", 0, kColours[n - 1]);
  std::map<std::string, Rgba> colourOf;
  for (int n = 1; n <= 8; ++n) colourOf["save" + std::to_string(n) + ".sav"] = kColours[n - 1];
  const std::vector<std::string> order = ListingOrder(8);

  Script s;
  IntoBrowser(s).Capture("rows01.png");
  ClickAt(s, Thumb(1)).Wait(2).Capture("selected.png");
  // Seventy frames let the glide finish before the capture.
  ClickAt(s, kDown).Wait(70).Capture("rows12.png");
  s.Key(40).Wait(70).Capture("rows23.png");
  ClickAt(s, kDown).Wait(70).Capture("still23.png");  // the last row: nothing moves
  s.Key(38).Wait(70).Capture("back12.png");
  // Thumb(1), garden 2, was selected in the first view and is no longer shown after the glides,
  // yet Load opens it.
  ClickAt(s, kLoad);  // the selection, out of view
  s.Await(kEditor).Wait(3);
  PlantFlower(s, 600, 500);
  // No erasing and no typing: the loaded title stays, so the save goes over save2.
  SaveAs(s, 0, "");
  Exit(s);
  const auto before = Files();
  const auto r = Run(s);
  ExpectExited(r);

  const struct {
    const char* capture;
    int firstShown;
  } views[] = {
      {"rows01.png", 0}, {"rows12.png", 2}, {"rows23.png", 4}, {"still23.png", 4}, {"back12.png", 2}};
  for (const auto& view : views) {
    const Pixmap frame = CapturedFrame(r, view.capture);
    ASSERT_NE(frame, nullptr) << view.capture;
    for (int place = 0; place < 4; ++place) {
      const Point at = Thumb(place);
      EXPECT_TRUE(SameColour(PixelAt(frame, at.x, at.y), colourOf[order[view.firstShown + place]]))
          << view.capture << " place " << place;
    }
  }
  // The selected thumbnail's frame differs from the others', which are alike.
  const Pixmap selected = CapturedFrame(r, "selected.png");
  ASSERT_NE(selected, nullptr);
  const auto frameAt = [&selected](int place) {
    // A point 134 pixels left of each thumbnail's point is read as that thumbnail's frame: place
    // 1, selected, must differ from place 0, while the unselected places 0 and 2 match.
    return PixelAt(selected, Thumb(place).x - 134, Thumb(place).y);
  };
  EXPECT_FALSE(SameColour(frameAt(1), frameAt(0)));
  EXPECT_TRUE(SameColour(frameAt(2), frameAt(0)));

  // The second garden, selected before scrolling, was loaded and saved under its own title
  // over its own two files; nothing else changed.
  const auto after = Files();
  const std::string own = fs::path(order[1]).stem().string();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, bytes] : after) {
    // A file's content changed exactly when its stem is save2, so save2.sav and save2.png were
    // both rewritten and every other file is byte for byte as before.
    EXPECT_EQ(bytes != before.at(name), fs::path(name).stem().string() == own) << name;
  }
  // Saving again appends the new flower's line after the three lines the garden was loaded with.
  EXPECT_EQ(after.at(order[1]), before.at(order[1]) + "21?600?500\r\n");
}

TEST_F(MyGardensTest, ThePreviewStepsRoundTheGardensAndLoadsTheOneShown) {
  const struct {
    const char* title;
    const char* scene;
    int grass;
  } gardens[] = {{"One", "wiocha", 0}, {"Two", "plaza", 1}, {"Three", "park", 2}};
  std::map<std::string, std::string> pictureOf;
  for (int n = 1; n <= 3; ++n) {
    const auto& g = gardens[n - 1];
    WriteGarden(n, g.title, std::string("gfx/backgrounds/") + g.scene, g.grass, kColours[n - 1]);
    // Grass n is shown by picture n + 1 of the scene's folder: the garden "Three" on park with
    // grass 2 is checked against park/3.jpg.
    pictureOf["save" + std::to_string(n) + ".sav"] =
        BundleDir() + "/gfx/backgrounds/" + g.scene + "/" + std::to_string(g.grass + 1) + ".jpg";
  }
  const std::vector<std::string> order = ListingOrder(3);

  Script s;
  IntoBrowser(s);
  ClickAt(s, Thumb(0));
  // The preview opens on the selected garden, listing index 0.
  ClickAt(s, kView).Await(kPreview).Wait(2).Capture("p0.png");
  ClickAt(s, kNext).Wait(2).Capture("p1.png");
  ClickAt(s, kNext);
  // Three Nexts from index 0 go 1, 2 and round to 0.
  ClickAt(s, kNext).Wait(2).Capture("p0-again.png");  // round to the first
  // Previous from 0 wraps to 2, then the Left key (37) steps to 1, the garden that kPreviewLoad
  // opens.
  ClickAt(s, kPrevious).Wait(2).Capture("p2.png");    // back round to the last
  s.Key(37).Wait(2).Capture("p1-again.png");
  ClickAt(s, kPreviewLoad).Await(kEditor).Wait(3);
  SaveAs(s, 5, "Copy");
  Exit(s);
  const auto before = Files();
  const auto r = Run(s);
  ExpectExited(r);

  const struct {
    const char* capture;
    int shown;
  } views[] = {{"p0.png", 0}, {"p1.png", 1}, {"p0-again.png", 0}, {"p2.png", 2}, {"p1-again.png", 1}};
  for (const auto& view : views) {
    const Pixmap frame = CapturedFrame(r, view.capture);
    const Pixmap scene = LoadPixmap(pictureOf[order[view.shown]]);
    ASSERT_NE(frame, nullptr) << view.capture;
    ASSERT_NE(scene, nullptr);
    for (Point at : {Point{100, 100}, Point{512, 400}, Point{900, 600}}) {
      EXPECT_TRUE(SameColour(PixelAt(frame, at.x, at.y), PixelAt(scene, at.x, at.y))) << view.capture;
    }
  }
  // A changed title makes the next free garden; the one loaded stays as it was.
  auto after = Files();
  // Four gardens exist after the run: save1 to save3 from before and save4, the next free number,
  // from the changed title.
  const std::string copy = after["save4.sav"];
  after.erase("save4.sav");
  after.erase("save4.png");
  EXPECT_EQ(after, before);
  const std::string loaded = before.at(order[1]);
  // The copy keeps everything after the loaded title's first line: "Copy" followed by the plaza
  // scene and grass 1 of garden "Two".
  EXPECT_EQ(copy, "Copy" + loaded.substr(loaded.find("\r\n")));
}

// Written in a scrambled order, the gardens list by their number; in the preview a press of
// an arrow as a hand gives it steps once, and a held arrow steps on at the keyboard's repeats.
TEST_F(MyGardensTest, GardensListByNumberAndThePreviewStepsOncePerPressOrRepeat) {
  const struct {
    int n;
    const char* scene;
    int grass;
  } gardens[] = {{3, "park", 2}, {1, "wiocha", 0}, {4, "wiocha", 2}, {2, "plaza", 1}};
  std::map<int, std::string> pictureOf;
  for (const auto& g : gardens) {
    WriteGarden(g.n, "G" + std::to_string(g.n), std::string("gfx/backgrounds/") + g.scene, g.grass,
                kColours[g.n - 1]);
    pictureOf[g.n] = BundleDir() + "/gfx/backgrounds/" + g.scene + "/" + std::to_string(g.grass + 1) + ".jpg";
  }
  constexpr int kLeft = 37, kRight = 39;
  Script s;
  IntoBrowser(s).Capture("grid.png");
  ClickAt(s, Thumb(0));
  ClickAt(s, kView).Await(kPreview).Wait(2);
  // Seven frames held with no repeat is a single press: garden 1 steps to 2.
  s.HoldKey(kRight).Wait(7).ReleaseKey(kRight).Wait(2).Capture("pressed.png");  // 0.12 s
  // The press steps once and each repeat once more, three steps from 2: 3, 4 and round to 1, which
  // held.png must show; Left from 1 then wraps to 4.
  s.HoldKey(kRight).Wait(30).RepeatKey(kRight).Wait(2).RepeatKey(kRight).Wait(2).ReleaseKey(kRight);
  s.Wait(2).Capture("held.png");
  s.Key(kLeft).Wait(2).Capture("left.png");
  // The first Escape leaves the preview for the browser, the second the browser for the start
  // screen.
  s.Key(27).Wait(5).Key(27);
  Exit(s);
  const auto r = Run(s);
  ExpectExited(r);

  const Pixmap grid = CapturedFrame(r, "grid.png");
  ASSERT_NE(grid, nullptr);
  // Places 0 to 3 must show the colours of gardens 1 to 4, the number order, not the 3, 1, 4, 2
  // write order.
  for (int place = 0; place < 4; ++place) {
    EXPECT_TRUE(SameColour(PixelAt(grid, Thumb(place).x, Thumb(place).y), kColours[place]))
        << "place " << place;
  }
  const struct {
    const char* capture;
    int shown;
  } views[] = {{"pressed.png", 2}, {"held.png", 1}, {"left.png", 4}};
  for (const auto& view : views) {
    const Pixmap frame = CapturedFrame(r, view.capture);
    const Pixmap scene = LoadPixmap(pictureOf[view.shown]);
    ASSERT_NE(frame, nullptr) << view.capture;
    ASSERT_NE(scene, nullptr);
    for (Point at : {Point{100, 100}, Point{512, 400}, Point{900, 600}}) {
      EXPECT_TRUE(SameColour(PixelAt(frame, at.x, at.y), PixelAt(scene, at.x, at.y))) << view.capture;
    }
  }
}

// Keys typed while editing (a Return among them) are not for the name box: it opens with the
// garden's title as it was, for an opened garden and for a new one.
TEST_F(MyGardensTest, KeysTypedWhileEditingAreForgottenWhenTheNameBoxOpens) {
  WriteGarden(1, "Roses", "gfx/backgrounds/park", 0, kColours[0]);
  const std::string roses = ReadAll(UserData("save1.sav"));
  Script s;
  IntoBrowser(s);
  ClickAt(s, Thumb(0));
  ClickAt(s, kLoad).Await(kEditor).Wait(3);
  // The "xy" and Return typed in the editor must not reach the name box: save2 is "Roses" plus
  // only "Tulips", and the changed title gives a new file while save1 keeps its bytes.
  s.Type("xy").Key(13);
  SaveAs(s, 0, "Tulips").Await(kStartScreen);
  // Return in the chooser takes its first scene, wiocha, for the new garden.
  ClickAt(s, kNewGarden).Await(kChooser).Key(13).Await(kEditor).Wait(3);
  s.Type("xy").Key(13);
  SaveAs(s, 0, "Lilies");
  Exit(s);
  const auto r = Run(s);
  ExpectExited(r);
  auto files = Files();
  EXPECT_EQ(files.size(), 7u);  // the options and three gardens with their thumbnails
  EXPECT_EQ(files["save1.sav"], roses);
  EXPECT_EQ(files["save2.sav"], "RosesTulips\r\ngfx/backgrounds/park\r\n0\r\n");
  // The new garden saves as just "Lilies", with nothing left over from its own "xy".
  EXPECT_EQ(files["save3.sav"], "Lilies\r\ngfx/backgrounds/wiocha\r\n0\r\n");
}

TEST_F(MyGardensTest, EscapeInThePreviewGoesBackToTheBrowserOnly) {
  WriteGarden(1, "One", "gfx/backgrounds/park", 0, kColours[0]);
  Script s;
  IntoBrowser(s).Capture("open.png");
  ClickAt(s, Thumb(0));
  ClickAt(s, kView).Await(kPreview).Wait(3);
  // The first Escape must land on the browser with garden 1's colour in place 0, and only the
  // second leaves it.
  s.Key(27).Wait(5).Capture("back.png").Key(27);
  Exit(s);
  const auto r = Run(s);
  ExpectExited(r);
  const Pixmap open = CapturedFrame(r, "open.png");
  const Pixmap back = CapturedFrame(r, "back.png");
  ASSERT_NE(open, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(SameColour(PixelAt(open, kPanel.x, kPanel.y), PixelAt(back, kPanel.x, kPanel.y)));
  EXPECT_TRUE(SameColour(PixelAt(back, Thumb(0).x, Thumb(0).y), kColours[0]));
}

TEST_F(MyGardensTest, ACloseRequestInTheBrowserOrThePreviewEndsTheProgram) {
  WriteGarden(1, "One", "gfx/backgrounds/park", 0, kColours[0]);
  // One snapshot serves both runs: a close from the browser or the preview must write no file, not
  // even options.ini.
  const auto before = Files();
  for (bool inPreview : {false, true}) {
    Script s;
    IntoBrowser(s);
    if (inPreview) {
      ClickAt(s, Thumb(0));
      ClickAt(s, kView).Await(kPreview).Wait(3);
    }
    s.Close();
    const auto r = Run(s);
    ExpectExited(r);
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(MyGardensTest, AGardenMadeInTheEditorIsBrowsedReopenedAndSavedOverItself) {
  Script s;
  ClickAt(s, kNewGarden).Await(kChooser).Key(13).Await(kEditor).Wait(3);
  PlantFlower(s, 500, 450);
  SaveAs(s, 0, "Roses").Await(kStartScreen);
  IntoBrowser(s).Capture("grid.png");
  ClickAt(s, Thumb(0));
  ClickAt(s, kLoad).Await(kEditor).Wait(3);
  PlantFlower(s, 600, 500);
  // The kept title "Roses" saves over save1, so the folder still holds three files and save1.sav
  // lists both flowers.
  SaveAs(s, 0, "");
  Exit(s);
  const auto r = Run(s);
  ExpectExited(r);
  const auto files = Files();
  EXPECT_EQ(files.size(), 3u);
  EXPECT_EQ(files.at("save1.sav"), "Roses\r\ngfx/backgrounds/wiocha\r\n0\r\n21?500?450\r\n21?600?500\r\n");
  const Pixmap grid = CapturedFrame(r, "grid.png");
  const Pixmap thumbnail = LoadPixmap(UserData("save1.png"));
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(thumbnail, nullptr);
  // The first save's thumbnail: the scene's sky at its top left.
  EXPECT_FALSE(SameColour(PixelAt(grid, 250, 160), PixelAt(grid, kPanel.x, kPanel.y)));
}

TEST_F(MyGardensTest, ANewGardenTypedWithTheTitleLastOpenedOrPreviewedGetsAFileOfItsOwn) {
  for (const bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "opened" : "previewed");
    // The data folder is emptied and SetUp runs again, so each case starts from the same files
    // whatever the run before wrote.
    fs::remove_all(UserData());
    SetUp();
    WriteGarden(1, "Roses", "gfx/backgrounds/park", 0, kColours[0]);
    Script s;
    IntoBrowser(s);
    ClickAt(s, Thumb(0));
    if (opened) {
      ClickAt(s, kLoad).Await(kEditor).Wait(3);
      ClickAt(s, kBackToMenu).Await(kSaveQuestion);
      ClickAt(s, kSaveNo).Await(kStartScreen);
    } else {
      ClickAt(s, kView).Await(kPreview).Wait(3);
      s.Key(27).Wait(5).Key(27).Await(kStartScreen);
    }
    ClickAt(s, kNewGarden).Await(kChooser).Key(13).Await(kEditor).Wait(3);
    PlantFlower(s, 500, 450);
    // "Roses" typed for a new garden must give save2, with save1 left as written, whether Roses
    // was last opened in the editor or only previewed.
    SaveAs(s, 0, "Roses");
    Exit(s);
    const auto r = Run(s);
    ExpectExited(r);
    auto files = Files();
    EXPECT_EQ(files.size(), 5u);  // the options and two gardens with their thumbnails
    EXPECT_EQ(files["save1.sav"], "Roses\r\ngfx/backgrounds/park\r\n0\r\n");
    EXPECT_EQ(files["save2.sav"], "Roses\r\ngfx/backgrounds/wiocha\r\n0\r\n21?500?450\r\n");
    EXPECT_TRUE(files.count("save2.png"));
  }
}

}  // namespace
