/*
 * Tests TDialogsList, which holds yes/no questions and answers them through Check. SetUp writes
 * opaque pictures into a temporary directory that is also the current directory, registers the
 * "przycisk" hover sound in the global sound engine, and adds the clear question (id 2, no cancel)
 * and the save question (id 1, with cancel). Once ShowDialog opens a question, Check gives the id
 * for yes, minus the id for no, and 0 for cancel or no answer. An answer closes the question and
 * flushes the mouse.
 */
#include "menus/dialogs.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "sound/sound_engine.h"
#include "support/fixture_files.h"
#include "support/input.h"
#include "support/pictures.h"
#include "support/platform_once.h"
#include "support/temp_dir.h"

namespace {

// The shared pictures at their real cell sizes, fully opaque; the panel and the text pictures
// have odd sizes so that the centring's truncation shows.
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartPlatformOnce();
    WriteSolidPng(dir / "gfx/frames/dialog.png", 567, 301);
    // Button strips hold two cells side by side, so their widths are twice the button widths 91,
    // 79 and 137.
    WriteSolidPng(dir / "gfx/buttons/yes.png", 2 * 91, 66);
    WriteSolidPng(dir / "gfx/buttons/no.png", 2 * 79, 66);
    WriteSolidPng(dir / "gfx/buttons/cancelDuze.png", 2 * 137, 65);
    WriteSolidPng(dir / "gfx/text/save.png", 101, 51);
    WriteSolidPng(dir / "gfx/text/clear.png", 100, 50);
    WriteWav(dir / "sfx/przycisk.wav");
    testing_hooks::CaptureNotices(true);
    testing_hooks::TakeNotices();
    soundEngine = std::make_shared<TSoundEngine>();
    soundEngine->AddSfx("sfx/przycisk.wav", "przycisk");
    list = std::make_shared<TDialogsList>();
    // The third argument decides the cancel button: 0 for clear, 1 for save.
    list->AddDialog("gfx/text/clear.png", 2, 0);
    list->AddDialog("gfx/text/save.png", 1, 1);
    ReleaseMouse(1);
    ReleaseMouse(2);
    // Releasing both buttons and flushing leaves no press from an earlier test for Check to see.
    FlushMouse();
  }
  void TearDown() override {
    ReleaseMouse(1);
    ReleaseMouse(2);
    FlushMouse();
    soundEngine.reset();
    testing_hooks::CaptureNotices(false);
  }

  // Dialogs are kept in the order added, so the clear question (id 2) is entry 0 and the save
  // question is entry 1.
  std::shared_ptr<TDialog> Dialog(int id) const { return list->dialogs[id == 2 ? 0 : 1]; }

  static void Move(int x, int y) { MoveMouseTo(x, y); }

  TempDir dir;
  // Members start in declaration order, so dir exists before it becomes the current directory; the
  // relative paths given to AddDialog and AddSfx are looked up there.
  ScopedCurrentDir inDir{dir.path()};
  std::shared_ptr<TDialogsList> list;
};

