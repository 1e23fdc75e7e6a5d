/*
 * Gives each drawing test a 1024x768 display on a virtual clock set to zero, closed afterwards,
 * and helpers that read one canvas pixel and pick logged picture draws by how their path ends.
 */
#include "support/display.h"

#include "platform/display.h"
#include "platform/input.h"
#include "platform/pixmap.h"
#include "support/platform_once.h"

void DisplayTest::SetUp() {
  StartPlatformOnce();
  testing_hooks::UseVirtualClock(true);
  testing_hooks::SetClock(0);
  Graphics(1024, 768, 0, 60, 0);
  // Drops any key and mouse events still queued, so each test starts with none.
  FlushKeys();
  FlushMouse();
}

void DisplayTest::TearDown() {
  testing_hooks::StopDrawLog();
  EndGraphics();
  testing_hooks::UseVirtualClock(false);
}

Rgba CanvasPixel(int x, int y) { return PixelAt(GrabPixmap(x, y, 1, 1), 0, 0); }

std::vector<testing_hooks::DrawCall> DrawsOf(const std::vector<testing_hooks::DrawCall>& log,
                                             const std::string& suffix) {
  std::vector<testing_hooks::DrawCall> found;
  for (const auto& call : log) {
    // The size check keeps compare from starting before the path's first character.
    if (call.op == "image" && call.image.size() >= suffix.size() &&
        call.image.compare(call.image.size() - suffix.size(), suffix.size(), suffix) == 0) {
      found.push_back(call);
    }
  }
  return found;
}
