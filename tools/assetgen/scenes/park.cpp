// The park: a kGravel walk with lamps and a bench in front of the woods, a pond with lilies
// and reeds, and two old trees framing the lawn.
#include <cmath>

#include "scenes/buildings.h"
#include "scenes/lawn.h"
#include "scenes/paint.h"
#include "scenes/scene.h"
#include "scenes/sky.h"
#include "scenes/trees.h"

namespace scenes {

namespace {

// Centre and radii of the pond's ellipse; the stone ring, ripples and reeds are placed from these,
// while the lilies and ducks use literal coordinates inside it.
constexpr double kPondX = 470, kPondY = 246, kPondRx = 165, kPondRy = 24;
const Tree kLeftOak{62, 238, 280, 340, 48, 51, false};
const Tree kRightOak{972, 242, 266, 310, 44, 52, false};

// The walk's near edge is the lawn's far edge.
double WalkTop(double x) { return 193 + 6 * std::sin(x * 0.006 + 0.4); }
double WalkBottom(double x) { return 219 + 7 * std::sin(x * 0.005 + 1.1); }

// Traces the top edge from left to right in 8 px steps, then the bottom edge back. The band starts
// and ends 8 px outside the frame, so its closing edges never show.
void AddBand(cairo_t* cr, double (*top)(double), double (*bottom)(double)) {
  cairo_move_to(cr, -8, top(-8));
  for (int x = 0; x <= kWidth + 8; x += 8) cairo_line_to(cr, x, top(x));
  for (int x = kWidth + 8; x >= -8; x -= 8) cairo_line_to(cr, x, bottom(x));
  cairo_close_path(cr);
}

// A low bed of shrubs dotted with flowers.
void PaintFlowerBed(cairo_t* cr, double x0, double x1, double baseY, const Season& s, std::uint64_t seed) {
  PaintHedge(cr, x0, x1, baseY, 22, s, seed);
  // The rng takes the hedge's seed, so each bed scatters its dots the same way in every season.
  Rng rng(seed);
  const Rgb colours[] = {kRed, Hex(0xf7cdd8), kYellow, kWhite, kViolet};
  for (int c = 0; c < 5; ++c) {
    for (double x = x0 + 6; x < x1 - 6; x += rng.Uniform(8, 14))
      EllipsePath(cr, x + rng.Uniform(-3, 3), baseY - rng.Uniform(4, 18), 2.4, 2.2);
    // Offsetting by the seed starts each bed on a different colour: seed 2 begins with kYellow.
    SetSource(cr, colours[(c + seed) % 5]);
    cairo_fill(cr);
  }
}

void PaintWoods(cairo_t* cr, const Season& s) {
  PaintTreeline(cr, -20, 1044, 178, 92, Mix(s.leafDark, kSkyHorizon, 0.5), 61);
  PaintTreeline(cr, -30, 1054, 194, 56, Mix(s.leaf, s.meadowFar, 0.5), 62);
  // PaintLawn's base covers the whole clip area, so this rectangle keeps the grass to rows 176–220
  // between the treelines and the walk.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 176, kWidth, 44);
  cairo_clip(cr);
  PaintLawn(cr, s, 176, 9, 220);
  cairo_restore(cr);
  const Tree row[] = {{180, 190, 128, 104, 12, 63, true},
                      {345, 186, 150, 120, 14, 64, false},
                      {530, 184, 118, 96, 11, 65, true},
                      {690, 186, 140, 112, 13, 66, false},
                      {850, 190, 126, 100, 12, 67, true}};
  for (const Tree& t : row) PaintTree(cr, t, s);
  PaintFlowerBed(cr, 290, 420, 196, s, 2);
  PaintFlowerBed(cr, 560, 660, 193, s, 3);
}

void PaintWalk(cairo_t* cr) {
  AddBand(cr, WalkTop, WalkBottom);
  // FillOutlined uses up the path, so the band is traced again for the gravel's clip.
  FillOutlined(cr, kGravel, Darker(kGravel, 0.35), 1.2);
  cairo_save(cr);
  AddBand(cr, WalkTop, WalkBottom);
  cairo_clip(cr);
  Rng rng(71);
  for (int tone = 0; tone < 2; ++tone) {
    for (int i = 0; i < 900; ++i) {
      // Rows 188–230 cover the walk's whole vertical range, and the clip trims the dots to the
      // band.
      double x = rng.Uniform(0, kWidth), y = rng.Uniform(188, 230), r = rng.Uniform(0.6, 1.4);
      EllipsePath(cr, x, y, r * 1.3, r);
    }
    SetSource(cr, tone ? Lighter(kGravel, 0.45) : Darker(kGravel, 0.22), 0.8);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void PaintWalkFurniture(cairo_t* cr) {
  // The shadows go down before the lamps and bench so they sit beneath them. They fall to the
  // right of each base: the lamp at 256 casts at 278, and the bench at 630 at 670.
  SoftShadow(
      cr,
      [](cairo_t* c) {
        EllipsePath(c, 278, 214, 24, 4);
        EllipsePath(c, 782, 210, 24, 4);
        EllipsePath(c, 670, 215, 40, 6);
        cairo_fill(c);
      },
      5, 0.35);
  PaintLamp(cr, 256, 212, 86);
  PaintLamp(cr, 760, 208, 86);
  PaintBench(cr, 630, 212, 62);
}

void PaintBack(cairo_t* cr, const Season& s) {
  PaintSceneSky(cr, 190, {{250, 20, 140, 60}, {520, 50, 110, 48}, {690, 14, 130, 56}}, 31);
  PaintWoods(cr, s);
  PaintWalk(cr);
  PaintWalkFurniture(cr);
}

void AddLawn(cairo_t* cr) {
  cairo_move_to(cr, -8, kHeight);
  // Follows the walk's lower edge 1 px higher, so the lawn overlaps the gravel and no seam opens
  // between them.
  for (int x = -8; x <= kWidth + 8; x += 8) cairo_line_to(cr, x, WalkBottom(x) - 1);
  cairo_line_to(cr, kWidth + 8, kHeight);
  cairo_close_path(cr);
}

void PaintShadows(cairo_t* cr) {
  AddTreeShadow(cr, kLeftOak);
  AddTreeShadow(cr, kRightOak);
}

void PaintLily(cairo_t* cr, double x, double y, double r, bool flower) {
  cairo_move_to(cr, x, y);
  cairo_arc(cr, x, y, 1, 0.3, 2 * M_PI - 0.3);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The pad is an ellipse 0.45 as tall as it is wide, with a wedge cut from the centre between
  // 0.35 and 2π−0.1 rad. Restoring before the fill keeps the outline's width from being squashed
  // by the scale.
  cairo_scale(cr, r, r * 0.45);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 1, 0.35, 2 * M_PI - 0.1);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillOutlined(cr, Hex(0x6fbf3f), kLeafDark, 1);
  if (!flower) return;
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3;
    // Six petals at 60° steps on a flat ring, raised 0.2r above the pad: for r = 13 each petal
    // sits 3.64 px out, 2.6 px up.
    EllipsePath(cr, x + std::cos(a) * r * 0.28, y - r * 0.2 + std::sin(a) * r * 0.12, r * 0.24, r * 0.14);
  }
  FillOutlined(cr, Hex(0xf7cdd8), Hex(0xc77a8c), 0.8);
  EllipsePath(cr, x, y - r * 0.22, r * 0.1, r * 0.07);
  SetSource(cr, kYellow);
  cairo_fill(cr);
}

void PaintReeds(cairo_t* cr, double x, double baseY) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.2);
  for (int i = 0; i < 9; ++i) {
    // Nine stalks 4.5 px apart, leaning more the farther they are from the middle. Heights are 34
    // + (7i mod 16), so i = 3 gives 39.
    double bx = x + (i - 4) * 4.5, lean = (i - 4) * 2.2, h = 34 + (i * 7) % 16;
    cairo_move_to(cr, bx, baseY);
    cairo_curve_to(cr, bx, baseY - h * 0.5, bx + lean * 0.5, baseY - h * 0.8, bx + lean, baseY - h);
  }
  SetSource(cr, kLeaf);
  cairo_stroke(cr);
  for (int i : {1, 4, 6}) {  // cattails
    // Repeats the stalk formulas to place each head 85% of the way up its stalk, so any change to
    // the stalks must be made here too.
    double bx = x + (i - 4) * 4.5 + (i - 4) * 2.2 * 0.85, by = baseY - (34 + (i * 7) % 16) * 0.85;
    RoundedRectPath(cr, bx - 2.6, by - 4, 5.2, 11, 2.6);
    FillOutlined(cr, Hex(0x8a5a2e), Hex(0x5a3a1c), 0.8);
  }
}

