// Small drawing helpers shared by the scene painters: soft blur, outlined fills and the
// lit-from-the-upper-left gradients of the game's style. All act on the current cairo path.
#pragma once

#include <functional>
#include <vector>

#include "common/canvas.h"
#include "common/shapes.h"

namespace scenes {

// The game's canvas: every scene and the start screen's scenery cover it exactly.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;


// The cast shadow of the game's style: what `shape` fills, in shadow colour, blurred by
// `radius` and laid onto `cr` at `alpha`. The shape is drawn in target coordinates.
void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, int radius, double alpha);

// Adds a colour stop to a gradient.
void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1.0);

// A radial gradient over the box lit from its upper left: lighter there, darker lower right.
cairo_pattern_t* LitGradient(double x, double y, double w, double h, Rgb base, double light = 0.3,
                             double dark = 0.25);

// Fills the current path with `fill` and gives it an outline of `width` outside its edge in
// `line`; overlapping sub-paths merge into one outlined silhouette. Consumes the path.
void FillOutlined(cairo_t* cr, cairo_pattern_t* fill, Rgb line, double width);
void FillOutlined(cairo_t* cr, Rgb fill, Rgb line, double width);

// Round clumps that merge into one soft, bumpy body: foliage, hedges, clouds.
struct Blob {
  double x, y, r;
};
struct BlobStyle {
  Rgb shade;       // the crescent under every bump of the outline
  Rgb body;        // the lit body
  Rgb light;       // highlights on the upper left of the clumps
  double shift;    // how far the lit body is nudged towards the light (px)
  double outline;  // outline width outside the silhouette (px); 0 for none
  Rgb outlineColor;
};
// Paints the blobs; leaves the clip at their silhouette when `keepClip` (the caller then
// adds its own touches inside and restores with cairo_restore).
void PaintBlobs(cairo_t* cr, const std::vector<Blob>& blobs, const BlobStyle& style, bool keepClip = false);


}  // namespace scenes
