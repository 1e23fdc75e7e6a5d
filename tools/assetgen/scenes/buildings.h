// Buildings and garden furniture of the scenes: village cottages, town houses, fences, a
// well, lamps and benches. Lit from the upper left; outlines in a darker shade of the fill.
#pragma once

#include <cstdint>

#include "scenes/palette.h"

namespace scenes {

// A gable-fronted cottage whose right side and roof slope recede up and to the right.
struct Cottage {
  double x, baseY;  // front left corner at the ground
  double width, wallHeight, gableHeight, depth;
  Rgb wall, shutters;
  bool timbered;
};
void PaintCottage(cairo_t* cr, const Cottage& c);

// A narrow town house seen straight on, one of a terraced row.
struct TownHouse {
  double x, topY, width, baseY;  // facade box; the roof rises above topY
  Rgb wall, shutters, awning;
  int floors;   // storeys above the shop
  bool gabled;  // pointed gable to the street, else eaves and a dormer
  std::uint64_t seed;
};
void PaintTownHouse(cairo_t* cr, const TownHouse& h);

// A wooden picket fence standing on baseY between x0 and x1.
void PaintFence(cairo_t* cr, double x0, double x1, double baseY, double height, std::uint64_t seed);
// Its shadow on the ground, filled with the current source.
void AddFenceShadow(cairo_t* cr, double x0, double x1, double baseY, double height);

// A stone well with a little tiled roof, standing on baseY around cx.
void PaintWell(cairo_t* cr, double cx, double baseY, double scale);
void AddWellShadow(cairo_t* cr, double cx, double baseY, double scale);

// A park lamp and a wooden bench, standing on baseY.
void PaintLamp(cairo_t* cr, double x, double baseY, double height);
void PaintBench(cairo_t* cr, double x, double baseY, double width);

}  // namespace scenes
