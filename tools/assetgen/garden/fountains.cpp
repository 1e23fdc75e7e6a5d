// Fountains: stone basins seen from a slight height, holding water with glints and jets.
#include <cmath>

#include "garden/art.h"
#include "garden/paint.h"

namespace garden {

namespace {

constexpr double kLine = 2.0;

// A round stone drum: its wall from the top down to the ground, then its top face. (cx, rimY) is
// the centre of the top's ellipse.
void Drum(cairo_t* cr, double cx, double rimY, double rx, double ry, double wall, Rgb stone) {
  cairo_move_to(cr, cx - rx, rimY);
  cairo_line_to(cr, cx - rx * 0.96, rimY + wall);
  cairo_save(cr);
  cairo_translate(cr, cx, rimY + wall);
  cairo_scale(cr, rx * 0.96, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, rimY);
  cairo_close_path(cr);
  FillShaded(cr, stone, kLine);
  // Block joints on the wall.
  for (int i = 1; i < 6; ++i) {
    const double a = M_PI * i / 6;
    const double x = cx - std::cos(a) * rx * 0.97;
    cairo_move_to(cr, x, rimY + std::sin(a) * ry + 2);
    cairo_line_to(cr, x, rimY + wall + std::sin(a) * ry - 2);
    Stroke(cr, Darker(stone, 0.22), 1.2, 0.7);
  }
  EllipsePath(cr, cx, rimY, rx, ry);
  FillShaded(cr, Lighter(stone, 0.15), kLine);
}

// A drum holding water inside a rim `rimWidth` wide.
void Basin(cairo_t* cr, double cx, double rimY, double rx, double ry, double wall, double rimWidth,
           Rgb stone) {
  Drum(cr, cx, rimY, rx, ry, wall, stone);
  EllipsePath(cr, cx, rimY + 1, rx - rimWidth, ry - rimWidth * 0.6);
  SetSource(cr, Darker(stone, 0.25));
  cairo_fill(cr);
  EllipsePath(cr, cx, rimY + 2, rx - rimWidth - 1, ry - rimWidth * 0.6 - 1);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, rimY - ry, cx + rx, rimY + ry);
  const Rgb light = Lighter(colour::kWater, 0.35), dark = Darker(colour::kWater, 0.12);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// White glints and ripples on a water surface (an ellipse).
void Glints(cairo_t* cr, double cx, double cy, double rx, double ry, int count, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    const double u = rng.Uniform(-0.7, 0.5), v = rng.Uniform(-0.6, 0.5);
    const double x = cx + u * rx, y = cy + v * ry, len = rng.Uniform(0.08, 0.18) * rx;
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.3, y - 1.5, x + len * 0.7, y - 1.5, x + len, y);
    Stroke(cr, {1, 1, 1}, 1.6, 0.8);
  }
}

// Rings where falling water meets the surface.
void Ripple(cairo_t* cr, double x, double y, double r) {
  EllipsePath(cr, x, y, r, r * 0.35);
  Stroke(cr, {1, 1, 1}, 1.3, 0.75);
  EllipsePath(cr, x, y, r * 0.55, r * 0.2);
  Stroke(cr, {1, 1, 1}, 1.1, 0.6);
}

// A stream of water along a curve: a pale translucent band with a bright core.
void Stream(cairo_t* cr, const std::vector<Pt>& curve, double width) {
  SmoothOpenPath(cr, curve);
  Stroke(cr, Lighter(colour::kWater, 0.2), width + 1.5, 0.55);
  SmoothOpenPath(cr, curve);
  Stroke(cr, Lighter(colour::kWater, 0.75), width * 0.45, 0.85);
}

void Droplets(cairo_t* cr, double cx, double cy, double rx, double ry, int count, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    const double x = cx + rng.Uniform(-rx, rx), y = cy + rng.Uniform(-ry, ry), r = rng.Uniform(1.1, 2);
    EllipsePath(cr, x, y, r, r * 1.2);
    SetSource(cr, Lighter(colour::kWater, 0.6), 0.9);
    cairo_fill(cr);
  }
}

}  // namespace