void PaintPond(cairo_t* cr) {
  // A ring of stones, then the water with the sky's light on its far half.
  Rng rng(81);
  // Steps of 0.09–0.13 rad lay about 48–70 stones just outside the water's edge. The water is
  // painted after them and covers their inner halves.
  for (double a = 0; a < 2 * M_PI; a += rng.Uniform(0.09, 0.13)) {
    double x = kPondX + std::cos(a) * (kPondRx + 3), y = kPondY + std::sin(a) * (kPondRy + 2.5);
    EllipsePath(cr, x, y, rng.Uniform(7, 10), rng.Uniform(3.5, 4.5));
  }
  FillOutlined(cr, kStone, Darker(kStoneDark, 0.2), 1);
  EllipsePath(cr, kPondX, kPondY, kPondRx, kPondRy);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, kPondY - kPondRy, 0, kPondY + kPondRy);
  AddStop(water, 0, Darker(kWater, 0.25));
  AddStop(water, 0.5, kWater);
  AddStop(water, 1, Lighter(kWater, 0.3));
  cairo_set_source(cr, water);
  cairo_fill(cr);
  cairo_pattern_destroy(water);
  // White glints and ripples.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 14; ++i) {
    // The rng carries on from the stone ring, so changing the ring also moves the ripples.
    double x = kPondX + rng.Uniform(-0.8, 0.8) * kPondRx, y = kPondY + rng.Uniform(-0.5, 0.7) * kPondRy;
    double len = rng.Uniform(8, 22);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + len, y);
  }
  SetSource(cr, kWhite, 0.75);
  cairo_stroke(cr);
  PaintLily(cr, 380, 252, 13, true);
  PaintLily(cr, 405, 260, 9, false);
  PaintLily(cr, 560, 244, 11, false);
  PaintLily(cr, 585, 256, 14, true);
  PaintReeds(cr, kPondX - kPondRx + 14, kPondY + 4);
  PaintReeds(cr, kPondX + kPondRx - 26, kPondY - 6);
}

