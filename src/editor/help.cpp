/*
 * Builds the help overlay's six lines and font once; each Draw then paints the dialogs' panel
 * stretched behind them, with the lines in shadowed white at fixed offsets below (x, y). Draw
 * reads the panel through dialogList.
 */
#include "editor/help.h"

#include "app/globals.h"
#include "menus/dialogs.h"
#include "platform/draw.h"
#include "shell/utils.h"

namespace {

// Below the first line; blank lines' worth of space after the third and the fourth.
constexpr std::array<int, 6> kLineOffsets = {0, 25, 50, 100, 150, 175};

}  // namespace

THelp::THelp()
    : lines{"Use left mouse button to select icons on the right.",
            "Then you will be able to select plants or objects",
            "that will appear on the left side of the garden.",
            "Use right mouse button to show SHOVEL CURSOR.",
            "To REMOVE plant or object from the garden place shovel",
            "cursor over it and press the RIGHT MOUSE BUTTON "},
      font(LoadImageFont("gfx/fonts/comic.ttf", 20, SMOOTHFONT)) {}

int THelp::Draw() {
  SetScale(1.1f, 1.5f);
  // The panel is drawn 60 pixels left of and 55 above the text origin while the 1.1 by 1.5 scale
  // is in force.
  DrawImage(dialogList->panelImage, static_cast<float>(x - 60), static_cast<float>(y - 55), 0);
  SetScale(1, 1);
  SetImageFont(font);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // kLineOffsets has one entry per line; for example, line i = 3 sits at y + 100, which is 330
    // with the default y.
    DrawShadowedText(lines[i], x, y + kLineOffsets[i], nullptr, 0, 255, 255, 255);
  }
  return 0;
}
