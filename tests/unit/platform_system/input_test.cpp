/*
 * Checks the per-frame input view that flips hand the program. Events injected through the test
 * hooks stay invisible until NextFrame stands in for a flip. After that, held state reads through
 * KeyDown and MouseDown, and press counts read through KeyHit, MouseHit and KeyStrokes, each
 * resetting when read. Typed characters go to a bounded queue that GetChar drains. A flush makes
 * held keys and buttons read up until they are pressed afresh, and each close request is reported
 * once.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/internal/frame_clock.h"
#include "platform/testing.h"
#include "system_fixture.h"

namespace {

using testing_hooks::InjectKey;
using testing_hooks::InjectMouseButton;

// What Flip does once the frame is shown: the next query takes a new view of input.
void NextFrame() { platform_internal::AfterFlip(); }

// Input state lives in a platform started once per program, so SetUp clears whatever an earlier
// test left pending, and TearDown ends any graphics mode a test opened.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWithNoPendingInput(); }
  void TearDown() override { EndGraphics(); }
};

TEST_F(InputTest, KeyHitCountsPressesSinceAsked) {
  // Three full press-and-release pairs before one flip: the key is up when the frame looks, yet
  // all three presses are counted.
  for (int i = 0; i < 3; ++i) {
    InjectKey(KEY_SPACE, true);
    InjectKey(KEY_SPACE, false);
  }
  NextFrame();
  EXPECT_EQ(KeyHit(KEY_SPACE), 3);
  // The first read returned 3 and reset the count, so a second read in the same frame gives 0.
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);
  EXPECT_EQ(KeyHit(KEY_RETURN), 0);
  // Out-of-range key codes such as -1 and 100000 read as 0 rather than failing.
  EXPECT_EQ(KeyHit(-1), 0);
  EXPECT_EQ(KeyHit(100000), 0);
}

TEST_F(InputTest, KeyDownFollowsTheKey) {
  InjectKey(KEY_LEFT, true);
  NextFrame();
  EXPECT_TRUE(KeyDown(KEY_LEFT));
  NextFrame();
  EXPECT_TRUE(KeyDown(KEY_LEFT)) << "held over frames";
  EXPECT_FALSE(KeyDown(KEY_RIGHT));
  InjectKey(KEY_LEFT, false);
  NextFrame();
  EXPECT_FALSE(KeyDown(KEY_LEFT));
  // The release does not erase the press; the hit is still owed because KeyHit was not asked
  // earlier in this test.
  EXPECT_EQ(KeyHit(KEY_LEFT), 1);
}

TEST_F(InputTest, FlushedKeyReadsUpUntilPressedAgain) {
  InjectKey(KEY_RETURN, true);
  InjectKey('A', true);
  NextFrame();
  // The flush comes after the flip, so it also clears the view the current frame already took.
  FlushKeys();
  EXPECT_FALSE(KeyDown(KEY_RETURN)) << "still held, but flushed";
  EXPECT_EQ(KeyHit(KEY_RETURN), 0);
  EXPECT_EQ(GetChar(), 0) << "the flush empties the character queue";
  NextFrame();
  EXPECT_FALSE(KeyDown(KEY_RETURN)) << "still held, in the next frame too";
  // Only a release followed by a fresh press lifts the flush; staying held is not enough.
  InjectKey(KEY_RETURN, false);
  InjectKey(KEY_RETURN, true);
  NextFrame();
  EXPECT_TRUE(KeyDown(KEY_RETURN));
  EXPECT_EQ(KeyHit(KEY_RETURN), 1);
}

TEST_F(InputTest, TypedCharactersQueueInOrder) {
  // The byte 0xE9 arrives as the code 0xE9, a letter key types its lowercase letter, and
  // InjectChar puts a raw code straight into the queue.
  testing_hooks::InjectText("Ab z\xE9");
  InjectKey('Q', true);  // a letter key types its letter
  testing_hooks::InjectChar(200);
  NextFrame();
  EXPECT_EQ(KeyHit('Q'), 1) << "asking for hits leaves the characters queued";
  EXPECT_EQ(TakeTypedChars(), (std::vector<int>{'A', 'b', ' ', 'z', 0xE9, 'q', 200}));
}

TEST_F(InputTest, KeysThatTypeControlCharacters) {
  const struct {
    const char* key;
    int typed;  // 0: the key types nothing
  } cases[] = {
      {"Return", 13},  {"Keypad Enter", 3}, {"Backspace", 8}, {"Tab", 9},        {"Escape", 27},
      {"Delete", 127}, {"Left", 0},         {"Up", 0},        {"Left Shift", 0}, {"F1", 0},
  };
  // Each key is pressed, released and flipped on its own, and TakeTypedChars drains the queue, so
  // every case starts from an empty queue.
  for (const auto& c : cases) {
    testing_hooks::InjectKeyByName(c.key, true);
    testing_hooks::InjectKeyByName(c.key, false);
    NextFrame();
    EXPECT_EQ(TakeTypedChars(), c.typed ? std::vector<int>{c.typed} : std::vector<int>{}) << c.key;
  }
}

// Keypad Enter reads as KEY_RETURN for down and hit, yet it types 3 where Return types 13.
TEST_F(InputTest, KeypadEnterIsTheReturnKey) {
  testing_hooks::InjectKeyByName("Keypad Enter", true);
  NextFrame();
  EXPECT_TRUE(KeyDown(KEY_RETURN));
  EXPECT_EQ(KeyHit(KEY_RETURN), 1);
  EXPECT_EQ(GetChar(), 3);
}

// Of 300 characters injected before one flip, the queue keeps 256.
TEST_F(InputTest, CharacterQueueKeepsAtMost256) {
  const std::string text(300, 'x');
  testing_hooks::InjectText(text);
  NextFrame();
  EXPECT_EQ(TakeTypedChars().size(), 256u);
  // Once drained, the queue has room again, so a single new character comes through alone.
  testing_hooks::InjectText("y");
  NextFrame();
  EXPECT_EQ(TakeTypedChars(), std::vector<int>{'y'}) << "room again once taken";
}

TEST_F(InputTest, MouseHitsAndHeldButtons) {
  // Button 1 is pressed twice with a release between, giving 2 hits, and is left held, so it still
  // reads down.
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  InjectMouseButton(1, true);
  InjectMouseButton(2, true);
  NextFrame();
  EXPECT_EQ(MouseHit(1), 2);
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_TRUE(MouseDown(2)) << "button 2 is the right button";
  EXPECT_FALSE(MouseDown(3));
  InjectMouseButton(3, true);
  NextFrame();
  EXPECT_TRUE(MouseDown(3)) << "button 3 is the middle button";
  InjectMouseButton(2, false);
  NextFrame();
  EXPECT_FALSE(MouseDown(2));
  // The release does not cancel the hit from the earlier press, because MouseHit(2) had not been
  // read.
  EXPECT_EQ(MouseHit(2), 1);
}

TEST_F(InputTest, FlushedButtonReadsUpUntilPressedAgain) {
  InjectMouseButton(1, true);
  NextFrame();
  EXPECT_TRUE(MouseDown(1));
  FlushMouse();
  EXPECT_FALSE(MouseDown(1)) << "in the frame of the flush";
  EXPECT_EQ(MouseHit(1), 0);
  NextFrame();
  EXPECT_FALSE(MouseDown(1)) << "and after it, while still held";
  InjectMouseButton(1, false);
  InjectMouseButton(1, true);
  NextFrame();
  EXPECT_TRUE(MouseDown(1));
}

// Before Graphics, the coordinates come back exactly as injected; after a 1024x768 mode opens,
// both corners and an inner point still map one to one.
TEST_F(InputTest, MouseInCanvasPixels) {
  testing_hooks::InjectMouseMove(512, 384);
  NextFrame();
  EXPECT_EQ(MouseX(), 512);
  EXPECT_EQ(MouseY(), 384);
  Graphics(1024, 768, 0);
  for (const auto& [x, y] : {std::pair{0, 0}, {1023, 767}, {300, 700}}) {
    testing_hooks::InjectMouseMove(x, y);
    NextFrame();
    EXPECT_EQ(MouseX(), x);
    EXPECT_EQ(MouseY(), y);
  }
}

TEST_F(InputTest, CloseRequestReportedOnce) {
  testing_hooks::InjectCloseRequest();
  testing_hooks::InjectCloseRequest();
  NextFrame();
  FlushKeys();
  FlushMouse();
  EXPECT_TRUE(AppTerminate()) << "the flushes do not clear a close request";
  // Reading the request consumes it; the two requests made before one flip count as one.
  EXPECT_FALSE(AppTerminate());
  testing_hooks::InjectCloseRequest();
  NextFrame();
  EXPECT_TRUE(AppTerminate());
}

// Events that arrive while a frame runs wait for the next one: every query of one frame
// answers alike, whenever in the frame it is asked.
TEST_F(InputTest, AFrameAnswersFromTheViewItsFirstQueryTook) {
  testing_hooks::InjectMouseMove(10, 20);
  NextFrame();
  EXPECT_EQ(MouseX(), 10);
  // These events come after this frame's first query at MouseX, so all of them wait for the flip
  // at NextFrame.
  testing_hooks::InjectMouseMove(30, 40);
  InjectMouseButton(1, true);
  InjectKey(KEY_SPACE, true);
  testing_hooks::InjectCloseRequest();
  EXPECT_EQ(MouseX(), 10);
  EXPECT_EQ(MouseY(), 20);
  EXPECT_FALSE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_FALSE(KeyDown(KEY_SPACE));
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);
  EXPECT_EQ(GetChar(), 0);
  EXPECT_FALSE(AppTerminate());
  NextFrame();
  EXPECT_EQ(MouseX(), 30);
  EXPECT_EQ(MouseY(), 40);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_TRUE(KeyDown(KEY_SPACE));
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  EXPECT_EQ(GetChar(), ' ');
  EXPECT_TRUE(AppTerminate());
  InjectMouseButton(1, false);
  InjectKey(KEY_SPACE, false);
  NextFrame();
}

// A press released before the frame saw it reads down for that one frame, as a click held
// that long; a flush forgets it like a held press.
TEST_F(InputTest, ATapReadsDownInTheFrameThatSeesIt) {
  // Each row pairs a device's injector with its down query and the flush that belongs to it.
  const struct {
    const char* what;
    void (*inject)(bool down);
    bool (*down)();
    void (*flush)();
  } cases[] = {
      {"left button", [](bool down) { InjectMouseButton(1, down); }, [] { return MouseDown(1); }, FlushMouse},
      {"right button", [](bool down) { InjectMouseButton(2, down); }, [] { return MouseDown(2); },
       FlushMouse},
      {"key", [](bool down) { InjectKey(KEY_RETURN, down); }, [] { return KeyDown(KEY_RETURN); }, FlushKeys},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Pressed and released before the flip, so the frame sees only the finished tap.
    c.inject(true);
    c.inject(false);
    NextFrame();
    EXPECT_TRUE(c.down());
    EXPECT_TRUE(c.down()) << "for the whole frame";
    NextFrame();
    EXPECT_FALSE(c.down()) << "up from the next frame on";
    // A second tap, this time flushed in the frame that sees it.
    c.inject(true);
    c.inject(false);
    NextFrame();
    c.flush();
    EXPECT_FALSE(c.down()) << "a flush forgets the tap";
    NextFrame();
    EXPECT_FALSE(c.down());
  }
}

// However long a frame runs and however often it asks, it keeps its view: a tap made while it
// draws (pressed and released before the next flip) is one click of the next frame.
TEST_F(InputTest, ATapDuringALongFrameIsAClickOfTheNext) {
  // With the virtual clock, AdvanceClock moves time forward without waiting, so ten queries can
  // span 500 ms of frame time.
  testing_hooks::UseVirtualClock(true);
  NextFrame();
  EXPECT_FALSE(MouseDown(1));
  InjectMouseButton(1, true);
  InjectKey(KEY_SPACE, true);
  for (int query = 0; query < 10; ++query) {
    testing_hooks::AdvanceClock(50);
    EXPECT_FALSE(MouseDown(1)) << "after " << 50 * (query + 1) << " ms";
    EXPECT_FALSE(KeyDown(KEY_SPACE));
  }
  InjectMouseButton(1, false);
  InjectKey(KEY_SPACE, false);
  // A further 200 ms passes with press and release both done, and the hit counts are still 0 until
  // the flip.
  testing_hooks::AdvanceClock(200);
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);
  // The flip hands over the press and release together as one tap: down for this frame, with one
  // hit.
  NextFrame();
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_TRUE(KeyDown(KEY_SPACE));
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  NextFrame();
  EXPECT_FALSE(MouseDown(1));
  // Restores the real clock for the tests that follow.
  testing_hooks::UseVirtualClock(false);
}

// Strokes count the keyboard's repeats of a held key, which KeyHit counts as one press.
TEST_F(InputTest, KeyStrokesCountPressesAndRepeatsSinceAsked) {
  // One press plus three repeats makes 4 strokes, while KeyHit sees just the one press.
  InjectKey(KEY_RIGHT, true);
  for (int i = 0; i < 3; ++i) testing_hooks::InjectKeyRepeat(KEY_RIGHT);
  NextFrame();
  EXPECT_EQ(KeyStrokes(KEY_RIGHT), 4);
  EXPECT_EQ(KeyStrokes(KEY_RIGHT), 0) << "asking resets the count";
  EXPECT_EQ(KeyHit(KEY_RIGHT), 1);
  EXPECT_EQ(KeyStrokes(KEY_LEFT), 0);
  EXPECT_EQ(KeyStrokes(-1), 0);
  // One repeat and then a release gives 1 stroke.
  testing_hooks::InjectKeyRepeat(KEY_RIGHT);
  InjectKey(KEY_RIGHT, false);
  NextFrame();
  EXPECT_EQ(KeyStrokes(KEY_RIGHT), 1) << "a release is no stroke";
  InjectKey(KEY_RIGHT, true);
  NextFrame();
  FlushKeys();
  EXPECT_EQ(KeyStrokes(KEY_RIGHT), 0) << "a flush forgets them";
  // Releases the key left held, so no press stays down in the shared input state.
  InjectKey(KEY_RIGHT, false);
  NextFrame();
}

}  // namespace
