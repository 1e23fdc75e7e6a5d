// The name box: the title being typed, in large white letters with a "_" after it, on the
// dialogs' panel, with one OK button. It has no cancel and keeps no open state of its own.
#pragma once

#include <string>

#include "menus/menu.h"
#include "platform/font.h"

class TSaveAsBox {
 public:
  ImageFont font;
  TMainMenu okBar;
  int textCentreX = 0;
  int textY = 0;
  std::string name;  // preset by the editor, read by it once the box is finished

  TSaveAsBox();
  // Called by the editor as it opens the box: keys typed before (while editing) are forgotten,
  // so they neither become the title nor confirm it unseen.
  void Open();
  // Leaves the box's font current and the colour white.
  int Draw();
  // Takes one typed character (OK counts as Return): 0 once a non-empty title is confirmed,
  // else 1. Typed titles hold only the letters A-Z and a-z, at most 15 of them.
  int Check();
};
