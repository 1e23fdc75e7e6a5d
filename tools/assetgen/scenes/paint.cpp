/*
 * Implements the shared helpers. SoftShadow draws a shape into a scratch canvas the size of the
 * target, blurs it and lays it back over the target. FillOutlined strokes the current path at
 * twice the outline width before filling it, so the fill hides the inner half and only the outer
 * half shows. PaintBlobs stacks an enlarged outline, a shade, a body shifted up and left, and
 * glints, all clipped to the blobs' silhouette.
 */
#include "scenes/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/palette.h"

namespace scenes {

namespace {

// Each blob starts its own sub-path, so no line joins one arc to the next; grow widens every
// radius, and PaintBlobs uses it to add the outline ring.
void AddBlobs(cairo_t* cr, const std::vector<Blob>& blobs, double dx = 0, double dy = 0, double grow = 0) {
  for (const Blob& b : blobs) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.x + dx, b.y + dy, b.r + grow, 0, 2 * M_PI);
  }
}

}  // namespace

void SoftShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, int radius, double alpha) {
  cairo_surface_t* target = cairo_get_target(cr);
  Canvas layer(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  SetSource(layer.cr(), kShadow);
  shape(layer.cr());
  // Passes half the radius to the blur, but never less than 1: radius 5 gives 2, and radius 1
  // gives 1.
  BoxBlur(layer.surface(), std::max(1, radius / 2));
  cairo_save(cr);
  // Resets the transform so the layer's pixels line up one to one with the target's, whatever
  // transform the caller has set.
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

cairo_pattern_t* LitGradient(double x, double y, double w, double h, Rgb base, double light, double dark) {
  const double r = std::max(w, h);
  // The focus sits near the box's upper left. For a 100×60 box, r is 100, so the inner circle has
  // radius 5 at (x+30, y+15) and the outer one radius 95.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(x + w * 0.3, y + h * 0.25, r * 0.05, x + w * 0.35, y + h * 0.3, r * 0.95);
  AddStop(p, 0, Lighter(base, light));
  AddStop(p, 0.5, base);
  AddStop(p, 1, Darker(base, dark));
  return p;
}

void FillOutlined(cairo_t* cr, cairo_pattern_t* fill, Rgb line, double width) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, width * 2);
  SetSource(cr, line);
  // The path must be kept here, because the fill that follows uses it up.
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void FillOutlined(cairo_t* cr, Rgb fill, Rgb line, double width) {
  cairo_pattern_t* p = cairo_pattern_create_rgb(fill.r, fill.g, fill.b);
  FillOutlined(cr, p, line, width);
  cairo_pattern_destroy(p);
}

void PaintBlobs(cairo_t* cr, const std::vector<Blob>& blobs, const BlobStyle& style, bool keepClip) {
  if (style.outline > 0) {
    AddBlobs(cr, blobs, 0, 0, style.outline);
    SetSource(cr, style.outlineColor);
    cairo_fill(cr);
  }
  cairo_save(cr);
  AddBlobs(cr, blobs);
  // The clip keeps the shifted body and the glints inside the silhouette. If keepClip is set, this
  // save is left open for the caller to restore.
  cairo_clip_preserve(cr);
  SetSource(cr, style.shade);
  cairo_fill(cr);
  // The silhouette nudged towards the light leaves the shade only under each bump.
  AddBlobs(cr, blobs, -style.shift * 0.6, -style.shift);
  SetSource(cr, style.body);
  cairo_fill(cr);
  // Soft glints on the clumps, tilted along the bumps.
  for (const Blob& b : blobs) {
    cairo_save(cr);
    cairo_translate(cr, b.x - b.r * 0.38, b.y - b.r * 0.4);
    cairo_rotate(cr, -0.6);
    EllipsePath(cr, 0, 0, b.r * 0.34, b.r * 0.16);
    cairo_restore(cr);
  }
  SetSource(cr, style.light, 0.4);
  cairo_fill(cr);
  if (!keepClip) cairo_restore(cr);
}

}  // namespace scenes
