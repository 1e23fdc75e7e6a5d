// The loading screen: a picture, the maker's address and a bar that grows by one step of 19
// at each loading step of the start-up.
#pragma once

#include "platform/font.h"
#include "platform/image.h"

class TLoader {
public:
  int progress = 0;
  int steps = 19;
  Image image;      // "gfx/loader/loading.png", unchecked
  ImageFont font;   // the game's font at 14 pixels, unchecked

  TLoader(); // loads the picture and the font; works before a display exists

  int rysuj();  // draws the loading screen into the back buffer, no flip
  int add();    // one step more
  int Update(); // add, draw, Flip(-1)
};
