// The start screen's drifting clouds: each steps 0.1 pixel to the right at most once per
// call of Move, and only when its delay has passed since its last step; one that leaves at
// the right comes back in from the left edge.
#pragma once

#include <memory>
#include <vector>

#include "platform/image.h"

class TCloud {
 public:
  Image image;       // placed by its top-left corner; none draws nothing and measures 0 by 0
  float delay = 0;   // least milliseconds between two steps
  int y = 0;         // top edge, fixed at creation
  int lastMove = 0;  // MilliSecs() at creation or at the last step
  float x = 0;       // left edge, fractional

  // A cloud whose picture is centred on (cx, cy) now (halves truncated).
  static std::shared_ptr<TCloud> Constructor(const Image& image, float delay, int cx, int cy);

  int Paint();
  int Move();
};

// The clouds of the start screen, moved and drawn in the order they were added.
class TChmurki {
 public:
  std::vector<std::shared_ptr<TCloud>> clouds;

  int Rysuj();
  int DodajChmurke(const Image& image, int delay, int cx, int cy);
  int Przesun();
};
