// The pointer picture that the menu-like screens draw last in each frame, at the mouse.
#pragma once

#include "platform/image.h"

class TCursor {
 public:
  // "gfx/coursors/kursorMain.png", masked, its pixel (22, 8) on the mouse position; none
  // (after a notice) when it did not load.
  Image image;

  TCursor();

  // Draws with the blend, alpha, colour and scale the caller left set.
  int Draw();
};
