#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/testing.h"
#include "system_fixture.h"

namespace {

using testing_hooks::InjectKey;
using testing_hooks::InjectMouseButton;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWithNoPendingInput(); }
  void TearDown() override { EndGraphics(); }
};

TEST_F(InputTest, KeyHitCountsPressesSinceAsked) {
  for (int i = 0; i < 3; ++i) {
    InjectKey(KEY_SPACE, true);
    InjectKey(KEY_SPACE, false);
  }
  EXPECT_EQ(KeyHit(KEY_SPACE), 3);
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);
  EXPECT_EQ(KeyHit(KEY_RETURN), 0);
  EXPECT_EQ(KeyHit(-1), 0);
  EXPECT_EQ(KeyHit(100000), 0);
}

TEST_F(InputTest, KeyDownFollowsTheKey) {
  InjectKey(KEY_LEFT, true);
  EXPECT_TRUE(KeyDown(KEY_LEFT));
  EXPECT_TRUE(KeyDown(KEY_LEFT)) << "asking does not release it";
  EXPECT_FALSE(KeyDown(KEY_RIGHT));
  InjectKey(KEY_LEFT, false);
  EXPECT_FALSE(KeyDown(KEY_LEFT));
  EXPECT_EQ(KeyHit(KEY_LEFT), 1);
}

TEST_F(InputTest, FlushedKeyReadsUpUntilPressedAgain) {
  InjectKey(KEY_RETURN, true);
  InjectKey('A', true);
  FlushKeys();
  EXPECT_FALSE(KeyDown(KEY_RETURN)) << "still held, but flushed";
  EXPECT_EQ(KeyHit(KEY_RETURN), 0);
  EXPECT_EQ(GetChar(), 0) << "the flush empties the character queue";
  InjectKey(KEY_RETURN, false);
  InjectKey(KEY_RETURN, true);
  EXPECT_TRUE(KeyDown(KEY_RETURN));
  EXPECT_EQ(KeyHit(KEY_RETURN), 1);
}

TEST_F(InputTest, TypedCharactersQueueInOrder) {
  testing_hooks::InjectText("Ab z\xE9");
  InjectKey('Q', true);  // a letter key types its letter
  testing_hooks::InjectChar(200);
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
  for (const auto& c : cases) {
    testing_hooks::InjectKeyByName(c.key, true);
    testing_hooks::InjectKeyByName(c.key, false);
    EXPECT_EQ(TakeTypedChars(), c.typed ? std::vector<int>{c.typed} : std::vector<int>{}) << c.key;
  }
}

TEST_F(InputTest, KeypadEnterIsTheReturnKey) {
  testing_hooks::InjectKeyByName("Keypad Enter", true);
  EXPECT_TRUE(KeyDown(KEY_RETURN));
  EXPECT_EQ(KeyHit(KEY_RETURN), 1);
  EXPECT_EQ(GetChar(), 3);
}

TEST_F(InputTest, CharacterQueueKeepsAtMost256) {
  const std::string text(300, 'x');
  testing_hooks::InjectText(text);
  EXPECT_EQ(TakeTypedChars().size(), 256u);
  testing_hooks::InjectText("y");
  EXPECT_EQ(TakeTypedChars(), std::vector<int>{'y'}) << "room again once taken";
}

TEST_F(InputTest, MouseHitsAndHeldButtons) {
  InjectMouseButton(1, true);
  InjectMouseButton(1, false);
  InjectMouseButton(1, true);
  InjectMouseButton(2, true);
  EXPECT_EQ(MouseHit(1), 2);
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_TRUE(MouseDown(2)) << "button 2 is the right button";
  EXPECT_FALSE(MouseDown(3));
  InjectMouseButton(3, true);
  EXPECT_TRUE(MouseDown(3)) << "button 3 is the middle button";
  InjectMouseButton(2, false);
  EXPECT_FALSE(MouseDown(2));
  EXPECT_EQ(MouseHit(2), 1);
}

TEST_F(InputTest, FlushedButtonReadsUpUntilPressedAgain) {
  InjectMouseButton(1, true);
  FlushMouse();
  EXPECT_FALSE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 0);
  InjectMouseButton(1, false);
  InjectMouseButton(1, true);
  EXPECT_TRUE(MouseDown(1));
}

TEST_F(InputTest, MouseInCanvasPixels) {
  testing_hooks::InjectMouseMove(512, 384);
  EXPECT_EQ(MouseX(), 512);
  EXPECT_EQ(MouseY(), 384);
  Graphics(1024, 768, 0);
  for (const auto& [x, y] : {std::pair{0, 0}, {1023, 767}, {300, 700}}) {
    testing_hooks::InjectMouseMove(x, y);
    EXPECT_EQ(MouseX(), x);
    EXPECT_EQ(MouseY(), y);
  }
}

TEST_F(InputTest, CloseRequestReportedOnce) {
  testing_hooks::InjectCloseRequest();
  testing_hooks::InjectCloseRequest();
  FlushKeys();
  FlushMouse();
  EXPECT_TRUE(AppTerminate()) << "the flushes do not clear a close request";
  EXPECT_FALSE(AppTerminate());
  testing_hooks::InjectCloseRequest();
  EXPECT_TRUE(AppTerminate());
}

}  // namespace
