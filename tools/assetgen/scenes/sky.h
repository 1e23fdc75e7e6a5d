// Sky and clouds, shared by the garden scenes and the start screen.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "scenes/palette.h"

namespace scenes {

// A fluffy cumulus filling the box: white puffs lit from the upper left with a soft
// blue-grey underside. Its edges are crisp; blur the layer for softness.
void PaintCloud(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed);

// A scene's sky down to the horizon row, with a few soft clouds (boxes as for PaintCloud).
struct CloudSpot {
  double x, y, w, h;
};
void PaintSceneSky(cairo_t* cr, double horizonY, std::initializer_list<CloudSpot> clouds, std::uint64_t seed);

}  // namespace scenes
