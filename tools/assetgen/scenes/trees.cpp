/*
 * Draws trees, hedges and distant tree lines as overlapping round clumps passed to PaintBlobs,
 * with each layout drawn from an Rng seeded by the caller, so the same seed gives the same shape.
 * PaintTree puts the trunk down first and lays the crown over its top, then tints some clumps and
 * dots blossoms by season. Outline width and highlight size grow with the object's size.
 */
#include "scenes/trees.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/paint.h"
#include "scenes/palette.h"

namespace scenes {

namespace {

// Outlines grow with size but stay between 1 and 2.6: a crown 190 wide gets 190/110 ≈ 1.73.
double OutlineWidth(double size) { return std::clamp(size / 110, 1.0, 2.6); }

BlobStyle Foliage(const Season& s, double size) {
  return {s.leafDark,         s.leaf,
          s.leafLight,        std::max(2.0, size * 0.05),
          OutlineWidth(size), Darker(s.leafDark, 0.25)};
}

// Clumps filling an ellipse, the bigger ones towards the middle.
std::vector<Blob> Crown(double cx, double cy, double rx, double ry, int count, Rng& rng) {
  std::vector<Blob> blobs;
  for (int i = 0; i < count; ++i) {
    // The square root spreads clumps evenly over the ellipse's area instead of bunching them at
    // the centre. Clumps at the middle get up to 1.15 times the base radius and those at the rim
    // 0.8 times. Pulling the offset in by r keeps each clump inside the ellipse along its axes.
    double a = rng.Uniform(0, 2 * M_PI), d = std::sqrt(rng.Uniform(0, 1));
    double r = std::min(rx, ry) * rng.Uniform(0.36, 0.5) * (1.15 - 0.35 * d);
    blobs.push_back({cx + std::cos(a) * (rx - r) * d, cy + std::sin(a) * (ry - r) * d, r});
  }
  return blobs;
}

void PaintTrunk(cairo_t* cr, const Tree& t, double topY) {
  const double w = t.trunk, x = t.x, y = t.baseY;
  cairo_move_to(cr, x - w * 0.85, y);
  cairo_curve_to(cr, x - w * 0.45, y - w * 0.2, x - w * 0.35, y - w * 0.6, x - w * 0.32, topY);
  cairo_line_to(cr, x + w * 0.3, topY);
  cairo_curve_to(cr, x + w * 0.33, y - w * 0.6, x + w * 0.45, y - w * 0.2, x + w * 0.85, y);
  cairo_close_path(cr);
  cairo_pattern_t* bark = cairo_pattern_create_linear(x - w, 0, x + w, 0);
  AddStop(bark, 0, Lighter(kWood, 0.2));
  AddStop(bark, 0.45, kWood);
  AddStop(bark, 1, Darker(kWood, 0.35));
  FillOutlined(cr, bark, kWoodDark, OutlineWidth(t.width));
  cairo_pattern_destroy(bark);
  // A few bark grooves.
  cairo_set_line_width(cr, std::max(1.0, w / 14));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double f : {-0.12, 0.1}) {
    cairo_move_to(cr, x + f * w, y - w * 0.3);
    cairo_curve_to(cr, x + f * w * 1.4, (y + topY) / 2, x + f * w * 0.6, topY + w, x + f * w, topY);
  }
  SetSource(cr, kWoodDark, 0.45);
  cairo_stroke(cr);
}

void PaintBlossoms(cairo_t* cr, const std::vector<Blob>& crown, const Season& s, Rng& rng) {
  for (const Blob& b : crown) {
    // About one dot per 7 pixels of clump radius, so clumps smaller than 7 get none. All dots
    // share one path and are filled once.
    const int n = static_cast<int>(b.r / 7);
    for (int i = 0; i < n; ++i) {
      double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(0, b.r * 0.85);
      double r = std::max(1.2, b.r * 0.07);
      EllipsePath(cr, b.x + std::cos(a) * d, b.y + std::sin(a) * d, r, r);
    }
  }
  SetSource(cr, s.blossom, 0.95);
  cairo_fill(cr);
}

}  // namespace