TEST_F(DialogsTest, ButtonsAreLaidOutByWhetherThereIsACancel) {
  // Without a cancel, no moves to x 578, where the save question's cancel sits, and yes moves
  // right to 403; the cancel position is the same for both questions.
  const struct {
    int id;
    int yesX, yesY, noX, noY, cancelX, cancelY;
  } cases[] = {
      {1, 348, 303, 473, 303, 578, 298},
      {2, 403, 303, 578, 303, 578, 298},
  };
  for (const auto& c : cases) {
    const auto d = Dialog(c.id);
    EXPECT_EQ(d->id, c.id);
    EXPECT_EQ(d->x, 228);
    EXPECT_EQ(d->y, 178);
    EXPECT_EQ(std::vector<int>({d->yesX, d->yesY, d->noX, d->noY, d->cancelX, d->cancelY}),
              std::vector<int>({c.yesX, c.yesY, c.noX, c.noY, c.cancelX, c.cancelY}))
        << "dialog " << c.id;
  }
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(DialogsTest, AnswerClosesTheQuestionAndFlushesTheMouse) {
  const struct {
    int id;
    int x, y;
    int answer;
    const char* label;
  } cases[] = {
      {1, 350, 305, 1, "save: yes"},  {1, 475, 305, -1, "save: no"},  {1, 700, 300, 0, "save: cancel"},
      {2, 405, 305, 2, "clear: yes"}, {2, 580, 305, -2, "clear: no"},
  };
  for (const auto& c : cases) {
    list->ShowDialog(c.id);
    Move(c.x, c.y);
    PressMouse(1);
    EXPECT_EQ(list->Check(), c.answer) << c.label;
    // Answering flushes the mouse, so the button reads as up although it was never released.
    EXPECT_EQ(list->active, nullptr) << c.label;
    EXPECT_FALSE(MouseDown(1)) << c.label;
    ReleaseMouse(1);
  }
}

TEST_F(DialogsTest, PressesThatAnswerNothingLeaveTheQuestionOpen) {
  const struct {
    int id;
    int x, y;
    int button;
    const char* label;
  } cases[] = {
      {1, 300, 200, 1, "the panel away from the buttons"},
      {1, 350, 305, 2, "the right button on yes"},
      {2, 700, 300, 1, "where the clear question would have its cancel"},
  };
  for (const auto& c : cases) {
    list->ShowDialog(c.id);
    Move(c.x, c.y);
    PressMouse(c.button);
    EXPECT_EQ(list->Check(), 0) << c.label;
    EXPECT_EQ(list->active, Dialog(c.id)) << c.label;
    EXPECT_EQ(Dialog(c.id)->cancelHover, 0) << c.label;
    ReleaseMouse(c.button);
  }
}

// The held button answers, not a fresh press: a press made beside the buttons (and already
// counted as a hit by then) answers as soon as the pointer slides onto one.
TEST_F(DialogsTest, PressSlidingOntoAButtonAnswersAsItArrives) {
  const struct {
    int id;
    int x, y;
    int answer;
  } cases[] = {{1, 350, 305, 1}, {1, 475, 305, -1}, {2, 580, 305, -2}};
  for (const auto& c : cases) {
    list->ShowDialog(c.id);
    Move(300, 200);
    PressMouse(1);
    EXPECT_EQ(list->Check(), 0) << "the panel away from the buttons";
    // The first Check answered nothing and left the press unflushed, as MouseHit still counts it.
    EXPECT_EQ(MouseHit(1), 1);
    Move(c.x, c.y);
    EXPECT_EQ(list->Check(), c.answer);
    ReleaseMouse(1);
  }
}

// The yes button of the save question covers x 348 to 438 and y 303 to 368.
TEST_F(DialogsTest, ButtonTestIsAFiveByFiveSquareRightAndBelowTheMouse) {
  // The square runs from the mouse to 4 pixels right and below. At x 343 it ends at 347, one short
  // of the left edge 348, while 344 reaches it; y 299 reaches the top edge 303 the same way.
  const struct {
    int x, y;
    int hover;
  } cases[] = {
      {343, 320, 0}, {344, 320, 1}, {438, 320, 1}, {439, 320, 0},
      {400, 298, 0}, {400, 299, 1}, {400, 368, 1}, {400, 369, 0},
  };
  list->ShowDialog(1);
  for (const auto& c : cases) {
    Move(c.x, c.y);
    EXPECT_EQ(list->Check(), 0);
    EXPECT_EQ(Dialog(1)->yesHover, c.hover) << c.x << "," << c.y;
  }
}

TEST_F(DialogsTest, HoverSoundPlaysOnEntryOnly) {
  list->ShowDialog(1);
  testing_hooks::StartAudioLog();
  testing_hooks::TakeAudioLog();
  // Entering at 350 plays, 360 and 370 stay inside, 300 leaves, and 350 enters again: two plays.
  for (const int x : {350, 360, 370, 300, 350}) {
    Move(x, 320);
    list->Check();
  }
  int plays = 0;
  for (const auto& call : testing_hooks::TakeAudioLog()) plays += call.op == "play" ? 1 : 0;
  testing_hooks::StopAudioLog();
  EXPECT_EQ(plays, 2);
}

TEST_F(DialogsTest, ShowDialogOpensTheFirstWithTheIdAndZeroCloses) {
  // 0 closes even when nothing is open, and showing one id while another is open replaces it.
  list->ShowDialog(0);
  EXPECT_EQ(list->active, nullptr);
  list->ShowDialog(2);
  EXPECT_EQ(list->active, Dialog(2));
  list->ShowDialog(1);
  EXPECT_EQ(list->active, Dialog(1));
  list->ShowDialog(0);
  EXPECT_EQ(list->active, nullptr);
}

TEST_F(DialogsTest, DrawCentresTheTextWithIntegerHalvesAndAFractionalTop) {
  list->ShowDialog(1);
  testing_hooks::StartDrawLog();
  list->Draw();
  const auto calls = testing_hooks::TakeDrawLog();
  testing_hooks::StopDrawLog();
  // Of the five calls, the panel is first, the text second and the cancel picture last.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].image, "gfx/frames/dialog.png");
  // In integers 567/2 is 283 and 101/2 is 50, giving 228 + 283 - 50 = 461; the top keeps 0.4 * 301
  // = 120.4 and subtracts the truncated 51/2 = 25.
  EXPECT_EQ(calls[1].image, "gfx/text/save.png");
  // 228 + 567/2 - 101/2 and 178 + 0.4 * 301 - 51/2.
  EXPECT_FLOAT_EQ(calls[1].x, 461.0f);
  EXPECT_FLOAT_EQ(calls[1].y, 273.4f);
  EXPECT_EQ(calls[4].image, "gfx/buttons/cancelDuze.png");
  EXPECT_EQ(calls[4].x, 578);
  EXPECT_EQ(calls[4].y, 298);
}

TEST(DialogsListTest, MissingPicturesAreReportedInOrder) {
  StartPlatformOnce();
  TempDir empty;
  // An empty current directory makes every picture missing; the constructor reports the panel, yes
  // and no pictures in that order and nothing else.
  ScopedCurrentDir inDir(empty.path());
  testing_hooks::CaptureNotices(true);
  testing_hooks::TakeNotices();
  TDialogsList list;
  EXPECT_EQ(testing_hooks::TakeNotices(),
            (std::vector<std::string>{"Nie mozna zaladowac tla dla TDialogList",
                                      "Nie mozna zaladowac grafiki 'yes' dla TDialogList",
                                      "Nie mozna zaladowac grafiki 'no' dla TDialogList"}));
  testing_hooks::CaptureNotices(false);
}

}  // namespace
