// Palette icons: three-frame strips of w x h cells laid left to right - frame 0 the icon, frame 1
// the hover frame (the icon brightened inside a light rim; its opaque pixels are the hit area, so
// it covers every pixel of the icon), frame 2 the underlay drawn beneath them (a soft halo).
#pragma once

#include <functional>
#include <string>

#include "garden/art.h"

namespace garden {

using Drawing = std::function<void(cairo_t*)>;

// `art` as drawn, scaled to fit a w x h cell less `margin` on every side, centred.
Drawing Fitted(const Art& art, double w, double h, double margin = 7);
// `art` scaled by `scale` with its box's bottom centre at (x, y).
Drawing Placed(const Art& art, double x, double y, double scale);

void WriteIconStrip(const Output& out, const std::string& file, int w, int h, const Drawing& draw);

}  // namespace garden