Art TieredFountain() {
  Art art{204, 168, nullptr};
  art.foot = {102, 146, 92, 20};
  art.draw = [](cairo_t* cr) {
    Rng rng(501);
    const Rgb stone = colour::kStone;
    Basin(cr, 102, 118, 98, 24, 26, 8, stone);
    Glints(cr, 102, 120, 82, 14, 7, rng);
    // Pedestal rising from the water to the upper bowl.
    cairo_move_to(cr, 90, 124);
    cairo_curve_to(cr, 94, 106, 86, 92, 95, 76);
    cairo_line_to(cr, 109, 76);
    cairo_curve_to(cr, 118, 92, 110, 106, 114, 124);
    cairo_curve_to(cr, 106, 127, 98, 127, 90, 124);
    FillShaded(cr, stone, kLine);
    // Water falling from the upper bowl's lip into the basin.
    for (int side = -1; side <= 1; side += 2)
      for (int k = 0; k < 3; ++k) {
        const double x0 = 102 + side * (34 + k * 5), y0 = 68 + k * 2.5;
        const double x1 = 102 + side * (48 + k * 11), y1 = 118 + k * 3;
        Stream(cr, {{x0, y0}, {x0 + side * 8, y0 + 10}, {x1, y1}}, 3.2);
        Ripple(cr, x1, y1 + 1, 6);
      }
    Basin(cr, 102, 64, 46, 12, 12, 5, stone);
    Glints(cr, 102, 65, 36, 6, 3, rng);
    // The top: a small bowl on a stem, with a jet.
    cairo_move_to(cr, 98, 66);
    cairo_curve_to(cr, 99, 56, 96, 50, 99, 42);
    cairo_line_to(cr, 105, 42);
    cairo_curve_to(cr, 108, 50, 105, 56, 106, 66);
    cairo_close_path(cr);
    FillShaded(cr, stone, kLine);
    Basin(cr, 102, 38, 18, 5, 6, 3, stone);
    Stream(cr, {{102, 36}, {101, 14}, {102, 6}}, 3.5);
    for (double side = -1; side <= 1; side += 2)
      Stream(cr, {{102, 8}, {102 + side * 10, 12}, {102 + side * 16, 36}}, 2.5);
    Droplets(cr, 102, 12, 16, 8, 9, rng);
  };
  return art;
}

Art ShellFountain() {
  Art art{152, 150, nullptr};
  art.foot = {76, 136, 48, 13};
  art.draw = [](cairo_t* cr) {
    Rng rng(502);
    const Rgb stone = Hex(0xc9c1b1);
    // Plinth.
    Drum(cr, 76, 130, 44, 12, 8, stone);
    // Baluster column.
    cairo_move_to(cr, 62, 132);
    cairo_curve_to(cr, 58, 116, 74, 110, 64, 96);
    cairo_curve_to(cr, 58, 86, 68, 74, 66, 62);
    cairo_line_to(cr, 86, 62);
    cairo_curve_to(cr, 84, 74, 94, 86, 88, 96);
    cairo_curve_to(cr, 78, 110, 94, 116, 90, 132);
    cairo_curve_to(cr, 80, 135, 72, 135, 62, 132);
    FillShaded(cr, stone, kLine);
    // The shell: a fluted bowl under a scalloped rim.
    cairo_move_to(cr, 8, 50);
    cairo_curve_to(cr, 20, 76, 50, 82, 76, 82);
    cairo_curve_to(cr, 102, 82, 132, 76, 144, 50);
    cairo_close_path(cr);
    FillShaded(cr, stone, kLine);
    for (int i = 1; i < 9; ++i) {
      const double x = 8 + 136.0 * i / 9;
      cairo_move_to(cr, x, 54);
      cairo_curve_to(cr, x, 64, (x + 76) / 2, 74, 76 + (x - 76) * 0.3, 80);
      Stroke(cr, Darker(stone, 0.2), 1.3, 0.7);
    }
    std::vector<Pt> rim;
    for (int i = 0; i < 18; ++i) {
      const double a = 2 * M_PI * i / 18;
      const double r = (i % 2 == 0) ? 1.0 : 0.93;
      rim.push_back({76 + std::cos(a) * 70 * r, 48 + std::sin(a) * 17 * r});
    }
    SmoothClosedPath(cr, rim);
    FillShaded(cr, Lighter(stone, 0.15), kLine);
    EllipsePath(cr, 76, 49, 60, 12);
    SetSource(cr, Lighter(colour::kWater, 0.15));
    cairo_fill(cr);
    Glints(cr, 76, 50, 52, 9, 6, rng);
    // A bubbling spout in the middle and water spilling over the front lip.
    Stream(cr, {{76, 48}, {75, 34}, {76, 26}}, 4);
    for (double side = -1; side <= 1; side += 2)
      Stream(cr, {{76, 27}, {76 + side * 9, 30}, {76 + side * 14, 46}}, 2.4);
    Droplets(cr, 76, 32, 14, 7, 7, rng);
    Ripple(cr, 76, 50, 10);
    Stream(cr, {{44, 60}, {43, 70}, {44, 78}}, 2.4);
    Stream(cr, {{110, 60}, {111, 70}, {110, 78}}, 2.4);
    // A little blue bird perched on the rim.
    EllipsePath(cr, 126, 32, 9, 7);
    FillBall(cr, Hex(0x4f8fd8), 1.5);
    EllipsePath(cr, 132, 25, 5.5, 5.5);
    FillBall(cr, Hex(0x4f8fd8), 1.5);
    cairo_move_to(cr, 137, 24);
    cairo_line_to(cr, 142, 26);
    cairo_line_to(cr, 137, 27.5);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0xf2a33a), 1);
    EllipsePath(cr, 125, 35, 6, 3.5);
    SetSource(cr, Hex(0xf3e7a0));
    cairo_fill(cr);
    cairo_move_to(cr, 118, 30);
    cairo_line_to(cr, 110, 27);
    cairo_line_to(cr, 112, 33);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x3a6fb5), 1.2);
    EllipsePath(cr, 133.5, 23.5, 1.3, 1.3);
    SetSource(cr, Hex(0x2a1e14));
    cairo_fill(cr);
  };
  return art;
}

