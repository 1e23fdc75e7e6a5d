// The town square's edge: a terrace of town houses with shops behind a cobbled square, lamps
// and benches on the paving, a stone kerb round the lawn and a big tree on the right.
#include <array>
#include <cmath>
#include <vector>

#include "scenes/buildings.h"
#include "scenes/lawn.h"
#include "scenes/paint.h"
#include "scenes/scene.h"
#include "scenes/sky.h"
#include "scenes/trees.h"

namespace scenes {

namespace {

constexpr double kHousesBaseY = 200;
constexpr double kKerbHeight = 8;

// The lawn's far edge bows back a little in the middle of the square.
double EdgeY(double x) { return 262 - 12 * std::sin(M_PI * x / kWidth); }

void AddEdgeLine(cairo_t* cr, double offset) {
  for (int x = -8; x <= kWidth + 8; x += 8) cairo_line_to(cr, x, EdgeY(x) + offset);
}

void PaintSkyline(cairo_t* cr) {
  const Rgb far = Mix(kStoneDark, kSkyHorizon, 0.55);
  // A church tower and roofs of the town beyond the square.
  cairo_move_to(cr, 470, 200);
  cairo_line_to(cr, 470, 64);
  cairo_line_to(cr, 494, 10);
  cairo_line_to(cr, 518, 64);
  cairo_line_to(cr, 518, 200);
  cairo_close_path(cr);
  const std::array<std::array<double, 3>, 5> roofs = {
      {{90, 70, 60}, {250, 80, 52}, {640, 66, 70}, {740, 76, 56}, {360, 58, 48}}};
  for (const auto& r : roofs) {
    cairo_move_to(cr, r[0] - r[2], 200);
    cairo_line_to(cr, r[0] - r[2], r[1] + r[2] * 0.5);
    cairo_line_to(cr, r[0], r[1]);
    cairo_line_to(cr, r[0] + r[2], r[1] + r[2] * 0.5);
    cairo_line_to(cr, r[0] + r[2], 200);
    cairo_close_path(cr);
  }
  SetSource(cr, far);
  cairo_fill(cr);
  EllipsePath(cr, 494, 84, 9, 9);
  SetSource(cr, Mix(kGold, kSkyHorizon, 0.4));
  cairo_fill(cr);
}

// Cobbles in rows that shrink towards the houses, joints in the darker stone.
void PaintPaving(cairo_t* cr) {
  const double top = kHousesBaseY - 4, bottom = 290;
  cairo_rectangle(cr, 0, top, kWidth, bottom - top);
  SetSource(cr, Mix(kStoneDark, kStone, 0.35));
  cairo_fill(cr);
  const std::array<Rgb, 4> tints = {kStone, kGravel, Lighter(kStone, 0.18), Hex(0xb0a796)};
  std::array<std::vector<std::array<double, 4>>, 4> stones;
  Rng rng(23);
  for (double y = top; y < bottom;) {
    const double h = Perspective(y, 20);
    for (double x = -rng.Uniform(0, h * 2); x < kWidth;) {
      const double w = h * rng.Uniform(1.6, 2.4);
      stones[rng.Int(0, 3)].push_back({x, y, w, h});
      x += w;
    }
    y += h;
  }
  for (int t = 0; t < 4; ++t) {
    for (const auto& s : stones[t])
      RoundedRectPath(cr, s[0] + 0.7, s[1] + 0.7, s[2] - 1.4, s[3] - 1.4, s[3] * 0.35);
    SetSource(cr, tints[t]);
    cairo_fill(cr);
  }
  // Light catches the upper edge of every stone.
  for (const auto& row : stones)
    for (const auto& s : row) RoundedRectPath(cr, s[0] + 1.5, s[1] + 1, s[2] - 4, s[3] * 0.3, s[3] * 0.15);
  SetSource(cr, kWhite, 0.25);
  cairo_fill(cr);
  // The houses shade the paving at their feet.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, top + 22);
  AddStop(p, 0, kShadow, 0.3);
  AddStop(p, 1, kShadow, 0);
  cairo_rectangle(cr, 0, top, kWidth, 22);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

struct Furniture {
  double x, baseY;
  bool lamp;
};
constexpr std::array<Furniture, 5> kFurniture = {
    {{172, 236, true}, {600, 226, true}, {300, 228, false}, {430, 224, false}, {700, 230, false}}};

const Tree kSquareTree{915, 214, 210, 220, 26, 41, true};

// The big tree, the lamps and the benches with their shadows on the paving.
void PaintSquareFurniture(cairo_t* cr, const Season& s) {
  SoftShadow(
      cr,
      [](cairo_t* c) {
        AddTreeShadow(c, kSquareTree);
        for (const Furniture& f : kFurniture) {
          if (f.lamp)
            EllipsePath(c, f.x + 22, f.baseY + 3, 26, 5);
          else
            EllipsePath(c, f.x + 44, f.baseY + 4, 40, 7);
          cairo_fill(c);
        }
      },
      6, 0.35);
  PaintTree(cr, kSquareTree, s);
  for (const Furniture& f : kFurniture) {
    if (f.lamp)
      PaintLamp(cr, f.x, f.baseY, 92);
    else
      PaintBench(cr, f.x, f.baseY, 64);
  }
}

// Flower tubs by the shop doors.
void PaintTub(cairo_t* cr, double x, double baseY) {
  for (int i = 0; i < 5; ++i) EllipsePath(cr, x + (i - 2) * 4.5, baseY - 16 - (i % 2) * 4, 6, 6);
  FillOutlined(cr, kLeaf, kLeafDark, 1);
  for (int i = 0; i < 4; ++i) EllipsePath(cr, x + (i - 1.5) * 5.5, baseY - 19 - (i % 2) * 3, 2.6, 2.6);
  SetSource(cr, kRed);
  cairo_fill(cr);
  cairo_move_to(cr, x - 9, baseY - 12);
  cairo_line_to(cr, x + 9, baseY - 12);
  cairo_line_to(cr, x + 7, baseY);
  cairo_line_to(cr, x - 7, baseY);
  cairo_close_path(cr);
  FillOutlined(cr, kRoof, Darker(kRoof, 0.5), 1);
}

void PaintBack(cairo_t* cr, const Season& s) {
  PaintSceneSky(cr, 200, {{40, 16, 130, 56}, {600, 24, 150, 62}, {860, 8, 120, 50}}, 21);
  PaintSkyline(cr);
  PaintHedge(cr, 780, 1040, 206, 64, s, 8);
  PaintPaving(cr);
  const std::array<TownHouse, 6> houses = {{
      {-8, 86, 128, kHousesBaseY, kWall, kGreen, kRed, 2, true, 1},
      {120, 74, 150, kHousesBaseY, Hex(0xf2c4a8), kBlue, kGreen, 2, false, 2},
      {270, 96, 120, kHousesBaseY, Hex(0xf6dc8c), kRed, kBlue, 2, true, 3},
      {390, 80, 140, kHousesBaseY, Hex(0xc5e0cf), kBlue, kRed, 2, false, 4},
      {530, 90, 132, kHousesBaseY, Hex(0xf3cdd0), kGreen, kOrange, 2, true, 5},
      {662, 82, 130, kHousesBaseY, Hex(0xc9d8ea), kRed, kGreen, 2, false, 6},
  }};
  for (const TownHouse& h : houses) PaintTownHouse(cr, h);
  for (double x : {100.0, 246.0, 370.0, 505.0, 633.0, 770.0}) PaintTub(cr, x, kHousesBaseY + 3);
  PaintSquareFurniture(cr, s);
}

void AddLawn(cairo_t* cr) {
  cairo_move_to(cr, -8, kHeight);
  AddEdgeLine(cr, 0);
  cairo_line_to(cr, kWidth + 8, kHeight);
  cairo_close_path(cr);
}

void PaintShadows(cairo_t* cr) {
  // The kerb throws a thin shade onto the grass.
  cairo_move_to(cr, -8, EdgeY(-8) + kKerbHeight * 0.2);
  AddEdgeLine(cr, kKerbHeight * 0.2);
  for (int x = kWidth + 8; x >= -8; x -= 8) cairo_line_to(cr, x + 4, EdgeY(x) + kKerbHeight * 1.4);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A stone kerb on the lawn's edge, its top face catching the light.
void PaintFront(cairo_t* cr, const Season&) {
  cairo_move_to(cr, -8, EdgeY(-8) - kKerbHeight);
  AddEdgeLine(cr, -kKerbHeight);
  for (int x = kWidth + 8; x >= -8; x -= 8) cairo_line_to(cr, x, EdgeY(x) + 2);
  cairo_close_path(cr);
  FillOutlined(cr, kStone, Darker(kStoneDark, 0.2), 1);
  cairo_move_to(cr, -8, EdgeY(-8) - kKerbHeight);
  AddEdgeLine(cr, -kKerbHeight);
  for (int x = kWidth + 8; x >= -8; x -= 8) cairo_line_to(cr, x, EdgeY(x) - kKerbHeight * 0.45);
  cairo_close_path(cr);
  SetSource(cr, Lighter(kStone, 0.35));
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  for (double x = 20; x < kWidth; x += 46) {
    cairo_move_to(cr, x, EdgeY(x) - kKerbHeight);
    cairo_line_to(cr, x, EdgeY(x) + 2);
  }
  SetSource(cr, kStoneDark, 0.8);
  cairo_stroke(cr);
}

}  // namespace

Scene Plaza() { return {"plaza", 250, 202, PaintBack, AddLawn, PaintShadows, PaintFront}; }

}  // namespace scenes
