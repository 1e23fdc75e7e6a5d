#include "scenes/lawn.h"

#include <array>
#include <cmath>
#include <vector>

#include "scenes/paint.h"
#include "scenes/palette.h"

namespace scenes {

namespace {

constexpr int kTones = 6;
// The far horizon of the ground plane: the row where things shrink to nothing.
constexpr double kGroundHorizon = 60;

// A smooth random field in -1..1: a few crossing waves, enough to clump the grass tones.
class Field {
 public:
  explicit Field(Rng& rng) {
    for (auto& w : waves_) w = {rng.Uniform(0.004, 0.02), rng.Uniform(0.01, 0.04), rng.Uniform(0, 6.3)};
  }
  double At(double x, double y) const {
    double v = 0;
    for (const auto& w : waves_)
      v += std::sin(x * w.fx + y * w.fy + w.phase) * std::sin(x * w.fy * 0.7 - w.phase);
    return v / waves_.size() * 1.6;
  }

 private:
  struct Wave {
    double fx, fy, phase;
  };
  std::array<Wave, 4> waves_;
};

struct Blade {
  double x, y, length, lean, width;
};

void PaintBase(cairo_t* cr, const Season& s, double backY) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, backY, 0, kHeight);
  Rgb far = Mix(s.grass, s.meadowFar, 0.35), near = Darker(s.grass, 0.06);
  AddStop(p, 0, far);
  AddStop(p, 0.35, s.grass);
  AddStop(p, 1, near);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// Large soft patches of lighter and darker grass, flattened by the viewing angle.
void PaintPatches(cairo_t* cr, const Season& s, double backY, double bottomY, Rng& rng) {
  for (int i = 0; i < 46; ++i) {
    double y = rng.Uniform(backY, bottomY + 40), x = rng.Uniform(-60, kWidth + 60);
    double r = Perspective(y, rng.Uniform(110, 220));
    const Rgb kinds[3] = {s.grassLight, s.grassDark, s.grassPatch};
    Rgb c = kinds[i % 3];
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.45);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    AddStop(p, 0, c, 0.22);
    AddStop(p, 1, c, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
  }
}

// Mowing stripes run from the viewer towards the back, converging on the ground horizon.
void PaintStripes(cairo_t* cr, const Season& s) {
  const double vx = kWidth / 2.0, vy = kGroundHorizon;
  const double stripe = 120;  // width at the front edge
  SetSource(cr, s.grassLight, 0.1);
  for (double x = vx - stripe / 2 - 6 * 2 * stripe; x < kWidth + 2 * stripe; x += 2 * stripe) {
    // Widen towards the bottom edge; extend well below it so the wedge covers the frame.
    double t = (kHeight + 200 - vy) / (kHeight - vy);
    cairo_move_to(cr, vx, vy);
    cairo_line_to(cr, vx + (x - vx) * t, kHeight + 200);
    cairo_line_to(cr, vx + (x + stripe - vx) * t, kHeight + 200);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

std::vector<Blade> GrowBlades(double backY, double bottomY, Rng& rng) {
  std::vector<Blade> blades;
  for (double y = backY - 2; y < bottomY + 14;) {
    const double size = Perspective(y, 12);
    // Far off the blades blur into texture: no need to crowd them closer than a pixel or two.
    const int count = static_cast<int>(kWidth / std::max(size * 0.55, 2.2));
    for (int i = 0; i < count; ++i) {
      double length = size * rng.Uniform(0.7, 1.5);
      blades.push_back({rng.Uniform(-4, kWidth + 4), y + rng.Uniform(-size * 0.3, size * 0.3), length,
                        rng.Uniform(-0.4, 0.4) * length, std::max(0.9, length * 0.17)});
    }
    y += std::max(size * 0.5, 1.6);
  }
  return blades;
}

// A slim bent blade as a polygon: cheaper to fill than curves, and at this size it looks the
// same.
void AddBlade(cairo_t* cr, const Blade& b) {
  const double tipX = b.x + b.lean, tipY = b.y - b.length;
  const double midX = b.x + b.lean * 0.35, midY = b.y - b.length * 0.55;
  cairo_move_to(cr, b.x - b.width / 2, b.y);
  cairo_line_to(cr, midX - b.width * 0.4, midY);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, midX + b.width * 0.3, midY);
  cairo_line_to(cr, b.x + b.width / 2, b.y);
  cairo_close_path(cr);
}

// Blades are batched by tone, darkest first, so the light tips sit on top of the shade.
void PaintBlades(cairo_t* cr, const Season& s, double backY, double bottomY, Rng& rng) {
  Field field(rng);
  std::vector<Blade> blades = GrowBlades(backY, bottomY, rng);
  std::array<std::vector<const Blade*>, kTones> tones;
  std::vector<const Blade*> dry;
  for (const Blade& b : blades) {
    double pick = rng.Uniform(0, 1);
    double tone = rng.Uniform(0, kTones) + field.At(b.x, b.y) * 1.6;
    if (pick < s.dryShare)
      dry.push_back(&b);
    else
      tones[std::clamp(static_cast<int>(tone), 0, kTones - 1)].push_back(&b);
  }
  for (int t = 0; t < kTones; ++t) {
    Rgb c = Mix(s.grassDark, s.grassLight, t / double(kTones - 1));
    for (const Blade* b : tones[t]) AddBlade(cr, *b);
    SetSource(cr, c, 0.85);
    cairo_fill(cr);
  }
  for (const Blade* b : dry) AddBlade(cr, *b);
  SetSource(cr, s.grassDry, 0.8);
  cairo_fill(cr);
}

// Tiny flowers in the grass: daisies in spring, clover in summer, buttercups late in summer.
void PaintLawnFlowers(cairo_t* cr, const Season& s, double backY, double bottomY, Rng& rng) {
  const int count = static_cast<int>(700 * s.blossomShare * (bottomY - backY) / (kHeight - backY));
  for (int i = 0; i < count; ++i) {
    double y = rng.Uniform(backY + 6, bottomY), x = rng.Uniform(0, kWidth);
    double r = Perspective(y, 4.2) * rng.Uniform(0.8, 1.2);
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * M_PI / 5 + i;
      EllipsePath(cr, x + std::cos(a) * r * 0.7, y + std::sin(a) * r * 0.45, r * 0.55, r * 0.4);
    }
    SetSource(cr, s.blossom, 0.95);
    cairo_fill(cr);
    EllipsePath(cr, x, y, r * 0.35, r * 0.28);
    SetSource(cr, kYellow);
    cairo_fill(cr);
  }
}

}  // namespace

double Perspective(double y, double size) {
  return size * std::max(0.05, (y - kGroundHorizon) / (kHeight - kGroundHorizon));
}

void PaintLawn(cairo_t* cr, const Season& season, double backY, std::uint64_t seed, double bottomY) {
  Rng rng(seed);
  PaintBase(cr, season, backY);
  PaintPatches(cr, season, backY, bottomY, rng);
  PaintStripes(cr, season);
  PaintBlades(cr, season, backY, bottomY, rng);
  PaintLawnFlowers(cr, season, backY, bottomY, rng);
}

void PaintVignette(cairo_t* cr, int width, int height) {
  cairo_pattern_t* p = cairo_pattern_create_radial(width / 2.0, height * 0.58, height * 0.35, width / 2.0,
                                                   height * 0.58, width * 0.78);
  AddStop(p, 0, kShadow, 0);
  AddStop(p, 1, kShadow, 0.32);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

}  // namespace scenes
