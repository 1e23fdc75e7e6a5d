/*
 * Checks TBrush::Create and TPalette against pictures written into a temporary directory, with
 * notices caught through the testing hooks. Create builds a brush from a base path by adding
 * ".png", "-col.png" and, for kinds other than 1, "-sh.png". Kind 1 keeps its alternate and rotate
 * links and gets a 0x0 shadow; other kinds lose both links. TPalette keeps brushes in the order
 * added, and selectBrush sets current to the first brush with the asked id or to null. blink
 * answers 1 only after more than 200 ms of the virtual clock have passed since its last 1.
 */
#include "editor/palette.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/testing.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_hooks::CaptureNotices(true);
    // Emptying the notice list here means each test sees only the notices raised by its own calls.
    testing_hooks::TakeNotices();
  }
  void TearDown() override { testing_hooks::CaptureNotices(false); }

  // The three pictures of a brush beside each other; a ground piece has no shadow file.
  std::string Brush(const std::string& name, bool withShadow) {
    const std::string base = dir.path() + "/gfx/brushes/" + name;
    // The three sizes differ (8x6 picture, 8x2 mask, 10x4 shadow), so a test can tell from a width
    // or height which file fed which image, e.g. mask height 2 and shadow width 10.
    WriteSolidPng(dir / ("gfx/brushes/" + name + ".png"), 8, 6);
    WriteSolidPng(base + "-col.png", 8, 2);
    if (withShadow) WriteSolidPng(base + "-sh.png", 10, 4);
    return base;
  }

  TempDir dir;
};

TEST_F(PaletteTest, GroundPieceKeepsItsLinksAndGetsAnEmptyShadow) {
  // After the base come id 38, kind 1, alternate 39 and rotate 41; no shadow file is written, yet
  // no notice is expected.
  const auto brush = TBrush::Create(Brush("kamyki1", false), 38, 1, 39, 41);
  EXPECT_EQ(brush->id, 38);
  EXPECT_EQ(brush->kind, 1);
  EXPECT_EQ(brush->alternateId, 39);
  EXPECT_EQ(brush->rotateId, 41);
  ASSERT_NE(brush->shadowImage, nullptr);
  // The missing shadow becomes a 0x0 image rather than a null pointer.
  EXPECT_EQ(ImageWidth(brush->shadowImage), 0);
  EXPECT_EQ(ImageHeight(brush->shadowImage), 0);
  EXPECT_EQ(ImageWidth(brush->image), 8);
  EXPECT_EQ(ImageHeight(brush->maskImage), 2);
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(PaletteTest, UprightBrushLoadsItsShadowAndDropsLinks) {
  const auto brush = TBrush::Create(Brush("krzew1", true), 32, 3, 39, 41);
  // Kind 3 zeroes the links 39 and 41 that were given to Create.
  EXPECT_EQ(brush->alternateId, 0);
  EXPECT_EQ(brush->rotateId, 0);
  EXPECT_EQ(ImageWidth(brush->shadowImage), 10);
  EXPECT_TRUE(testing_hooks::TakeNotices().empty());
}

TEST_F(PaletteTest, MissingPicturesGiveTheirNoticesInOrder) {
  const std::string base = dir.path() + "/gfx/brushes/none";
  TPalette palette;
  // None of the files exist: kind 2 reports picture, shadow and mask in that order, and the kind 1
  // brush of the next call skips the shadow.
  palette.addBrush(base, 21, 2, 0, 0);
  palette.addBrush(base, 38, 1, 39, 41);
  EXPECT_EQ(testing_hooks::TakeNotices(),
            (std::vector<std::string>{
                "Nie mozna zaladowac bitmapy dla " + base, "Nie mozna zaladowac cienia dla " + base,
                "Nie mozna zaladowac maski dla " + base,
                // a ground piece never reports a shadow
                "Nie mozna zaladowac bitmapy dla " + base, "Nie mozna zaladowac maski dla " + base}));
  // Both stay registered.
  ASSERT_EQ(palette.brushes.size(), 2u);
  // A brush whose pictures failed is still found by its id; 38 is the second entry.
  palette.selectBrush(38);
  EXPECT_EQ(palette.current, palette.brushes[1]);
}

TEST_F(PaletteTest, SelectBrushTakesTheFirstMatchOrNone) {
  TPalette palette;
  const std::string base = Brush("b", true);
  palette.addBrush(base, 5, 5, 0, 0);
  palette.addBrush(base, 7, 5, 0, 0);
  palette.addBrush(base, 5, 5, 0, 0);  // a repeated id is kept but never found
  const struct {
    int id;
    int index;  // -1: none
  } cases[] = {{7, 1}, {5, 0}, {0, -1}, {-1, -1}, {-100, -1}, {17, -1}};
  for (const auto& c : cases) {
    // Selecting 7 first shows that a miss clears current instead of keeping the earlier choice; id
    // 5 gives index 0 because the search stops at the first match.
    palette.selectBrush(7);  // something selected before
    palette.selectBrush(c.id);
    EXPECT_EQ(palette.current, c.index < 0 ? nullptr : palette.brushes[c.index]) << "id " << c.id;
  }
}

TEST_F(PaletteTest, LinksWithoutATargetKeepTheSelection) {
  TPalette palette;
  // 57 is a ground piece whose rotate link 58 names no brush; 27 is kind 2, so its links to 57 are
  // dropped to 0.
  palette.addBrush(Brush("kamienista", false), 57, 1, 0, 58);
  palette.addBrush(Brush("kwiat1", true), 27, 2, 57, 57);
  palette.selectBrush(57);
  // The alternate link of 57 is 0 and no brush has id 0, so the selection stays on 57.
  palette.alternateBrush(palette.current);
  EXPECT_EQ(palette.current->id, 57);
  palette.selectBrush(27);
  palette.alternateBrush(palette.current);
  palette.rotateBrush(palette.current);
  EXPECT_EQ(palette.current->id, 27);
}

class BlinkTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_hooks::UseVirtualClock(true); }
  void TearDown() override { testing_hooks::UseVirtualClock(false); }
};

TEST_F(BlinkTest, AnswersOnlyAfterMoreThan200Milliseconds) {
  TPalette palette;
  testing_hooks::SetClock(5000);
  EXPECT_EQ(palette.blink(), 1);  // the first call after start-up
  testing_hooks::AdvanceClock(200);
  // Exactly 200 ms gives 0 and 201 ms gives 1, so the test is strictly greater than 200.
  EXPECT_EQ(palette.blink(), 0);
  testing_hooks::AdvanceClock(1);
  EXPECT_EQ(palette.blink(), 1);
  // Calls answering 0 do not restart the interval.
  testing_hooks::AdvanceClock(150);
  EXPECT_EQ(palette.blink(), 0);
  testing_hooks::AdvanceClock(51);
  // 150 + 51 = 201 ms since the 1 answered at 5201.
  EXPECT_EQ(palette.blink(), 1);
}

TEST_F(BlinkTest, DifferenceSurvivesTheClockWrapping) {
  TPalette palette;
  palette.lastBlink = INT_MAX - 100;
  // In wrapping 32-bit arithmetic, (INT_MIN + 99) - (INT_MAX - 100) is 200, which is exactly the
  // limit.
  testing_hooks::SetClock(INT_MIN + 99);  // 200 ms later, past the wrap
  EXPECT_EQ(palette.blink(), 0);
  testing_hooks::SetClock(INT_MIN + 100);
  EXPECT_EQ(palette.blink(), 1);
  // An answer of 1 stores the current clock as the new lastBlink.
  EXPECT_EQ(palette.lastBlink, INT_MIN + 100);
}

}  // namespace
