// The editor's help overlay: the dialogs' panel enlarged, with six white lines on the palette
// and the shovel. It keeps no visibility of its own; the editor decides when to draw it.
#pragma once

#include <array>
#include <string>

#include "platform/font.h"

class THelp {
 public:
  int x = 240;  // left edge of every line
  int y = 230;  // top of the first line
  std::array<std::string, 6> lines;
  ImageFont font;

  THelp();
  // Uses the blend and alpha left set; leaves scale 1, white and the help font current.
  int Draw();
};