Art FishFountain() {
  Art art{172, 150, nullptr};
  art.foot = {86, 128, 80, 21};
  art.draw = [](cairo_t* cr) {
    Rng rng(503);
    const Rgb stone = Hex(0xb8b0a0);
    Basin(cr, 86, 104, 84, 24, 22, 8, stone);
    Glints(cr, 86, 106, 68, 14, 6, rng);
    // The fish stands on its tail in the middle, mouth up.
    const Rgb scales = Hex(0xf08a3c);
    cairo_move_to(cr, 72, 112);
    cairo_curve_to(cr, 76, 104, 82, 102, 86, 96);
    cairo_curve_to(cr, 90, 102, 96, 104, 100, 112);
    cairo_curve_to(cr, 92, 110, 86, 108, 80, 110);
    cairo_close_path(cr);
    FillShaded(cr, scales, kLine);
    cairo_move_to(cr, 86, 98);
    cairo_curve_to(cr, 70, 88, 68, 62, 78, 46);
    cairo_curve_to(cr, 82, 40, 90, 40, 94, 46);
    cairo_curve_to(cr, 104, 62, 102, 88, 86, 98);
    cairo_close_path(cr);
    FillBall(cr, scales, kLine);
    for (int row = 0; row < 3; ++row)
      for (int i = 0; i < 3; ++i) {
        const double x = 80 + i * 6 + (row % 2) * 3, y = 66 + row * 8;
        cairo_arc(cr, x, y, 3, 0.1 * M_PI, 0.9 * M_PI);
        Stroke(cr, Darker(scales, 0.3), 1.1, 0.7);
      }
    for (int side = -1; side <= 1; side += 2) {  // fins
      cairo_move_to(cr, 86 + side * 12, 70);
      cairo_curve_to(cr, 86 + side * 24, 68, 86 + side * 26, 78, 86 + side * 14, 80);
      cairo_close_path(cr);
      FillShaded(cr, Hex(0xf6b24c), 1.5);
    }
    EllipsePath(cr, 86, 44, 5, 3.5);  // open mouth
    FillShaded(cr, Hex(0xa8452a), 1.5);
    for (int side = -1; side <= 1; side += 2) {
      EllipsePath(cr, 86 + side * 6, 54, 3, 3);
      SetSource(cr, {1, 1, 1});
      cairo_fill(cr);
      EllipsePath(cr, 86 + side * 6.5, 54.5, 1.5, 1.5);
      SetSource(cr, Hex(0x2a1e14));
      cairo_fill(cr);
    }
    // The jet: up from the mouth, arching over to the right into the basin.
    Stream(cr, {{86, 42}, {92, 14}, {112, 8}, {132, 30}, {142, 100}}, 4.5);
    Stream(cr, {{86, 42}, {82, 20}, {70, 14}, {56, 34}, {46, 100}}, 3);
    Ripple(cr, 142, 104, 9);
    Ripple(cr, 46, 104, 7);
    Droplets(cr, 132, 60, 10, 30, 8, rng);
    Droplets(cr, 54, 60, 8, 30, 6, rng);
    // Water lilies on the pond.
    for (const Pt& p : {Pt{36, 112}, Pt{124, 116}}) {
      cairo_save(cr);
      cairo_translate(cr, p.x, p.y);
      cairo_scale(cr, 1, 0.45);
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 9, 0.3, 2 * M_PI - 0.2);
      cairo_close_path(cr);
      cairo_restore(cr);
      FillShaded(cr, colour::kLeafLight, 1.3);
    }
    Blossom(cr, 38, 110, 4, Hex(0xffd6e6), Hex(0xf2c230));
  };
  return art;
}

}  // namespace garden
