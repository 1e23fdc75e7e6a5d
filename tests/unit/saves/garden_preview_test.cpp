// The garden preview frame by frame: stepping once per press or repeat with wrap, the order
// of the keys, what it leaves behind, and through the browser's view button.
#include "saves/garden_preview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/globals.h"
#include "editor/background.h"
#include "editor/garden.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "saves/saves_browser.h"
#include "saves/saves_manager.h"
#include "saves_fixture.h"

namespace fs = std::filesystem;

namespace {

// One repeat of the held key, taken at once as HoldKey takes the press.
void RepeatKey(int key) {
  // The poll takes the repeat now, so the next Frame sees it.
  testing_hooks::InjectKeyRepeat(key);
  PollSystem();
}

// Click points for the step test, where next steps by +1 and previous by -1 on the shared y.
constexpr int kNextX = 730, kPreviousX = 272, kButtonsY = 729;

class GardenPreviewTest : public SavesTest {
 protected:
  void SetUp() override {
    SavesTest::SetUp();
    CopyFixtures("preview");  // One (wiocha, 1 flower), Two (plaza), Three (park, 2 flowers)
  }

  // Lists the folder and selects the garden of that title.
  void SelectTitled(const std::string& title) {
    manager->Load("data");
    // Number gives 0 for an unknown title, which leaves nothing selected.
    manager->selected = Number(title);
  }
  // The 1-based list place of the garden of that title.
  int Number(const std::string& title) const {
    for (std::size_t i = 0; i < manager->saves.size(); ++i) {
      if (manager->saves[i]->title == title) return int(i) + 1;
    }
    return 0;
  }
  // The title of the garden read last, checked against the selection.
  std::string Shown() const {
    // at throws if selected is 0 or past the list, so Shown only works with a garden selected.
    EXPECT_EQ(manager->loadedPath, manager->saves.at(std::size_t(manager->selected - 1))->file);
    return manager->loadedTitle;
  }
  // Frames with the keys held; the last frame's result.
  static int FramesHolding(GardenPreview& preview, const std::vector<int>& keys, int frames = 1) {
    // All keys go down before the frames and up after them, so they are seen held together.
    for (int key : keys) HoldKey(key);
    int result = 0;
    for (int frame = 0; frame < frames; ++frame) result = preview.Frame();
    for (int key : keys) ReleaseKey(key);
    return result;
  }
};

// A held arrow steps once for its press and once for each repeat the keyboard sends, however
// many frames it is held.
TEST_F(GardenPreviewTest, AnArrowStepsOncePerPressAndRepeatAndWrapsRound) {
  SelectTitled("One");
  GardenPreview preview(*manager);
  EXPECT_EQ(Shown(), "One");
  EXPECT_EQ(garden->objects.size(), 1u);
  int expected = manager->selected;
  for (const auto& [key, by] : {std::pair{KEY_RIGHT, 1}, std::pair{KEY_LEFT, -1}}) {
    HoldKey(key);
    for (int frame = 0; frame < 8; ++frame) {
      // Frames 0 to 3 only hold the key, frames 4 to 7 each add one repeat.
      if (frame >= 4) RepeatKey(key);
      EXPECT_EQ(preview.Frame(), 0);
      // With three gardens, +1 from 3 gives (3 - 1 + 1 + 3) % 3 + 1 = 1, and -1 from 1 gives 3.
      // Steps come on frame 0 and frames 4 to 7, five in all.
      if (frame == 0 || frame >= 4) expected = (expected - 1 + by + 3) % 3 + 1;
      EXPECT_EQ(manager->selected, expected) << key << " frame " << frame;
      Shown();
    }
    ReleaseKey(key);
    // Five steps give five, and a frame with the key up gives zero.
    EXPECT_EQ(Thumbs(), 5);
    EXPECT_EQ(preview.Frame(), 0);
    EXPECT_EQ(Thumbs(), 0);
  }
}

TEST_F(GardenPreviewTest, ButtonsStepOncePerClick) {
  SelectTitled("Two");
  GardenPreview preview(*manager);
  for (const auto& [x, by] : {std::pair{kNextX, 1}, std::pair{kPreviousX, -1}, std::pair{kPreviousX, -1}}) {
    const int before = manager->selected;
    MoveMouseTo(x, kButtonsY);
    PressMouse();
    // Three frames with the button down still make one step.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(preview.Frame(), 0);
    ReleaseMouse();
    EXPECT_EQ(manager->selected, (before - 1 + by + 3) % 3 + 1);
    EXPECT_EQ(Thumbs(), 1);
  }
}

TEST_F(GardenPreviewTest, EscapeComesBeforeReturnAndAStepBeforeTheLoad) {
  const struct {
    const char* name;
    std::vector<int> keys;
    // leaves is what Frame returns, result is what is stored for Leave, and step is the net move
    // of the selection.
    int leaves, result, step, thumbs;
  } cases[] = {
      {"escape and return", {KEY_ESCAPE, KEY_RETURN}, 1, 0, 0, 0},
      {"escape and right", {KEY_ESCAPE, KEY_RIGHT}, 1, 0, 0, 0},
      {"right and return", {KEY_RIGHT, KEY_RETURN}, 1, 1, 1, 1},
      {"left and return", {KEY_LEFT, KEY_RETURN}, 1, 1, -1, 1},
      {"right and left", {KEY_RIGHT, KEY_LEFT}, 0, 0, 0, 2},
      {"return", {KEY_RETURN}, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SelectTitled("Two");
    const int before = manager->selected;
    GardenPreview preview(*manager);
    // Escape beats both return and an arrow, with no step. An arrow with return steps first and
    // then loads. Right and left together step twice and end where they began.
    EXPECT_EQ(FramesHolding(preview, c.keys), c.leaves) << c.name;
    EXPECT_EQ(preview.result, c.result) << c.name;
    EXPECT_EQ(manager->selected, (before - 1 + c.step + 3) % 3 + 1) << c.name;
    EXPECT_EQ(Thumbs(), c.thumbs) << c.name;
    EXPECT_EQ(preview.Leave(), c.result) << c.name;
  }
}

TEST_F(GardenPreviewTest, OneGardenIsReadAgainByNextAndPrevious) {
  fs::remove(Data("save1.sav"));
  fs::remove(Data("save2.sav"));
  SelectTitled("Three");
  GardenPreview preview(*manager);
  // RemoveObjects changes the garden in memory, so a restored count can only come from reading the
  // file again.
  garden->RemoveObjects(1);
  FramesHolding(preview, {KEY_RIGHT});
  // With only one garden listed, next wraps to that same garden, place 1, and reads it again.
  EXPECT_EQ(manager->selected, 1);
  EXPECT_EQ(garden->objects.size(), 2u);
  garden->RemoveObjects(1);
  FramesHolding(preview, {KEY_LEFT});
  EXPECT_EQ(garden->objects.size(), 2u);
  EXPECT_EQ(Thumbs(), 2);
}

TEST_F(GardenPreviewTest, LeavingEmptiesTheGardenKeepsTheSceneShownLastAndFlushesTheKeys) {
  SelectTitled("Two");
  GardenPreview preview(*manager);
  while (Shown() != "Three") FramesHolding(preview, {KEY_RIGHT});
  testing_hooks::StartDrawLog();
  FramesHolding(preview, {});
  const auto log = testing_hooks::TakeDrawLog();
  // One frame of Three draws its background once and its flower twice, once per flower in the
  // fixture.
  EXPECT_EQ(DrawsOf(log, "gfx/backgrounds/park/3.jpg").size(), 1u);
  EXPECT_EQ(DrawsOf(log, "gfx/brushes/flower.png").size(), 2u);
  HoldKey(KEY_ESCAPE);
  // Escape makes Frame report leaving, and Leave reports 0 because nothing was loaded.
  EXPECT_EQ(preview.Frame(), 1);
  EXPECT_EQ(preview.Leave(), 0);
  EXPECT_TRUE(garden->objects.empty());
  EXPECT_EQ(bgManager->current->name, "gfx/backgrounds/park");
  EXPECT_EQ(bgManager->grass, 2);
  EXPECT_EQ(manager->loadedTitle, "Three");
  EXPECT_EQ(manager->selected, Number("Three"));
  // The keys are flushed: Escape reads as up and unhit although it is still held.
  EXPECT_FALSE(KeyDown(KEY_ESCAPE));
  EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
  ReleaseKey(KEY_ESCAPE);
}

TEST_F(GardenPreviewTest, NothingSelectedShowsAndReadsNothing) {
  manager->Load("data");
  const long frames = testing_hooks::FrameCount();
  // With nothing selected, the gallery returns 0 without a frame and without reading any file.
  EXPECT_EQ(manager->StartGallery(), 0);
  EXPECT_EQ(testing_hooks::FrameCount(), frames);
  EXPECT_EQ(manager->loadedPath, "");
}

TEST_F(GardenPreviewTest, DamagedGardenFilesAreShownAsFarAsTheyCanBeRead) {
  // An empty file and a directory with a save's name.
  WriteAll(Data("save4.sav"), "");
  fs::create_directories(Data("save5.sav"));
  // 10 << 20 is 10,485,760 bytes, filled from a fixed seed so the noise is the same each run.
  std::string noise(10 << 20, '\0');
  unsigned seed = 1;
  for (char& c : noise) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
  WriteAll(Data("save6.sav"), noise);
  SelectTitled("One");
  GardenPreview preview(*manager);
  for (int press = 0; press < 12; ++press) FramesHolding(preview, {KEY_RIGHT});
  // Each of the twelve steps reads one garden, damaged or not, without stopping the preview.
  EXPECT_EQ(Thumbs(), 12);
  for (int press = 0; press < 12; ++press) FramesHolding(preview, {KEY_LEFT});
  EXPECT_EQ(preview.Leave(), 0);
  EXPECT_TRUE(garden->objects.empty());
}

// An arrow pressed in the browser, even with the click on View, is no step of the preview.
TEST_F(GardenPreviewTest, ViewThenReturnWithRightPressedInTheBrowserLoadsTheSelectedGarden) {
  SavesBrowser browser(*manager, "data");
  manager->selected = 1;
  const std::string selected = manager->saves[0]->file;
  const std::string selectedTitle = manager->saves[0]->title;
  MoveMouseTo(512, 678);
  PressMouse();
  // The arrow and return are already down when the view click is handled, so the preview must not
  // take the arrow as a step.
  HoldKey(KEY_RIGHT);
  HoldKey(KEY_RETURN);
  EXPECT_EQ(browser.Frame(), 1);
  // The browser leaves with the garden selected before the click, not the next one.
  EXPECT_EQ(browser.Leave(), selected);
  EXPECT_EQ(manager->loadedTitle, selectedTitle);
  EXPECT_TRUE(garden->objects.empty());
}

TEST_F(GardenPreviewTest, GoingBackFromThePreviewStaysInTheSameBrowserVisit) {
  SavesBrowser browser(*manager, "data");
  manager->selected = 2;
  MoveMouseTo(512, 678);
  PressMouse();
  HoldKey(KEY_ESCAPE);
  // Hit here, the browser does not count the press, while the held key still reaches the preview.
  KeyHit(KEY_ESCAPE);  // only the held key reaches the preview, as when it goes down there
  EXPECT_EQ(browser.Frame(), 0);
  ReleaseMouse();
  ReleaseKey(KEY_ESCAPE);
  // With nothing pressed, the browser stays open with the same selection and list.
  EXPECT_EQ(browser.Frame(), 0);
  EXPECT_EQ(manager->selected, 2);
  EXPECT_EQ(manager->saves.size(), 3u);
  EXPECT_TRUE(garden->objects.empty());
  EXPECT_EQ(Shown(), manager->saves[1]->title);
}

TEST_F(GardenPreviewTest, TheButtonsOfTheBrowserAndThePreviewStandInTheirPlaces) {
  const struct {
    const char* picture;
    int x, y;
  } browserButtons[] = {{"up", 825, 130},
                        {"down", 825, 535},
                        {"load", 685, 655},
                        {"cancelMale", 260, 655},
                        {"view", 478, 655}},
    previewButtons[] = {{"next", 660, 705}, {"prev", 205, 705}, {"load", 535, 705}, {"cancelMale", 390, 705}};
  // The log runs from before the browser is built, so its first frame draws each button once.
  // TakeDrawLog empties it, so the second look sees only the preview's frame, even though "load"
  // and "cancelMale" appear in both.
  testing_hooks::StartDrawLog();
  SavesBrowser browser(*manager, "data");
  browser.Frame();
  auto log = testing_hooks::TakeDrawLog();
  for (const auto& b : browserButtons) {
    const auto draws = DrawsOf(log, "gfx/buttons/" + std::string(b.picture) + ".png");
    ASSERT_EQ(draws.size(), 1u) << b.picture;
    EXPECT_EQ(draws[0].x, b.x) << b.picture;
    EXPECT_EQ(draws[0].y, b.y) << b.picture;
  }
  manager->selected = 1;
  GardenPreview preview(*manager);
  preview.Frame();
  log = testing_hooks::TakeDrawLog();
  for (const auto& b : previewButtons) {
    const auto draws = DrawsOf(log, "gfx/buttons/" + std::string(b.picture) + ".png");
    ASSERT_EQ(draws.size(), 1u) << b.picture;
    EXPECT_EQ(draws[0].x, b.x) << b.picture;
    EXPECT_EQ(draws[0].y, b.y) << b.picture;
  }
}

}  // namespace
