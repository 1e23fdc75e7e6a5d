#include "scenes/sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/paint.h"

namespace scenes {

namespace {

// Puffs of one cumulus in a box 1 high and `aspect` wide: a row of small puffs along the
// flat base and above it a dome of bigger ones, highest in the middle.
std::vector<Blob> Puffs(Rng& rng, double aspect) {
  const double base = 0.86;
  std::vector<Blob> puffs;
  const int baseCount = static_cast<int>(aspect * 2) + 1;
  for (int i = 0; i < baseCount; ++i) {
    double r = 0.2 * rng.Uniform(0.9, 1.1);
    puffs.push_back({r + (aspect - 2 * r) * i / (baseCount - 1), base - r, r});
  }
  const int domeCount = static_cast<int>(aspect * 2) + 1;
  for (int i = 0; i < domeCount; ++i) {
    double t = (i + rng.Uniform(0.35, 0.65)) / domeCount, u = 2 * t - 1;
    double dome = 1 - u * u;
    double r = 0.17 + 0.26 * dome * rng.Uniform(0.9, 1.1);
    double top = std::max(0.02, base - 0.32 - 0.54 * dome * rng.Uniform(0.9, 1.05));
    puffs.push_back({std::clamp(t * aspect, r, aspect - r), top + r, r});
  }
  return puffs;
}

// A vertical sky gradient over the box, kSkyTop at y0 fading to kSkyHorizon at y1.
void PaintSky(cairo_t* cr, double x, double y0, double width, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, kSkyTop);
  AddStop(p, 0.6, Mix(kSkyTop, kSkyHorizon, 0.55));
  AddStop(p, 1, kSkyHorizon);
  cairo_rectangle(cr, x, y0, width, y1 - y0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

void PaintCloud(cairo_t* cr, double x, double y, double w, double h, std::uint64_t seed) {
  Rng rng(seed);
  const double aspect = w / h;
  std::vector<Blob> puffs = Puffs(rng, aspect);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, h, h);
  // Flat bottom: nothing below the base line of the puffs.
  cairo_rectangle(cr, 0, 0, aspect, 0.88);
  cairo_clip(cr);
  const Rgb under = Hex(0xa9bbd0);
  PaintBlobs(cr, puffs, {Hex(0xc9d6e6), kWhite, kWhite, 0.08, 0, kWhite}, true);
  // The underside: blue-grey rising from the flat base.
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0.5, 0, 0.88);
  AddStop(shade, 0, under, 0);
  AddStop(shade, 1, under, 0.8);
  cairo_set_source(cr, shade);
  cairo_paint(cr);
  cairo_pattern_destroy(shade);
  cairo_restore(cr);
  cairo_restore(cr);
}

void PaintSceneSky(cairo_t* cr, double horizonY, std::initializer_list<CloudSpot> clouds,
                   std::uint64_t seed) {
  PaintSky(cr, 0, 0, cairo_image_surface_get_width(cairo_get_target(cr)), horizonY);
  Canvas layer(cairo_image_surface_get_width(cairo_get_target(cr)), static_cast<int>(horizonY));
  for (const CloudSpot& c : clouds) PaintCloud(layer.cr(), c.x, c.y, c.w, c.h, seed++);
  BoxBlur(layer.surface(), std::max(1, 2 / 2));
  cairo_set_source_surface(cr, layer.surface(), 0, 0);
  cairo_paint_with_alpha(cr, 0.9);
}

}  // namespace scenes
