// Trees, hedges and far tree lines in the game's style: clumpy crowns lit from the upper
// left, dark green outlines, foliage coloured by the season.
#pragma once

#include <cstdint>

#include "scenes/season.h"

namespace scenes {

struct Tree {
  double x, baseY;  // foot of the trunk
  double height;    // from the foot to the top of the crown
  double width;     // crown width
  double trunk;     // trunk width at the foot
  std::uint64_t seed;
  bool blossoms;  // flowers in spring
};

void PaintTree(cairo_t* cr, const Tree& tree, const Season& season);
// The tree's cast shadow, filled with the current source (for a shadow layer).
void AddTreeShadow(cairo_t* cr, const Tree& tree);

// A clipped hedge from x0 to x1 standing on baseY.
void PaintHedge(cairo_t* cr, double x0, double x1, double baseY, double height, const Season& season,
                std::uint64_t seed);

// A row of distant crowns, flat and hazy, standing on baseY.
void PaintTreeline(cairo_t* cr, double x0, double x1, double baseY, double height, Rgb colour,
                   std::uint64_t seed);

}  // namespace scenes
