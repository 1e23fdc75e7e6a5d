/*
 * Tests the input-script player. ParseScriptLine turns a line of the form frame, optional
 * ":queries", op and arguments into a command that holds the frame, the query count, two numbers
 * and any trailing text, and rejects lines that do not fit. LoadScript reads a file of such lines,
 * after which each flip (AfterFlip) delivers the commands due for its frame as ordinary input
 * events. An await line makes the lines after it count frames from the flip whose frame drew a
 * given picture, and a capture line saves the frame just flipped to a file.
 */
#include <gtest/gtest.h>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/internal/frame_clock.h"
#include "platform/internal/system_switches.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "support/pictures.h"
#include "system_fixture.h"

namespace {

using platform_internal::ParseScriptLine;

// Numeric arguments fill a and b and default to 0; type, capture and await keep the rest of the
// line after one separating space, so inner spaces survive, as in the doubled space and in "frame
// 8.png".
TEST(ScriptParseTest, ValidCommands) {
  const struct {
    const char* line;
    long frame;
    const char* op;
    int a, b;
    const char* text;
  } cases[] = {
      {"0 move 512 384", 0, "move", 512, 384, ""},
      {"12 down 1", 12, "down", 1, 0, ""},
      {"12 up 2", 12, "up", 2, 0, ""},
      {"3 keydown 38", 3, "keydown", 38, 0, ""},
      {"4 keyup 38", 4, "keyup", 38, 0, ""},
      {"5 key 13", 5, "key", 13, 0, ""},
      {"5 repeat 39", 5, "repeat", 39, 0, ""},
      {"6 type Roses and  tulips", 6, "type", 0, 0, "Roses and  tulips"},
      {"7 char 8", 7, "char", 8, 0, ""},
      {"8 capture /tmp/frame 8.png", 8, "capture", 0, 0, "/tmp/frame 8.png"},
      {"9 close", 9, "close", 0, 0, ""},
      {"0 await gfx/title 2.png", 0, "await", 0, 0, "gfx/title 2.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto command = ParseScriptLine(c.line);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->frame, c.frame);
    EXPECT_EQ(command->op, c.op);
    EXPECT_EQ(command->a, c.a);
    EXPECT_EQ(command->b, c.b);
    EXPECT_EQ(command->text, c.text);
  }
}

// "12:3" gives frame 12 with a query count of 3; with no colon the count is 0.
TEST(ScriptParseTest, AFrameMayNameTheQueriesACommandWaitsFor) {
  const auto command = ParseScriptLine("12:3 down 1");
  ASSERT_TRUE(command);
  EXPECT_EQ(command->frame, 12);
  EXPECT_EQ(command->queries, 3);
  EXPECT_EQ(command->op, "down");
  EXPECT_EQ(ParseScriptLine("12 down 1")->queries, 0);
}

// These lines are rejected: comments and blank lines, a missing, negative or non-numeric frame,
// unknown ops, wrong argument counts, buttons 0 and 4, key code 300, char 0, empty text, and query
// parts that are empty, negative, non-numeric or set off by a space.
TEST(ScriptParseTest, RejectsMalformedLines) {
  for (const char* line : {"",           "# 0 close", "close",       "-1 close",     "x close",
                           "0 jump",     "0 move 10", "0 down 4",    "0 down 0",     "0 keydown 300",
                           "0 key",      "0 char 0",  "0 close now", "0 move 1 2 3", "0 capture",
                           "0 await",    "0 await ",  "1: down 1",   "1:-1 down 1",  "1:x down 1",
                           "1 :2 down 1"}) {
    EXPECT_FALSE(ParseScriptLine(line)) << line;
  }
}

class ScriptPlayTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWithNoPendingInput(); }
  // Every script begins with a comment line and a blank CRLF line, so each play test also shows
  // that loading skips them; each pair becomes "frame command".
  std::string Script(const std::vector<std::pair<int, std::string>>& lines) {
    std::string text = "# scripted input\r\n\r\n";
    for (const auto& [frame, command] : lines) text += std::to_string(frame) + " " + command + "\n";
    return dir_.Write("script.txt", text);
  }
  TempDir dir_;
};

TEST_F(ScriptPlayTest, CommandsArriveAfterTheirFlip) {
  // The bogus line comes last, with frame 0, yet the load still succeeds, so a malformed line is
  // passed over rather than failing the whole script.
  ASSERT_TRUE(platform_internal::LoadScript(Script({
      {0, "keydown 65"},
      {0, "move 100 200"},
      {2, "key 32"},
      {2, "down 1"},
      {3, "type Hi"},
      {3, "char 8"},
      {3, "up 1"},
      {4, "close"},
      {0, "bogus line"},
  })));
  PollSystem();  // the first view of input after loading, as the program's first query takes it
  EXPECT_TRUE(KeyDown('A')) << "frame 0 comes with the first input query";
  EXPECT_EQ(MouseX(), 100);
  EXPECT_EQ(MouseY(), 200);
  // The first flip starts frame 1, which has nothing due.
  platform_internal::AfterFlip();
  EXPECT_EQ(KeyHit(KEY_SPACE), 0);
  // The second flip brings the frame-2 commands: key 32 and the press of button 1.
  platform_internal::AfterFlip();
  EXPECT_TRUE(KeyDown(KEY_SPACE));
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_FALSE(AppTerminate());
  platform_internal::AfterFlip();
  EXPECT_FALSE(KeyDown(KEY_SPACE)) << "a key command releases the key one frame later";
  EXPECT_FALSE(MouseDown(1));
  // Typed characters gathered so far: 'a' from keydown 65 in frame 0, ' ' from key 32, then "Hi"
  // and the raw 8.
  EXPECT_EQ(TakeTypedChars(), (std::vector<int>{'a', ' ', 'H', 'i', 8}));
  platform_internal::AfterFlip();
  EXPECT_TRUE(AppTerminate());
}

