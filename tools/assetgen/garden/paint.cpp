/*
 * Builds smooth and lumpy shapes from point lists, fills paths with shading lit from the upper
 * left, draws leaf masses and blossoms, and edits canvases pixel by pixel. Path helpers add to the
 * cairo context's current path. The fill helpers use the path's extents to place their gradient,
 * fill with the path kept, then stroke it away with the outline colour. Pixel operations index the
 * surface's 32-bit premultiplied ARGB words directly, so each one flushes cairo first and marks
 * the surface dirty afterwards.
 */
#include "garden/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace garden {

namespace {

// Catmull-Rom to cubic Bézier: the control points are p1 + (p2 - p0)/6 and p2 - (p3 - p1)/6. For
// p0=(0,0), p1=(6,0), p2=(12,6), p3=(12,12) they come out as (8,1) and (11,4), and the segment
// ends at p2.
void CurveSegment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
  cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                 p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
}

// Widens a flat extent to at least 1 unit, so that a straight horizontal or vertical path still
// gives the gradient a non-zero axis and radius.
void PathExtents(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  if (x1 - x0 < 1) x1 = x0 + 1;
  if (y1 - y0 < 1) y1 = y0 + 1;
}

}  // namespace

// With n points this adds n segments, wrapping indices with % n, so the last segment returns to
// p[0]. p must not be empty, since p[0] is read before the loop.
void SmoothClosedPath(cairo_t* cr, const std::vector<Pt>& p) {
  const size_t n = p.size();
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) CurveSegment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
  cairo_close_path(cr);
}

// Adds n - 1 segments. At each end the end point stands in for the missing neighbour, so the curve
// starts at p[0] and ends at p[n-1]. A single point gives only a move.
void SmoothOpenPath(cairo_t* cr, const std::vector<Pt>& p) {
  const size_t n = p.size();
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i + 1 < n; ++i)
    CurveSegment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(i + 2, n - 1)]);
}

std::vector<Pt> BlobPoints(double cx, double cy, double rx, double ry, int n, double wobble, Rng& rng) {
  std::vector<Pt> points;
  // A random starting angle, so that blobs made with the same n do not all have a vertex at the
  // same bearing.
  const double start = rng.Uniform(0, 2 * M_PI);
  for (int i = 0; i < n; ++i) {
    const double a = start + 2 * M_PI * i / n;
    // One factor scales both radii, so each point moves along its own ray. With wobble 0.1, k lies
    // between 0.9 and 1.1.
    const double k = 1 + rng.Uniform(-wobble, wobble);
    points.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
  }
  return points;
}

Rgb OutlineOf(Rgb fill) { return Darker(fill, 0.48); }

void ShadePreserve(cairo_t* cr, Rgb fill) {
  double x0, y0, x1, y1;
  PathExtents(cr, x0, y0, x1, y1);
  // The gradient runs along the diagonal of the extents: lightened fill at the upper left, plain
  // fill at 45%, darkened fill at the lower right.
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, Lighter(fill, 0.3).r, Lighter(fill, 0.3).g, Lighter(fill, 0.3).b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, fill.r, fill.g, fill.b);
  const Rgb dark = Darker(fill, 0.2);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  // The path is kept so that FillShaded can stroke the same outline afterwards.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

void Stroke(cairo_t* cr, Rgb colour, double lineWidth, double alpha) {
  SetSource(cr, colour, alpha);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // cairo_stroke consumes the path, so the next shape starts on an empty path.
  cairo_stroke(cr);
}

void FillShaded(cairo_t* cr, Rgb fill, double lineWidth) {
  ShadePreserve(cr, fill);
  Stroke(cr, OutlineOf(fill), lineWidth);
}

