// The editor's help overlay as it draws: the enlarged panel and six white lines in the help
// font, at their places.
#include "editor/help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include "app/globals.h"
#include "menus/dialogs.h"
#include "platform/draw.h"
#include "platform/testing.h"
#include "support/display.h"
#include "support/fixture_files.h"
#include "support/paths.h"
#include "support/temp_dir.h"

namespace {

// Fixture for the help overlay. It writes the dialog frame and copies the bundled comic font into
// a temporary folder, which it makes the current directory, so the relative gfx paths resolve
// there.
class HelpTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    testing_hooks::CaptureNotices(true);
    // A 40x30 frame that is opaque everywhere.
    WriteAlphaPng(dir / "gfx/frames/dialog.png", 40, 30, [](int, int) { return 255; });
    std::filesystem::create_directories(dir / "gfx/fonts");
    std::filesystem::copy_file(BundleDir() + "/gfx/fonts/comic.ttf", dir / "gfx/fonts/comic.ttf");
    dialogList = std::make_shared<TDialogsList>();
  }
  void TearDown() override {
    // The dialog list is cleared and leftover notices are drained before the display fixture ends.
    dialogList = nullptr;
    testing_hooks::TakeNotices();
    testing_hooks::CaptureNotices(false);
    DisplayTest::TearDown();
  }

  // dir is declared before inDir, so the folder exists by the time inDir changes into it.
  TempDir dir;
  ScopedCurrentDir inDir{dir.path()};
};

TEST_F(HelpTest, ThePanelIsEnlargedAtItsPlaceAndTheSixLinesStandInTheHelpFont) {
  THelp help;
  // A size 42 font is made current first, so the test shows that Draw selects its own size 20 help
  // font.
  SetImageFont(LoadImageFont("gfx/fonts/comic.ttf", 42));  // another font current before
  testing_hooks::StartDrawLog();
  // Two frames are drawn to check that the second draws exactly like the first.
  for (int frame = 0; frame < 2; ++frame) {  // the same in every frame
    SCOPED_TRACE(frame);
    help.Draw();
    const auto log = testing_hooks::TakeDrawLog();
    ASSERT_FALSE(log.empty());
    // The panel comes first in the log, scaled 1.1 wide and 1.5 high with its corner at (180,
    // 175).
    EXPECT_EQ(log[0].image, "gfx/frames/dialog.png");
    EXPECT_EQ(std::make_tuple(log[0].x, log[0].y, log[0].scaleX, log[0].scaleY),
              std::make_tuple(180.f, 175.f, 1.1f, 1.5f));
    struct Line {
      std::string text;
      float x, y;
      std::string font;
      bool operator==(const Line&) const = default;
    };
    std::vector<Line> lines;
    for (const auto& call : log) {
      // Only white text is kept, so any other text in the log does not affect the comparison.
      if (call.op == "text" && std::tie(call.red, call.green, call.blue) == std::make_tuple(255, 255, 255)) {
        lines.push_back({call.text, call.x, call.y, call.font});
      }
    }
    // Font names in the draw log take the form path@size.
    const std::string font = "gfx/fonts/comic.ttf@20";
    // The lines are 25 apart in three groups, with a 50 pixel gap before each of the last two
    // groups.
    EXPECT_EQ(lines, (std::vector<Line>{
                         {"Use left mouse button to select icons on the right.", 240, 230, font},
                         {"Then you will be able to select plants or objects", 240, 255, font},
                         {"that will appear on the left side of the garden.", 240, 280, font},
                         {"Use right mouse button to show SHOVEL CURSOR.", 240, 330, font},
                         {"To REMOVE plant or object from the garden place shovel", 240, 380, font},
                         {"cursor over it and press the RIGHT MOUSE BUTTON ", 240, 405, font},
                     }));
  }
}

}  // namespace