// A command due in the middle of a frame arrives after that frame's first queries: the frame
// goes on with the view it took, and the next frame sees it.
TEST_F(ScriptPlayTest, MidFrameCommandsArriveAfterTheirQueriesAndWaitForTheNextFrame) {
  // The 1:2 lines come due in frame 1, after its second input query.
  ASSERT_TRUE(platform_internal::LoadScript(dir_.Write("script.txt",
                                                       "1:2 down 1\n"
                                                       "1:2 up 1\n"
                                                       "2:5 move 50 60\n"
                                                       "3 move 70 80\n")));
  platform_internal::AfterFlip();
  EXPECT_FALSE(MouseDown(1));
  EXPECT_FALSE(MouseDown(1)) << "the press comes after this, the second query";
  EXPECT_FALSE(MouseDown(1)) << "and waits for the next frame";
  platform_internal::AfterFlip();
  // The press and the release reached this view together, so they read as one tap with one hit.
  EXPECT_TRUE(MouseDown(1)) << "pressed and released in one frame: a tap";
  EXPECT_EQ(MouseHit(1), 1);
  platform_internal::AfterFlip();
  EXPECT_FALSE(MouseDown(1));
  EXPECT_NE(MouseX(), 50) << "due after a fifth query of this frame";
  platform_internal::AfterFlip();
  EXPECT_EQ(MouseX(), 70) << "the fifth query never came: the move came with the flip, before this frame's";
}

// Flips the frame after drawing the pictures, then reports whether the scripted key came
// with it.
bool FlipSawKey(const std::vector<Image>& drawn) {
  // Each picture is drawn before the flip, so an await waiting on that picture can match this
  // frame.
  for (const auto& picture : drawn) DrawImage(picture, 0, 0, 0);
  platform_internal::AfterFlip();
  return KeyHit('A') > 0;
}

// Script order: 1 keydown 66, 2 await, 1 key 65, 0 await, 2 key 65; each await is matched against
// the picture loaded from path.
TEST_F(ScriptPlayTest, AwaitAnchorsTheLinesAfterItToTheFrameThatDrawsItsPicture) {
  const std::string path = dir_ / "title.png";
  WriteSolidPng(path, 4, 4);
  const Image title = LoadImage(path);
  const Image other = LoadImage(dir_.Write("other.png", ReadAll(path)));
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(platform_internal::LoadScript(Script({
      {1, "keydown 66"},
      {2, "await " + path},
      {1, "key 65"},
      {0, "await " + path},
      {2, "key 65"},
  })));
  // In frame 1 the title is drawn, but the first await only starts waiting at frame 2; keydown 66
  // does arrive.
  EXPECT_FALSE(FlipSawKey({title})) << "an await waits only from its own frame on";
  EXPECT_TRUE(KeyDown('B')) << "the lines before an await count from the start";
  // A copy of the same file under another name does not satisfy the await.
  EXPECT_FALSE(FlipSawKey({other}));
  EXPECT_FALSE(FlipSawKey({other, title})) << "the anchor is this flip; the next line is due one later";
  EXPECT_TRUE(FlipSawKey({})) << "1 key 65 counted from the frame that drew the picture";
  // The second await follows its anchor by 0 frames, so it is already waiting, and a frame that
  // draws nothing leaves it unmatched.
  EXPECT_FALSE(FlipSawKey({})) << "the second await still waits";
  // The title drawn here anchors the last line, which comes due two flips later.
  EXPECT_FALSE(FlipSawKey({title}));
  EXPECT_FALSE(FlipSawKey({}));
  EXPECT_TRUE(FlipSawKey({})) << "2 key 65 counted from the second await's frame";
  EXPECT_FALSE(platform_internal::awaitingPicture) << "nothing is awaited any more";
}

TEST_F(ScriptPlayTest, CaptureSavesTheFrameJustFlipped) {
  Graphics(1024, 768, 0);
  const std::string picture = dir_ / "frame.png";
  // The capture is due at frame 1, so it saves whatever the first Flip shows: here, the screen
  // cleared to 10, 200, 30.
  ASSERT_TRUE(platform_internal::LoadScript(Script({{1, "capture " + picture}})));
  SetClsColor(10, 200, 30);
  Cls();
  Flip(0);
  EndGraphics();
  const Pixmap frame = LoadPixmap(picture);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->width, 1024);
  // The first pixel's RGB bytes must equal the clear color.
  EXPECT_EQ(std::vector<int>(frame->rgba.begin(), frame->rgba.begin() + 3), (std::vector<int>{10, 200, 30}));
}

TEST_F(ScriptPlayTest, LoadingAMissingScriptFails) {
  // A missing file only makes LoadScript return false; naming an unreadable script through the
  // startup switch ends the program instead, as system_test shows.
  EXPECT_FALSE(platform_internal::LoadScript(dir_ / "missing.txt"));
}

}  // namespace