void FillBall(cairo_t* cr, Rgb fill, double lineWidth) {
  double x0, y0, x1, y1;
  PathExtents(cr, x0, y0, x1, y1);
  const double w = x1 - x0, h = y1 - y0;
  // The highlight's focus sits at 34%/30% of the extents, and the outer circle is centred at
  // 45%/45% with radius 0.72 of the larger side. For a 20x20 path that puts the focus at (6.8, 6)
  // and gives a radius of 14.4 around (9, 9).
  cairo_pattern_t* g = cairo_pattern_create_radial(x0 + 0.34 * w, y0 + 0.3 * h, 0, x0 + 0.45 * w,
                                                   y0 + 0.45 * h, 0.72 * std::max(w, h));
  const Rgb light = Lighter(fill, 0.38), dark = Darker(fill, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, fill.r, fill.g, fill.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Stroke(cr, OutlineOf(fill), lineWidth);
}

std::vector<Clump> ClumpsInEllipse(double cx, double cy, double rx, double ry, int count, double rMin,
                                   double rMax, Rng& rng) {
  std::vector<Clump> clumps;
  // A ring first so the edge is a row of round bumps, then the inside.
  const int ring = std::max(5, count / 2);
  for (int i = 0; i < ring; ++i) {
    const double a = 2 * M_PI * i / ring + rng.Uniform(-0.15, 0.15);
    const double r = rng.Uniform(rMin, rMax);
    clumps.push_back({cx + std::cos(a) * (rx - r * 0.8), cy + std::sin(a) * (ry - r * 0.8), r});
  }
  // Rejection sampling inside the unit disc. Interior offsets are scaled by rx - r and ry - r, so
  // an inner clump keeps within the ellipse along its axes.
  while (static_cast<int>(clumps.size()) < count + ring) {
    const double u = rng.Uniform(-1, 1), v = rng.Uniform(-1, 1);
    if (u * u + v * v > 1) continue;
    const double r = rng.Uniform(rMin, rMax);
    clumps.push_back({cx + u * (rx - r), cy + v * (ry - r), r});
  }
  // Sorted by y so that clumps lower on screen are drawn later and overlap the ones behind them.
  // The stable sort keeps generation order for equal y.
  std::stable_sort(clumps.begin(), clumps.end(), [](const Clump& a, const Clump& b) { return a.y < b.y; });
  return clumps;
}

void DrawFoliage(cairo_t* cr, const std::vector<Clump>& clumps, LeafColours colours, double lineWidth,
                 Rng& rng, double leafSize) {
  double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
  for (const Clump& c : clumps) {
    minX = std::min(minX, c.x - c.r);
    minY = std::min(minY, c.y - c.r);
    maxX = std::max(maxX, c.x + c.r);
    maxY = std::max(maxY, c.y + c.r);
  }
  // Averages the normalised x and y. A clump at the upper-left corner of the bounds scores 0, one
  // at the lower right scores 1, and the centre scores 0.5.
  auto lightness = [&](double x, double y) {  // 0 at the upper left of the mass, 1 at the lower right
    return std::clamp(((x - minX) / (maxX - minX) + (y - minY) / (maxY - minY)) / 2, 0.0, 1.0);
  };
  SetSource(cr, OutlineOf(colours.dark));
  // All the clumps go into one path and are filled once, each grown by half a line width. Each
  // clump is later filled shrunk by half a line width, so only a ring one line wide stays visible
  // around the union.
  for (const Clump& c : clumps) EllipsePath(cr, c.x, c.y, c.r + lineWidth / 2, c.r + lineWidth / 2);
  cairo_fill(cr);
  for (const Clump& c : clumps) {
    const double t = lightness(c.x, c.y);
    // The mix weights grow with t, up to 0.7 for the highlight and 0.55 for the body, so clumps
    // towards the lower right are darker.
    const Rgb top = Mix(colours.light, colours.mid, t * 0.7);
    const Rgb body = Mix(colours.mid, colours.dark, t * 0.55);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(c.x - 0.35 * c.r, c.y - 0.4 * c.r, 0, c.x, c.y, c.r * 1.05);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, body.r, body.g, body.b);
    cairo_pattern_add_color_stop_rgb(g, 1, colours.dark.r, colours.dark.g, colours.dark.b);
    cairo_set_source(cr, g);
    EllipsePath(cr, c.x, c.y, c.r - lineWidth / 2, c.r - lineWidth / 2);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Leaf texture, kept inside the mass.
  cairo_save(cr);
  // The clip is the union of the clumps shrunk by a full line width, so leaves never paint over
  // the outline ring. The outer save/restore removes the clip afterwards.
  for (const Clump& c : clumps) EllipsePath(cr, c.x, c.y, c.r - lineWidth, c.r - lineWidth);
  cairo_clip(cr);
  // Scales with the bounding box area. A 100x80 box with leafSize 7 gives 8000 / 49 * 0.9, which
  // truncates to 146 leaves.
  const int leaves = static_cast<int>((maxX - minX) * (maxY - minY) / (leafSize * leafSize) * 0.9);
  for (int i = 0; i < leaves; ++i) {
    const double x = rng.Uniform(minX, maxX), y = rng.Uniform(minY, maxY);
    const double t = lightness(x, y);
    // Bright leaves get likelier towards the upper left: at t = 0 a draw above 0.1 makes the leaf
    // bright, and from t = 0.9 on no leaf can be bright.
    const bool bright = rng.Uniform(0, 1) > t + 0.1;
    SetSource(cr, bright ? Lighter(colours.light, 0.2) : Darker(colours.dark, 0.1), bright ? 0.55 : 0.45);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.Uniform(0, M_PI));
    const double s = leafSize * rng.Uniform(0.7, 1.2);
    cairo_move_to(cr, -s / 2, 0);
    cairo_curve_to(cr, -s / 4, -s / 3.2, s / 4, -s / 3.2, s / 2, 0);
    cairo_curve_to(cr, s / 4, s / 3.2, -s / 4, s / 3.2, -s / 2, 0);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// A five-petal blossom seen from the front.
void Blossom(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre, double angle) {
  // All five petal circles go into one path, so they share a single fill. The stroke then outlines
  // every circle in full, overlaps included.
  for (int i = 0; i < 5; ++i) {
    const double a = angle + 2 * M_PI * i / 5;
    EllipsePath(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
  }
  SetSource(cr, petals);
  cairo_fill_preserve(cr);
  Stroke(cr, OutlineOf(petals), 0.9, 0.7);
  EllipsePath(cr, x, y, r * 0.28, r * 0.28);
  SetSource(cr, centre);
  cairo_fill(cr);
}

void ThresholdAlpha(Canvas& canvas, Rgb colour) {
  cairo_surface_flush(canvas.surface());
  // The stride is in bytes; dividing by 4 turns it into a count of 32-bit pixels per row.
  const int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
  const std::uint32_t solid = 0xff000000u | static_cast<std::uint32_t>(std::lround(colour.r * 255)) << 16 |
                              static_cast<std::uint32_t>(std::lround(colour.g * 255)) << 8 |
                              static_cast<std::uint32_t>(std::lround(colour.b * 255));
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      std::uint32_t& p = data[y * stride + x];
      // An alpha of 127 clears the pixel and 128 makes it the solid colour. Because the result is
      // fully opaque, premultiplied and straight values are the same.
      p = (p >> 24) >= 128 ? solid : 0;
    }
  cairo_surface_mark_dirty(canvas.surface());
}

void Brighten(Canvas& canvas, double factor) {
  cairo_surface_flush(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      std::uint32_t& p = data[y * stride + x];
      const std::uint32_t a = p >> 24;
      std::uint32_t v = a << 24;
      for (int c = 0; c < 3; ++c) {
        const double channel = ((p >> (8 * c)) & 0xff) * factor;
        // Channels are premultiplied, so each one is capped at the pixel's alpha. With a = 200, a
        // channel of 180 times 1.18 gives 212, which is stored as 200.
        v |= static_cast<std::uint32_t>(std::min<double>(a, std::lround(channel))) << (8 * c);
      }
      p = v;
    }
  cairo_surface_mark_dirty(canvas.surface());
}

void FadeEdges(Canvas& canvas, int width) {
  cairo_surface_flush(canvas.surface());
  const int w = canvas.width(), h = canvas.height();
  const int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Distance to the nearest of the four edges. Pixels at width or more are left unchanged.
      const int distance = std::min({x, y, w - 1 - x, h - 1 - y});
      if (distance >= width) continue;
      const double k = static_cast<double>(distance) / width;
      std::uint32_t& p = data[y * stride + x];
      std::uint32_t v = 0;
      // All four channels are scaled together, which keeps premultiplied data consistent. With
      // width 3, the edge pixel is cleared, the next keeps 1/3, the next 2/3, and the rest stay as
      // they were.
      for (int c = 0; c < 4; ++c) v |= static_cast<std::uint32_t>(((p >> (8 * c)) & 0xff) * k) << (8 * c);
      p = v;
    }
  cairo_surface_mark_dirty(canvas.surface());
}

bool OpaqueBounds(const Canvas& canvas, int minAlpha, int& x0, int& y0, int& x1, int& y1) {
  cairo_surface_flush(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface()) / 4;
  const auto* data = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(canvas.surface()));
  x0 = canvas.width(), y0 = canvas.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (static_cast<int>(data[y * stride + x] >> 24) > minAlpha) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  // Bounds are inclusive. When nothing qualifies, x1 stays -1 and x0 stays equal to the width.
  return x1 >= 0;
}

void PaintSilhouette(cairo_t* cr, const Canvas& shape, Rgb colour, double alpha, double grow) {
  // The 17 masks build up inside a group, where overlapping copies can only reach full opacity.
  // `alpha` is then applied once to the whole silhouette rather than to each copy.
  cairo_push_group(cr);
  SetSource(cr, colour);
  cairo_mask_surface(cr, shape.surface(), 0, 0);
  if (grow > 0)
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * M_PI * i / 16;
      cairo_mask_surface(cr, shape.surface(), grow * std::cos(a), grow * std::sin(a));
    }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace garden
