#include "scenes/start_screen.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "scenes/buildings.h"
#include "scenes/lawn.h"
#include "scenes/paint.h"
#include "scenes/season.h"
#include "scenes/sky.h"
#include "scenes/trees.h"

namespace scenes {

namespace {

// The sky picture is drawn enlarged 2 across and 1.5 down to fill the canvas.
constexpr int kSkySize = 512;
constexpr double kSunX = 872, kSunY = 96;

// Painted in canvas coordinates and squeezed into the sky picture, so the sun stays round
// once the picture is enlarged.
void PaintStartSky(Canvas& sky) {
  cairo_t* cr = sky.cr();
  cairo_scale(cr, double(kSkySize) / kWidth, double(kSkySize) / kHeight);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 420);
  AddStop(p, 0, Darker(kSkyTop, 0.06));
  AddStop(p, 0.5, kSkyTop);
  AddStop(p, 1, kSkyHorizon);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_pattern_t* glow = cairo_pattern_create_radial(kSunX, kSunY, 0, kSunX, kSunY, 330);
  AddStop(glow, 0, Hex(0xfffbe6), 0.95);
  AddStop(glow, 0.12, Hex(0xfff3c4), 0.8);
  AddStop(glow, 0.4, Hex(0xfdf1c8), 0.3);
  AddStop(glow, 1, Hex(0xfdf1c8), 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  EllipsePath(cr, kSunX, kSunY, 34, 34);
  SetSource(cr, Hex(0xfffdf2));
  cairo_fill(cr);
}

// A cloud picture with a transparent margin, so its soft edge never touches the border.
void SaveCloud(const Output& out, const char* name, int w, int h, std::uint64_t seed) {
  Canvas cloud(w, h);
  const double margin = 5;
  PaintCloud(cloud.cr(), margin, margin, w - 2 * margin, h - 2 * margin, seed);
  BoxBlur(cloud.surface(), std::max(1, 2 / 2));
  cloud.SavePng(out.Path(std::string("gfx/startscreen/") + name));
}

double Wave(double x, double base, double amp, double freq, double phase) {
  return base + amp * std::sin(x * freq + phase) + amp * 0.4 * std::sin(x * freq * 2.3 + phase * 1.7);
}

void AddHill(cairo_t* cr, double base, double amp, double freq, double phase) {
  cairo_move_to(cr, -8, kHeight + 8);
  for (int x = -8; x <= kWidth + 8; x += 8) cairo_line_to(cr, x, Wave(x, base, amp, freq, phase));
  cairo_line_to(cr, kWidth + 8, kHeight + 8);
  cairo_close_path(cr);
}

// A hill filled with the season's lawn, fading into the haze of distance by `haze`. Below
// `hiddenY` the next hill covers it.
void PaintHill(cairo_t* cr, const Season& s, double base, double amp, double freq, double phase, double haze,
               double hiddenY, std::uint64_t seed) {
  Canvas grass(kWidth, kHeight);
  PaintLawn(grass.cr(), s, base - amp * 1.4, seed, hiddenY);
  SetSource(grass.cr(), kSkyHorizon, haze);
  cairo_paint(grass.cr());
  cairo_save(cr);
  AddHill(cr, base, amp, freq, phase);
  cairo_clip(cr);
  cairo_set_source_surface(cr, grass.surface(), 0, 0);
  cairo_paint(cr);
  // The crest catches the light.
  AddHill(cr, base, amp, freq, phase);
  cairo_set_line_width(cr, 6);
  SetSource(cr, Lighter(s.grassLight, 0.3), 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintTulip(cairo_t* cr, double x, double baseY, double h, Rgb petal) {
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x + 2, baseY - h * 0.4, x - 2, baseY - h * 0.7, x, baseY - h);
  SetSource(cr, Hex(0x3f8a2c));
  cairo_stroke(cr);
  cairo_move_to(cr, x, baseY - h * 0.15);
  cairo_curve_to(cr, x - 12, baseY - h * 0.4, x - 10, baseY - h * 0.6, x - 4, baseY - h * 0.7);
  cairo_curve_to(cr, x - 4, baseY - h * 0.45, x - 2, baseY - h * 0.3, x, baseY - h * 0.15);
  FillOutlined(cr, Hex(0x5fae3a), kLeafDark, 1);
  const double r = h * 0.13, top = baseY - h - r * 1.6;
  cairo_move_to(cr, x - r, top);
  cairo_line_to(cr, x - r * 0.5, top + r * 0.6);
  cairo_line_to(cr, x, top - r * 0.1);
  cairo_line_to(cr, x + r * 0.5, top + r * 0.6);
  cairo_line_to(cr, x + r, top);
  cairo_curve_to(cr, x + r * 1.1, top + r * 1.4, x + r * 0.7, top + r * 2.2, x, top + r * 2.2);
  cairo_curve_to(cr, x - r * 0.7, top + r * 2.2, x - r * 1.1, top + r * 1.4, x - r, top);
  cairo_close_path(cr);
  cairo_pattern_t* p = LitGradient(x - r, top, 2 * r, r * 2.2, petal, 0.35, 0.2);
  FillOutlined(cr, p, Darker(petal, 0.45), 1.2);
  cairo_pattern_destroy(p);
}

void PaintDaisy(cairo_t* cr, double x, double y, double r, Rgb petal) {
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    cairo_save(cr);
    cairo_translate(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55);
    cairo_rotate(cr, a);
    EllipsePath(cr, 0, 0, r * 0.5, r * 0.2);
    cairo_restore(cr);
  }
  FillOutlined(cr, petal, Darker(petal, 0.35), 0.9);
  EllipsePath(cr, x, y, r * 0.26, r * 0.26);
  FillOutlined(cr, kYellow, Hex(0xb8860b), 0.8);
}

// A bank of leaves and flowers along the bottom edge, fullest at the sides.
void PaintFlowerBank(cairo_t* cr, const Season& s) {
  Rng rng(91);
  std::vector<Blob> leaves;
  for (double x = -20; x < kWidth + 20; x += rng.Uniform(16, 26)) {
    const double side = std::abs(x - kWidth / 2.0) / (kWidth / 2.0);  // 0 middle, 1 edges
    leaves.push_back({x, kHeight - 18 - side * 40 + rng.Uniform(-6, 6), rng.Uniform(18, 26) + side * 12});
  }
  PaintBlobs(cr, leaves, {s.leafDark, s.leaf, s.leafLight, 4, 2, Darker(s.leafDark, 0.25)});
  const Rgb tulips[] = {kRed, kYellow, kPink, kOrange, kViolet};
  for (double x = 14; x < kWidth; x += rng.Uniform(22, 34)) {
    const double side = std::abs(x - kWidth / 2.0) / (kWidth / 2.0);
    const double baseY = kHeight - 10 - side * 30 + rng.Uniform(-6, 8);
    if (rng.Uniform(0, 1) < 0.55)
      PaintTulip(cr, x, baseY, rng.Uniform(40, 56) + side * 40, tulips[rng.Int(0, 4)]);
    else
      PaintDaisy(cr, x, baseY - rng.Uniform(20, 40) - side * 30, rng.Uniform(9, 13), kWhite);
  }
}

void PaintScenery(Canvas& scenery) {
  cairo_t* cr = scenery.cr();
  const Season& s = SeasonOf(0);
  Season far = s;  // no flowers to be seen on the far hills
  far.blossomShare = 0;
  PaintHill(cr, far, 300, 34, 0.0062, 0.2, 0.45, 480, 1);
  // A far cottage and a few trees on the distant hills.
  PaintCottage(cr, {34, 306, 58, 32, 28, 28, kWall, kRed, false});
  PaintTree(cr, {128, 318, 96, 72, 9, 93, true}, s);
  PaintTree(cr, {986, 298, 120, 90, 10, 95, true}, s);
  PaintTree(cr, {800, 326, 86, 66, 8, 96, false}, s);
  PaintHill(cr, far, 420, 40, 0.0052, 2.3, 0.18, 600, 2);
  PaintTree(cr, {196, 560, 320, 270, 34, 97, true}, s);
  PaintTree(cr, {892, 548, 290, 240, 30, 98, false}, s);
  PaintHill(cr, s, 540, 22, 0.0071, 4.1, 0, kHeight, 3);
  PaintHedge(cr, -20, 290, 640, 64, s, 99);
  PaintHedge(cr, 740, 1044, 636, 60, s, 100);
  PaintFence(cr, -10, kWidth + 10, 664, 46, 101);
  PaintFlowerBank(cr, s);
}

// The sky loads masked: pure black would turn into holes. Keep every pixel well clear of
// black, so no JPEG rounding can reach it either.
void CheckNoBlack(const Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  const auto* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x)
      if ((row[x] & 0xff) + ((row[x] >> 8) & 0xff) + ((row[x] >> 16) & 0xff) < 48)
        throw std::runtime_error("the start screen's sky comes too close to black");
  }
}

}  // namespace

void GenerateStartScreen(const Output& out) {
  Canvas sky(kSkySize, kSkySize);
  PaintStartSky(sky);
  CheckNoBlack(sky);
  sky.SaveJpeg(out.Path("gfx/startscreen/niebo.jpg"), 92);

  Canvas scenery(kWidth, kHeight);
  PaintScenery(scenery);
  scenery.SavePng(out.Path("gfx/startscreen/background.png"));

  SaveCloud(out, "chmurka1.png", 222, 112, 201);
  SaveCloud(out, "chmurka2.png", 172, 86, 202);
  SaveCloud(out, "chmurka3.png", 132, 66, 203);
}

}  // namespace scenes
