// The name box's typing rules and its OK button.
#include "saves/save_as_box.h"

#include <gtest/gtest.h>

#include "app/globals.h"
#include "menus/dialogs.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/testing.h"
#include "sound/sound_engine.h"
#include "support/display.h"
#include "support/fixture_files.h"
#include "support/temp_dir.h"

namespace {

class SaveAsBoxTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    // Every pixel of the OK button picture is given alpha 255, so the whole 136 by 65 picture is
    // opaque.
    WriteAlphaPng(dir / "gfx/buttons/ok.png", 136, 65, [](int, int) { return 255; });
    testing_hooks::CaptureNotices(true);
    dialogList = std::make_shared<TDialogsList>();
    soundEngine = std::make_shared<TSoundEngine>();  // the OK button's hover sound
  }
  void TearDown() override {
    // The globals are released in the reverse order of SetUp, and before the display fixture tears
    // down.
    soundEngine = nullptr;
    dialogList = nullptr;
    testing_hooks::CaptureNotices(false);
    DisplayTest::TearDown();
  }

  // Types the characters one per Check; the results of the checks.
  std::vector<int> Type(TSaveAsBox& box, const std::vector<int>& chars) {
    // All characters are queued first and one PollSystem delivers them together; then one Check
    // per character consumes them one at a time, so typing "ab" yields two results.
    for (int c : chars) testing_hooks::InjectChar(c);
    PollSystem();
    std::vector<int> results;
    // The last entry is the result of the Check that took the last character, which is what the
    // table's lastResult compares.
    for (std::size_t i = 0; i < chars.size(); ++i) results.push_back(box.Check());
    return results;
  }

  // dir is declared before inDir, so the temporary folder exists before it becomes the current
  // folder, and it outlives it on destruction.
  TempDir dir;
  ScopedCurrentDir inDir{dir.path()};
};

// Where char is signed, bytes above 0x7f such as '\xe9' become negative codes here.
std::vector<int> Codes(const std::string& text) { return {text.begin(), text.end()}; }

TEST_F(SaveAsBoxTest, TypingKeepsLettersUpToFifteenAndReturnNeedsAName) {
  const struct {
    std::string preset;
    std::vector<int> typed;
    std::string name;
    int lastResult;
  } cases[] = {
      {"", {13}, "", 1},                              // Return with no name keeps the box
      {"", {8}, "", 1},                               // Backspace on nothing
      {"", Codes("aZ09 -_@[`{\x7f\xe9z"), "aZz", 1},  // only A-Z and a-z
      {"", Codes("abcdefghijklmnopq"), "abcdefghijklmno", 1},
      {"", Codes("abcdefghijklmnop\x08q"), "abcdefghijklmnq", 1},
      {"Roses", {3}, "Roses", 1},  // the keypad's Enter types 3
      {"Roses", {13}, "Roses", 0},
      {"My garden, 2026!", Codes("x"), "My garden, 2026!", 1},  // a preset title is never cut
      {"My garden, 2026!", {8, 8, 'x', 13}, "My garden, 202x", 0},
  };
  // Worked case: in "abcdefghijklmnop\x08q" the 16th letter p is dropped at the 15 limit,
  // Backspace removes o, and q takes its place, giving "abcdefghijklmnq". For the 16-character
  // preset, two Backspaces leave "My garden, 202", x makes 15 characters, and Return (13) ends
  // with 0.
  for (const auto& c : cases) {
    // A fresh box per case, so no name or result carries from one case to the next.
    TSaveAsBox box;
    box.name = c.preset;
    const auto results = Type(box, c.typed);
    EXPECT_EQ(box.name, c.name) << c.preset;
    EXPECT_EQ(results.back(), c.lastResult) << c.preset;
  }
}

// The letter and the press arrive in the same poll; (520, 330) is where the OK button is expected.
TEST_F(SaveAsBoxTest, OkActsAsReturnAndDropsTheLetterTypedWithIt) {
  TSaveAsBox box;
  box.name = "Rose";
  testing_hooks::InjectChar('s');
  testing_hooks::InjectMouseMove(520, 330);
  testing_hooks::InjectMouseButton(1, true);
  PollSystem();
  EXPECT_EQ(box.Check(), 0);
  EXPECT_EQ(box.name, "Rose");
  // GetChar returning 0 shows the queued 's' was consumed rather than left for later.
  EXPECT_EQ(GetChar(), 0);
}

// Keys typed while editing are still queued when the editor opens the box.
TEST_F(SaveAsBoxTest, OpeningForgetsWhatWasTypedBefore) {
  for (const std::string preset : {"", "Roses"}) {
    TSaveAsBox box;
    box.name = preset;
    // A Return and a Backspace are among the stale keys, so if they survived they would end the
    // box or cut the preset.
    for (int c : Codes("xy\r\x08")) testing_hooks::InjectChar(c);
    PollSystem();
    box.Open();
    // After Open, only the newly typed 'a' counts, and it is appended to the preset.
    EXPECT_EQ(Type(box, Codes("a")), std::vector<int>{1}) << preset;
    // A further Check with nothing queued still returns 1, so no stale Return remains.
    EXPECT_EQ(box.Check(), 1) << preset;
    EXPECT_EQ(box.name, preset + "a");
  }
}

TEST_F(SaveAsBoxTest, TheTitleIsCentredWithItsMarkAndTwoShadows) {
  TSaveAsBox box;
  testing_hooks::StartDrawLog();
  box.Draw();
  std::vector<std::pair<float, float>> marks;
  for (const auto& call : testing_hooks::TakeDrawLog()) {
    // Only the cursor mark "_" is kept; the order of entries is the order Draw issued them.
    if (call.op == "text" && call.text == "_") marks.emplace_back(call.x, call.y);
  }
  // With no title the mark stands 2 pixels right of the centre.
  EXPECT_EQ(marks, (std::vector<std::pair<float, float>>{{517, 223}, {511, 217}, {514, 220}}));
}

TEST_F(SaveAsBoxTest, ThePanelStandsAtItsPlaceUnderTheTitleAndItsTwoBlackShadows) {
  WriteAlphaPng(dir / "gfx/frames/dialog.png", 40, 30, [](int, int) { return 255; });
  dialogList = std::make_shared<TDialogsList>();
  TSaveAsBox box;
  box.name = "Rose";
  testing_hooks::StartDrawLog();
  box.Draw();
  const auto log = testing_hooks::TakeDrawLog();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].image, "gfx/frames/dialog.png");
  EXPECT_EQ(std::make_pair(log[0].x, log[0].y), std::make_pair(228.f, 178.f));
  struct Title {
    float x, y;
    int red, green, blue;
    bool operator==(const Title&) const = default;
  };
  std::vector<Title> titles;
  for (const auto& call : log) {
    if (call.op == "text" && call.text == "Rose")
      titles.push_back({call.x, call.y, call.red, call.green, call.blue});
  }
  // The width is measured after Draw so that the font Draw chose is the one in effect; with
  // integer halving, a width of 45 gives 512 - 22 = 490.
  const auto left = static_cast<float>(512 - TextWidth("Rose") / 2);  // in the font Draw set
  EXPECT_EQ(titles, (std::vector<Title>{
                        {left + 3, 223, 0, 0, 0}, {left - 3, 217, 0, 0, 0}, {left, 220, 255, 255, 255}}));
}

}  // namespace
