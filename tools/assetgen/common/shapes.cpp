/*
 * Builds cairo paths for ellipses and rounded rectangles, and blurs image surfaces in place. The
 * blur works on the raw pixel bytes: each pass runs a running-sum box filter along every row, then
 * along every column. A scratch copy of each line keeps reads from seeing values already blurred.
 */
#include "common/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling the unit circle gives the ellipse; cairo keeps the path in device space, so the
  // restore leaves later strokes with an unscaled line width.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Clamping keeps the corner arcs from crossing: w 40, h 10, r 8 gives r 5, a capsule.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // cairo_arc joins each arc to the previous point with a straight line, which draws the four
  // edges.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

namespace {

// One running-sum box pass over `count` pixels of `channels` bytes each, `step` bytes apart.
void BoxLine(unsigned char* first, int count, int step, int channels, int radius, std::vector<unsigned char>& copy) {
  copy.assign(static_cast<std::size_t>(count) * channels, 0);
  for (int i = 0; i < count; ++i)
    for (int c = 0; c < channels; ++c) copy[i * channels + c] = first[i * step + c];
  const int window = 2 * radius + 1;
  int sum[4] = {0, 0, 0, 0};
  auto add = [&](int i, int sign) {
    if (i < 0 || i >= count) return;
    for (int c = 0; c < channels; ++c) sum[c] += sign * copy[i * channels + c];
  };
  // Pre-loads the window for pixel 0; pixels outside the line count as zero, yet every output
  // divides by the full window, so edges fade toward zero.
  for (int i = -radius; i < radius; ++i) add(i, 1);
  for (int i = 0; i < count; ++i) {
    add(i + radius, 1);
    // Adding window / 2 rounds to nearest: with radius 1, sums of 4 and 5 give 1 and 2.
    for (int c = 0; c < channels; ++c) first[i * step + c] = static_cast<unsigned char>((sum[c] + window / 2) / window);
    add(i - radius, -1);
  }
}

} // namespace

void BoxBlur(cairo_surface_t* surface, int boxRadius, int passes) {
  if (boxRadius <= 0) return;
  // Flushing before touching the bytes and marking dirty afterwards keeps cairo's cached state in
  // step with the edited data.
  cairo_surface_flush(surface);
  // Any format other than A8 is treated as four bytes per pixel, each blurred independently.
  const int channels = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_A8 ? 1 : 4;
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> copy;
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < h; ++y) BoxLine(data + y * stride, w, channels, channels, boxRadius, copy);
    for (int x = 0; x < w; ++x) BoxLine(data + x * channels, h, stride, channels, boxRadius, copy);
  }
  cairo_surface_mark_dirty(surface);
}