void PaintTree(cairo_t* cr, const Tree& t, const Season& s) {
  Rng rng(t.seed);
  // The crown's top lies at baseY - height and its centre ry below that. The trunk ends 0.3 ry
  // below the centre, where the crown painted afterwards hides it.
  const double rx = t.width / 2, ry = t.height * 0.36, cy = t.baseY - t.height + ry;
  PaintTrunk(cr, t, cy + ry * 0.3);
  // The crown's draws come first from the seeded Rng, so a tree's clump layout is the same in
  // every season. A width of 190 gives 10 + 13 = 23 clumps.
  std::vector<Blob> crown = Crown(t.x, cy, rx, ry, 10 + static_cast<int>(t.width / 14), rng);
  PaintBlobs(cr, crown, Foliage(s, t.width), true);
  // Turning leaves: some clumps take the season's tint.
  for (const Blob& b : crown) {
    // One draw is made per clump whether or not it is tinted, so the blossom dots that follow also
    // land the same way in each season.
    if (rng.Uniform(0, 1) >= s.tintShare) continue;
    cairo_pattern_t* g = cairo_pattern_create_radial(b.x - b.r * 0.2, b.y - b.r * 0.2, 0, b.x, b.y, b.r);
    AddStop(g, 0, s.leafTint, 0.7);
    AddStop(g, 1, s.leafTint, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Of the three seasons, only spring's blossomShare of 0.35 passes this test.
  if (t.blossoms && s.blossomShare > 0.2) PaintBlossoms(cr, crown, s, rng);
  cairo_restore(cr);
}

void AddTreeShadow(cairo_t* cr, const Tree& t) {
  // A flat ellipse offset to the right of the foot, 0.8 width across and 0.16 width tall.
  EllipsePath(cr, t.x + t.width * 0.2, t.baseY + t.width * 0.02, t.width * 0.4, t.width * 0.08);
  cairo_fill(cr);
}

void PaintHedge(cairo_t* cr, double x0, double x1, double baseY, double height, const Season& s,
                std::uint64_t seed) {
  Rng rng(seed);
  std::vector<Blob> blobs;
  const double r = height * 0.32;
  for (double x = x0 + r; x < x1 - r * 0.5; x += r * rng.Uniform(0.7, 1.0)) {
    blobs.push_back({x, baseY - r * rng.Uniform(0.6, 0.9), r * rng.Uniform(0.9, 1.1)});
    blobs.push_back({x + r * 0.4, baseY - height + r * rng.Uniform(0.9, 1.15), r * rng.Uniform(0.85, 1.05)});
  }
  // The loop stops short of x1, so this last clump closes the hedge's right end.
  blobs.push_back({x1 - r, baseY - r * 0.8, r});
  // Styled as an object three times the height: a hedge 54 high gets outlines 162/110 ≈ 1.47 wide.
  PaintBlobs(cr, blobs, Foliage(s, height * 3));
}

void PaintTreeline(cairo_t* cr, double x0, double x1, double baseY, double height, Rgb colour,
                   std::uint64_t seed) {
  Rng rng(seed);
  std::vector<Blob> blobs;
  for (double x = x0; x < x1;) {
    double r = height * rng.Uniform(0.3, 0.5);
    blobs.push_back({x, baseY - height + r * rng.Uniform(1.0, 1.6), r});
    blobs.push_back({x + r * 0.5, baseY - r * 0.6, r * 1.1});
    x += r * rng.Uniform(0.9, 1.4);
  }
  // Using one colour for the fill and the outline, with a zero in the slot Foliage fills with the
  // outline width, keeps these crowns flat.
  PaintBlobs(cr, blobs, {Darker(colour, 0.1), colour, Lighter(colour, 0.12), height * 0.06, 0, colour});
}

}  // namespace scenes
