// The lawn of a garden scene, seen from a gentle elevated angle: blades and flowers grow
// smaller towards the back. Paints within the caller's clip; the same seed gives the same
// blades in every season, so the variants differ only in colour.
#pragma once

#include <cstdint>

#include "scenes/paint.h"
#include "scenes/season.h"

namespace scenes {

// Size of a thing `size` pixels tall at the front edge (y 768) when it stands at row y.
double Perspective(double y, double size);

// Grass from row backY (the far edge of the lawn) down to row bottomY.
void PaintLawn(cairo_t* cr, const Season& season, double backY, std::uint64_t seed, double bottomY = kHeight);

// Softly darkens the picture's corners to draw the eye to the middle.
void PaintVignette(cairo_t* cr, int width, int height);

}  // namespace scenes