void PaintDuck(cairo_t* cr, double x, double y, double s) {
  // The ripple is drawn before the body so the body covers its middle.
  EllipsePath(cr, x + 2 * s, y + 5 * s, 11 * s, 2.2 * s);  // ripple under the duck
  SetSource(cr, kWhite, 0.5);
  cairo_fill(cr);
  cairo_move_to(cr, x - 9 * s, y);
  cairo_curve_to(cr, x - 9 * s, y - 6 * s, x - 11 * s, y - 9 * s, x - 12 * s, y - 8 * s);  // tail
  cairo_curve_to(cr, x - 6 * s, y - 7 * s, x + 2 * s, y - 7 * s, x + 7 * s, y - 3 * s);
  cairo_curve_to(cr, x + 9 * s, y + 1 * s, x + 5 * s, y + 4 * s, x, y + 4 * s);
  cairo_curve_to(cr, x - 5 * s, y + 4 * s, x - 9 * s, y + 3 * s, x - 9 * s, y);
  cairo_close_path(cr);
  // The head is a second sub-path, so FillOutlined merges it with the body into one outlined
  // silhouette; s scales every offset.
  EllipsePath(cr, x + 5 * s, y - 9 * s, 4 * s, 4 * s);
  FillOutlined(cr, Hex(0xfbfbf5), Hex(0x9aa3ad), 1);
  cairo_move_to(cr, x + 8.5 * s, y - 10 * s);
  cairo_line_to(cr, x + 13 * s, y - 8.5 * s);
  cairo_line_to(cr, x + 8.5 * s, y - 7.5 * s);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xf0a030), Hex(0xb06a20), 0.7);
  EllipsePath(cr, x + 6 * s, y - 10 * s, 0.9 * s, 0.9 * s);
  SetSource(cr, Hex(0x2a2a30));
  cairo_fill(cr);
}

void PaintFront(cairo_t* cr, const Season& s) {
  PaintPond(cr);
  PaintDuck(cr, 520, 240, 1.1);
  PaintDuck(cr, 548, 248, 0.7);
  // The oaks come last so they overlap the pond, the ducks and the lawn.
  PaintTree(cr, kLeftOak, s);
  PaintTree(cr, kRightOak, s);
}

}  // namespace

Scene Park() { return {"park", 215, 303, PaintBack, AddLawn, PaintShadows, PaintFront}; }

}  // namespace scenes
