// Button faces shared by the button strips and the start screen's buttons: a leafy green
// pill or a warm wooden plank with white outlined lettering, plain or lit (hover).
#pragma once

#include <functional>
#include <string>

#include "common/canvas.h"
#include "interface/paint.h"

namespace ui {

enum class Finish { Leaf, Wood };

// The button's body in `box` (its shadow falls up to 3 pixels beyond the lower right, its
// glow when lit up to 3 pixels around it).
void DrawButtonBody(cairo_t* cr, Rng& rng, Box box, Finish finish, bool lit);
// White lettering centred in `box`, as large as fits (at most maxSize).
void DrawButtonLabel(cairo_t* cr, const Output& out, const std::string& label, Box box, Finish finish,
                     double maxSize);

// A strip of two w x h cells, frame 0 normal and frame 1 hover, drawn by `draw` (given the
// cell's context, translated and clipped to it) and written to `path` under the bundle; the
// hover frame must be a solid hit area.
void SaveStrip(const Output& out, const std::string& path, int w, int h,
               const std::function<void(cairo_t*, bool hover)>& draw);

}  // namespace ui
