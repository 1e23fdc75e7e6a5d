/*
 * Paints the scene buildings and street furniture onto a cairo context as flat shapes with
 * outlines and gradients: cottage, town house, picket fence, well, lamp and bench, plus ground
 * shadows for the fence and well. Each painter builds a path and hands it to a fill helper,
 * drawing back to front so later shapes cover earlier ones. The local helpers `AddPoly`, `Face`,
 * `LitFace`, `PaintWindow` and `PaintDoor` are shared by the painters. The shadow functions only
 * build a path and fill it with whatever source the caller has set. Painters that vary their
 * details take a seed for `Rng`.
 */
#include "scenes/buildings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

#include "scenes/paint.h"

namespace scenes {

namespace {

struct Pt {
  double x, y;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
// Divides by the length, so the vector must be non-zero.
Pt Unit(Pt a) {
  double l = std::hypot(a.x, a.y);
  return {a.x / l, a.y / l};
}

// Each call starts a new sub-path and closes it without filling, so several polygons can be added
// before one fill.
void AddPoly(cairo_t* cr, std::initializer_list<Pt> pts) {
  bool first = true;
  for (Pt p : pts) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

// The outline of a face: a darker shade of its own colour.
Rgb Edge(Rgb fill) { return Darker(fill, 0.5); }

// Fills the current path with `fill`, outlined in a darker shade of the same colour.
void Face(cairo_t* cr, Rgb fill, double outline) { FillOutlined(cr, fill, Edge(fill), outline); }

// The gradient spans the box x,y,w,h, so the box should match the path's bounds. The pattern is
// freed after use.
void LitFace(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double outline) {
  cairo_pattern_t* p = LitGradient(x, y, w, h, fill, 0.25, 0.12);
  FillOutlined(cr, p, Edge(fill), outline);
  cairo_pattern_destroy(p);
}

// The arch is the upper half-circle of diameter `w` (angles π to 2π with y pointing down),
// continued by straight sides down to `y+h`; `h` should be at least `w/2`.
void PaintDoor(cairo_t* cr, double x, double y, double w, double h, double outline) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  LitFace(cr, x, y, w, h, kWood, outline);
  cairo_set_line_width(cr, std::max(0.8, outline * 0.6));
  // Two plank seams start 0.15·w below the top, and the knob sits at 80% of the width.
  for (double f : {0.33, 0.66}) {
    cairo_move_to(cr, x + w * f, y + w * 0.15);
    cairo_line_to(cr, x + w * f, y + h);
  }
  SetSource(cr, kWoodDark, 0.6);
  cairo_stroke(cr);
  EllipsePath(cr, x + w * 0.8, y + h * 0.58, w * 0.07, w * 0.07);
  SetSource(cr, kGold);
  cairo_fill(cr);
}

void PaintFlowerBox(cairo_t* cr, double x, double y, double w, double outline) {
  // The box is at least 4 tall; w=24 gives 5.28.
  const double h = std::max(4.0, w * 0.22);
  // Leaves come first and the box last, so the box covers the lower halves of the leaves and
  // blossoms. The five leaf centres run from 0.12·w to 0.88·w.
  for (int i = 0; i < 5; ++i) EllipsePath(cr, x + w * (0.12 + i * 0.19), y - h * 0.25, h * 0.5, h * 0.42);
  SetSource(cr, kLeaf);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    EllipsePath(cr, x + w * (0.2 + i * 0.2), y - h * 0.45, h * 0.3, h * 0.3);
    SetSource(cr, i % 2 ? kRed : kPink);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, x - 1, y, w + 2, h);
  LitFace(cr, x - 1, y, w + 2, h, kWood, outline * 0.7);
}

// A window with a cross frame, glass glint, optional shutters and a flower box.
void PaintWindow(cairo_t* cr, double x, double y, double w, double h, std::optional<Rgb> shutters,
                 bool flowerBox) {
  // The outline scales with width: w=24 gives 1.2, and it is clamped to 0.8–1.6.
  const double outline = std::clamp(w / 20, 0.8, 1.6);
  if (shutters) {
    // Each shutter is 0.42·w wide, leaving a 0.03·w gap on each side of the frame.
    for (double sx : {x - w * 0.45, x + w * 1.03}) {
      cairo_rectangle(cr, sx, y, w * 0.42, h);
      LitFace(cr, sx, y, w * 0.42, h, *shutters, outline);
      cairo_set_line_width(cr, std::max(0.7, outline * 0.5));
      for (double f : {0.33, 0.66}) {
        cairo_move_to(cr, sx + w * 0.06, y + h * f);
        cairo_line_to(cr, sx + w * 0.36, y + h * f);
      }
      SetSource(cr, Darker(*shutters, 0.35), 0.6);
      cairo_stroke(cr);
    }
  }
  RoundedRectPath(cr, x, y, w, h, w * 0.08);
  FillOutlined(cr, Lighter(kWall, 0.4), kWoodDark, outline);
  // The inset is taken from `w` for both axes, so the glass margin is the same top and side.
  const double inset = w * 0.1;
  cairo_rectangle(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset);
  cairo_pattern_t* glass = cairo_pattern_create_linear(x, y, x + w, y + h);
  AddStop(glass, 0, Hex(0xd7eefa));
  AddStop(glass, 1, Hex(0x6fa9cf));
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  // Glint: a white slant across the upper-left pane.
  cairo_move_to(cr, x + inset, y + h * 0.45);
  cairo_line_to(cr, x + w * 0.45, y + inset);
  cairo_line_to(cr, x + w * 0.6, y + inset);
  cairo_line_to(cr, x + inset, y + h * 0.62);
  cairo_close_path(cr);
  SetSource(cr, kWhite, 0.55);
  cairo_fill(cr);
  // The cross bars are drawn in the frame colour, with the horizontal bar at 0.45·h where the
  // glint begins.
  cairo_set_line_width(cr, std::max(1.0, w * 0.08));
  cairo_move_to(cr, x + w / 2, y + inset);
  cairo_line_to(cr, x + w / 2, y + h - inset);
  cairo_move_to(cr, x + inset, y + h * 0.45);
  cairo_line_to(cr, x + w - inset, y + h * 0.45);
  SetSource(cr, Lighter(kWall, 0.4));
  cairo_stroke(cr);
  // The flower box hangs from the window's bottom edge.
  if (flowerBox) PaintFlowerBox(cr, x, y + h, w, outline);
}

}  // namespace

void PaintCottage(cairo_t* cr, const Cottage& c) {
  const double w = c.width, h = c.wallHeight, g = c.gableHeight;
  const double outline = std::clamp(w / 90, 1.0, 2.2);
  // `d` is the receding depth, up and to the right: depth 100 gives (55, −30).
  const Pt d{c.depth * 0.55, -c.depth * 0.3};
  const Pt fl{c.x, c.baseY}, fr{c.x + w, c.baseY}, tl{c.x, c.baseY - h}, tr{c.x + w, c.baseY - h};
  const Pt apex{c.x + w / 2, c.baseY - h - g};
  // `uL` and `uR` point from the apex down each slope.
  const Pt uL = Unit(tl - apex), uR = Unit(tr - apex);
  // The eaves run on past the wall corners by 0.1·w along the slope to make the overhang.
  const Pt tlo = tl + uL * (w * 0.1), tro = tr + uR * (w * 0.1);

  // Back to front: the far roof slope, the shaded side wall, the near slope, the lit front.
  AddPoly(cr, {apex, tlo, tlo + d, apex + d});
  Face(cr, Lighter(kRoof, 0.08), outline);
  AddPoly(cr, {fr, fr + d, tr + d, tr});
  Face(cr, Darker(c.wall, 0.2), outline);
  // The side window sits 35% of the way back along the side wall.
  PaintWindow(cr, fr.x + d.x * 0.35, fr.y - h * 0.72 + d.y * 0.35, c.depth * 0.22, h * 0.34, std::nullopt,
              false);

  AddPoly(cr, {apex, tro, tro + d, apex + d});
  const Rgb roofShade = Darker(kRoof, 0.12);
  Face(cr, roofShade, outline);
  cairo_save(cr);
  // The near slope is added again as a clip so the tile lines stay on the roof.
  AddPoly(cr, {apex, tro, tro + d, apex + d});
  cairo_clip(cr);
  // Tile rows run along the eaves, their joints staggered row by row.
  const double slope = std::hypot(tro.x - apex.x, tro.y - apex.y);
  // Tile rows are at least 5 apart; w=140 gives 10.
  const double rowStep = std::max(5.0, w / 14);
  cairo_set_line_width(cr, std::max(0.8, outline * 0.6));
  for (double s = rowStep; s < slope; s += rowStep) {
    Pt a = apex + uR * s;
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, a.x + d.x, a.y + d.y);
    const int row = static_cast<int>(s / rowStep);
    // Joints are spaced 1.1 rows apart along the depth, and odd rows start half a step in, which
    // staggers them.
    for (double t = (row % 2) * 0.5 * rowStep; t < c.depth; t += rowStep * 1.1) {
      Pt j = a + Unit(d) * t;
      cairo_move_to(cr, j.x, j.y);
      cairo_line_to(cr, j.x - uR.x * rowStep, j.y - uR.y * rowStep);
    }
  }
  SetSource(cr, Darker(kRoof, 0.4), 0.45);
  cairo_stroke(cr);
  cairo_restore(cr);

  // A brick chimney standing on the near slope.
  const Pt base = apex + (tro - apex) * 0.3 + d * 0.55;
  const double cw = w * 0.13, ch = g * 0.6;
  // Moving `cw` to the right along the slope means scaling `uR` by `cw/uR.x`, so the chimney's
  // right foot lands on the roof line; `uR.x` is positive because `tr` lies right of the apex.
  const Pt baseRight = base + uR * (cw / uR.x);
  AddPoly(cr, {base, {base.x, base.y - ch}, {base.x + cw, base.y - ch}, baseRight});
  LitFace(cr, base.x, base.y - ch, cw, ch, Hex(0xb5543f), outline);
  // The cap is 15% wider than the stack on each side.
  cairo_rectangle(cr, base.x - cw * 0.15, base.y - ch - cw * 0.3, cw * 1.3, cw * 0.32);
  Face(cr, Hex(0x9a4636), outline);

  // The lit gable front with its stone plinth.
  AddPoly(cr, {fl, fr, tr, apex, tl});
  // The gradient box runs from the apex to the base so it covers the whole gable.
  LitFace(cr, c.x, apex.y, w, c.baseY - apex.y, c.wall, outline);
  if (c.timbered) {
    // The timbers are a beam along the wall top, a post from just under the apex, and a chevron
    // from 0.25·w to 0.75·w peaking 0.6·g above the wall.
    cairo_set_line_width(cr, std::max(2.0, w * 0.045));
    cairo_move_to(cr, tl.x, tl.y);
    cairo_line_to(cr, tr.x, tr.y);
    cairo_move_to(cr, apex.x, apex.y + g * 0.15);
    cairo_line_to(cr, apex.x, tl.y);
    cairo_move_to(cr, c.x + w * 0.25, tl.y);
    cairo_line_to(cr, apex.x, tl.y - g * 0.6);
    cairo_line_to(cr, c.x + w * 0.75, tl.y);
    SetSource(cr, Hex(0x7a4f2a));
    cairo_stroke(cr);
  }
  // The plinth is the bottom 9% of the wall.
  cairo_rectangle(cr, c.x, c.baseY - h * 0.09, w, h * 0.09);
  Face(cr, kStone, outline);
  // Bargeboards: the roof's thick front edge over the gable.
  cairo_move_to(cr, tlo.x, tlo.y);
  cairo_line_to(cr, apex.x, apex.y);
  cairo_line_to(cr, tro.x, tro.y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The same path is stroked twice, wide and dark, then narrower and light, leaving an edge of
  // width `outline` on each side.
  cairo_set_line_width(cr, w * 0.09 + 2 * outline);
  SetSource(cr, Edge(kRoof));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, w * 0.09);
  SetSource(cr, Lighter(kRoof, 0.05));
  cairo_stroke(cr);

  PaintDoor(cr, c.x + w * 0.58, c.baseY - h * 0.7, w * 0.24, h * 0.66, outline);
  const double winY = c.baseY - h * 0.72;
  PaintWindow(cr, c.x + w * 0.16, winY, w * 0.24, h * 0.36, c.shutters, true);
  // The round gable window sits 55% of the gable height below the apex.
  EllipsePath(cr, apex.x, apex.y + g * 0.55, w * 0.07, w * 0.07);
  FillOutlined(cr, Hex(0xa9d8ef), kWoodDark, outline);
}

void PaintTownHouse(cairo_t* cr, const TownHouse& h) {
  // Only the flower-box choice draws from `rng`.
  Rng rng(h.seed);
  const double w = h.width, outline = 1.4;
  // Roof first, the facade over its foot.
  if (h.gabled) {
    const Pt apex{h.x + w / 2, h.topY - w * 0.42};
    // The roof overhangs 3 pixels on each side. The inner gable wall is inset 6 pixels with its
    // apex 9 pixels lower, so the roof shows as a border.
    AddPoly(cr, {{h.x - 3, h.topY + 2}, apex, {h.x + w + 3, h.topY + 2}});
    Face(cr, kRoof, outline);
    AddPoly(cr, {{h.x + 6, h.topY + 2}, {apex.x, apex.y + 9}, {h.x + w - 6, h.topY + 2}});
    LitFace(cr, h.x, apex.y, w, h.topY - apex.y, h.wall, outline);
    PaintWindow(cr, apex.x - w * 0.08, h.topY - w * 0.22, w * 0.16, w * 0.14, std::nullopt, false);
  } else {
    const double rh = w * 0.32;
    AddPoly(cr, {{h.x - 4, h.topY + 2},
                 {h.x + w * 0.12, h.topY - rh},
                 {h.x + w * 0.88, h.topY - rh},
                 {h.x + w + 4, h.topY + 2}});
    Face(cr, kRoof, outline);
    cairo_set_line_width(cr, 1);
    for (double y = h.topY - rh + 6; y < h.topY; y += 6) {
      cairo_move_to(cr, h.x, y);
      cairo_line_to(cr, h.x + w, y);
    }
    SetSource(cr, Darker(kRoof, 0.4), 0.4);
    cairo_save(cr);
    AddPoly(cr, {{h.x - 4, h.topY + 2},
                 {h.x + w * 0.12, h.topY - rh},
                 {h.x + w * 0.88, h.topY - rh},
                 {h.x + w + 4, h.topY + 2}});
    cairo_clip(cr);
    cairo_stroke(cr);
    cairo_restore(cr);
    // A dormer in the middle of the roof.
    const double dw = w * 0.26;
    AddPoly(cr, {{h.x + w / 2 - dw * 0.7, h.topY - rh * 0.3},
                 {h.x + w / 2, h.topY - rh * 1.05},
                 {h.x + w / 2 + dw * 0.7, h.topY - rh * 0.3}});
    Face(cr, Darker(kRoof, 0.1), outline);
    PaintWindow(cr, h.x + w / 2 - dw * 0.35, h.topY - rh * 0.62, dw * 0.7, rh * 0.5, std::nullopt, false);
  }
  // The roof shapes reach 2 pixels below `topY`, so the facade covers their foot.
  cairo_rectangle(cr, h.x, h.topY, w, h.baseY - h.topY);
  LitFace(cr, h.x, h.topY, w, h.baseY - h.topY, h.wall, outline);
  // The neighbour's wall throws a thin shade down the right edge.
  cairo_rectangle(cr, h.x + w - w * 0.05, h.topY, w * 0.05, h.baseY - h.topY);
  SetSource(cr, Darker(h.wall, 0.3), 0.35);
  cairo_fill(cr);
  // The cornice is 5 pixels tall and overhangs 2 pixels on each side.
  cairo_rectangle(cr, h.x - 2, h.topY, w + 4, 5);
  Face(cr, Lighter(h.wall, 0.35), 1);

  // The shop floor takes 36% of the facade, capped at 58. A facade of 200 gives 58, which leaves
  // 142, so two floors get 71 each.
  const double shopH = std::min(58.0, (h.baseY - h.topY) * 0.36);
  const double floorH = (h.baseY - h.topY - shopH) / h.floors;
  // Facades wider than 125 get three window columns.
  const int cols = w > 125 ? 3 : 2;
  for (int f = 0; f < h.floors; ++f) {
    for (int c = 0; c < cols; ++c) {
      const double cellW = w / cols, winW = cellW * 0.44;
      // Each window is centred in its column, 44% of the cell wide and 58% of the floor tall.
      // Because of `&&`, `Uniform` is called only for the bottom upper floor, whose windows each
      // get a flower box with chance 0.6.
      PaintWindow(cr, h.x + cellW * (c + 0.5) - winW / 2, h.topY + f * floorH + floorH * 0.2, winW,
                  floorH * 0.58, h.shutters, f == h.floors - 1 && rng.Uniform(0, 1) < 0.6);
    }
  }
  const double shopY = h.baseY - shopH;
  // A ledge separates the shop from the floors above.
  cairo_rectangle(cr, h.x - 1, shopY - 3, w + 2, 4);
  Face(cr, Lighter(h.wall, 0.35), 1);
  // Ground floor: a shop window and a door under a striped awning.
  PaintWindow(cr, h.x + w * 0.1, shopY + shopH * 0.3, w * 0.5, shopH * 0.55, std::nullopt, false);
  PaintDoor(cr, h.x + w * 0.68, shopY + shopH * 0.22, w * 0.2, shopH * 0.78, outline);
  // The awning spans 66% of the width from 5% in, and its depth is 26% of the shop height.
  const double aw = w * 0.66, ax = h.x + w * 0.05, ay = shopY + 3, ah = shopH * 0.26;
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    double x0 = ax + aw * i / stripes, x1 = ax + aw * (i + 1) / stripes;
    // Each stripe is a parallelogram slanted 3 pixels and finished below by a half-circle scallop
    // (angles 0 to π hang downward). Stripes alternate between `h.awning` and a fixed colour.
    AddPoly(cr, {{x0 + 3, ay}, {x1 + 3, ay}, {x1, ay + ah}, {x0, ay + ah}});
    SetSource(cr, i % 2 ? Hex(0xfbf5e8) : h.awning);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, (x0 + x1) / 2, ay + ah, (x1 - x0) / 2, 0, M_PI);
    SetSource(cr, i % 2 ? Hex(0xfbf5e8) : h.awning);
    cairo_fill(cr);
  }
  cairo_set_line_width(cr, 1.2);
  // This is the rim along the awning's top edge.
  cairo_rectangle(cr, ax + 3, ay, aw, 0.5);
  SetSource(cr, Edge(h.awning));
  cairo_stroke(cr);
}

void PaintFence(cairo_t* cr, double x0, double x1, double baseY, double height, std::uint64_t seed) {
  Rng rng(seed);
  // The outline grows with height: 45 gives 1.5, clamped to 1.0–1.8.
  const double outline = std::clamp(height / 30, 1.0, 1.8);
  // Height 40 gives pickets 8 wide placed every 12.8.
  const double picket = height * 0.2, step = picket * 1.6;
  // Two rails behind the pickets.
  for (double f : {0.28, 0.7}) {
    double y = baseY - height * f;
    cairo_rectangle(cr, x0, y - height * 0.06, x1 - x0, height * 0.12);
    Face(cr, Darker(kWood, 0.12), outline);
  }
  int i = 0;
  for (double x = x0; x < x1; x += step, ++i) {
    // Pickets 0, 6, 12 and so on are posts: 35% wider, pointed, and 1.08 times the height.
    const bool post = i % 6 == 0;
    const double pw = post ? picket * 1.35 : picket;
    // Posts skip the height draw, so the sequence of draws depends on where the posts fall.
    // Changing the post spacing reshapes every later picket. `lean` moves only the top.
    const double top = baseY - height * (post ? 1.08 : rng.Uniform(0.93, 1.0));
    const double lean = rng.Uniform(-0.6, 0.6);
    cairo_move_to(cr, x - pw / 2, baseY);
    cairo_line_to(cr, x - pw / 2 + lean, top + pw * 0.5);
    if (post)
      cairo_line_to(cr, x + lean, top);
    else
      cairo_arc(cr, x + lean, top + pw * 0.5, pw / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + pw / 2 + lean, top + pw * 0.5);
    cairo_line_to(cr, x + pw / 2, baseY);
    cairo_close_path(cr);
    // Each picket gets its own horizontal gradient across its width.
    cairo_pattern_t* p = cairo_pattern_create_linear(x - pw / 2, 0, x + pw / 2, 0);
    AddStop(p, 0, Lighter(kWood, 0.25));
    AddStop(p, 0.6, kWood);
    AddStop(p, 1, Darker(kWood, 0.2));
    FillOutlined(cr, p, kWoodDark, outline);
    cairo_pattern_destroy(p);
  }
}

void AddFenceShadow(cairo_t* cr, double x0, double x1, double baseY, double height) {
  // The shadow is a band sheared down and to the right by (0.5, 0.35)·height, starting 2 pixels
  // above the base so it meets the pickets. It is filled with the caller's source.
  cairo_move_to(cr, x0, baseY - 2);
  cairo_line_to(cr, x1, baseY - 2);
  cairo_line_to(cr, x1 + height * 0.5, baseY + height * 0.35);
  cairo_line_to(cr, x0 + height * 0.5, baseY + height * 0.35);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void PaintWell(cairo_t* cr, double cx, double baseY, double s) {
  // All sizes are multiples of `s`; s=1 gives a rim 80 wide.
  const double rx = 40 * s, ry = 12 * s, bodyH = 44 * s, outline = 1.6;
  const double top = baseY - bodyH;
  // Posts, with the roof over them, stand behind the rim.
  for (double px : {cx - rx * 0.85, cx + rx * 0.85}) {
    // The posts rise from 2·s below the rim to 82·s above it, and the crossbar sits 62·s above it.
    cairo_rectangle(cr, px - 4 * s, top - 82 * s, 8 * s, 84 * s);
    LitFace(cr, px - 4 * s, top - 82 * s, 8 * s, 84 * s, kWood, outline);
  }
  cairo_rectangle(cr, cx - rx * 0.85, top - 62 * s, rx * 1.7, 6 * s);
  LitFace(cr, cx - rx * 0.85, top - 62 * s, rx * 1.7, 6 * s, Darker(kWood, 0.1), outline);
  // Crank on the right post.
  cairo_set_line_width(cr, 3 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx + rx * 0.85 + 4 * s, top - 59 * s);
  cairo_line_to(cr, cx + rx * 0.85 + 12 * s, top - 59 * s);
  cairo_line_to(cr, cx + rx * 0.85 + 12 * s, top - 48 * s);
  SetSource(cr, Hex(0x5b5f66));
  cairo_stroke(cr);
  // Rope and bucket.
  cairo_set_line_width(cr, 1.4 * s);
  // The rope hangs from the crossbar to the bucket, whose top is 30·s above the rim.
  cairo_move_to(cr, cx - 6 * s, top - 56 * s);
  cairo_line_to(cr, cx - 6 * s, top - 30 * s);
  SetSource(cr, Hex(0x8a6a3e));
  cairo_stroke(cr);
  AddPoly(cr, {{cx - 15 * s, top - 30 * s},
               {cx + 3 * s, top - 30 * s},
               {cx + 1 * s, top - 14 * s},
               {cx - 13 * s, top - 14 * s}});
  LitFace(cr, cx - 15 * s, top - 30 * s, 18 * s, 16 * s, kWood, outline);
  // The tiled roof, its near slope facing us.
  AddPoly(cr, {{cx - rx * 1.3, top - 76 * s},
               {cx - rx * 1.05, top - 104 * s},
               {cx + rx * 1.05, top - 104 * s},
               {cx + rx * 1.3, top - 76 * s}});
  Face(cr, kRoof, outline);
  cairo_save(cr);
  AddPoly(cr, {{cx - rx * 1.3, top - 76 * s},
               {cx - rx * 1.05, top - 104 * s},
               {cx + rx * 1.05, top - 104 * s},
               {cx + rx * 1.3, top - 76 * s}});
  // The clip consumes the roof path, so the tile lines built next are all stroked inside it. Rows
  // are 7·s apart, and the slanted joints are 9·s apart.
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  for (double y = top - 97 * s; y < top - 76 * s; y += 7 * s) {
    cairo_move_to(cr, cx - rx * 1.4, y);
    cairo_line_to(cr, cx + rx * 1.4, y);
  }
  for (double x = cx - rx * 1.3; x < cx + rx * 1.3; x += 9 * s) {
    cairo_move_to(cr, x, top - 104 * s);
    cairo_line_to(cr, x - 2 * s, top - 76 * s);
  }
  SetSource(cr, Darker(kRoof, 0.4), 0.4);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The stone barrel and its rim.
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, baseY);
  // Scaling inside save and restore bends only the path into an ellipse. `arc_negative` from π to
  // 0 traces the lower, near half, so the barrel ends in a curved foot.
  cairo_save(cr);
  cairo_translate(cr, cx, baseY);
  cairo_scale(cr, rx, ry);
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  cairo_pattern_t* stone = cairo_pattern_create_linear(cx - rx, 0, cx + rx, 0);
  AddStop(stone, 0, Lighter(kStone, 0.3));
  AddStop(stone, 0.5, kStone);
  AddStop(stone, 1, Darker(kStone, 0.25));
  FillOutlined(cr, stone, Edge(kStone), outline);
  cairo_pattern_destroy(stone);
  // Courses of stones: curved rows with staggered joints.
  cairo_set_line_width(cr, 1.1);
  SetSource(cr, kStoneDark, 0.8);
  // There are three courses, at 1/4, 2/4 and 3/4 of the body height.
  for (int row = 1; row < 4; ++row) {
    double y = top + bodyH * row / 4;
    cairo_save(cr);
    cairo_translate(cr, cx, y);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_stroke(cr);
    for (int j = 0; j < 5; ++j) {
      // Five joints spread along the front arc; odd rows shift by half a step. For row 2 with j=0,
      // a ≈ 0.29 rad, which is near the left edge. Each tick rises a quarter of the body height
      // from the arc.
      double a = M_PI * (j + 0.5 + (row % 2) * 0.5) / 5.5;
      double x = cx - std::cos(a) * rx, yy = y + std::sin(a) * ry;
      cairo_move_to(cr, x, yy);
      cairo_line_to(cr, x, yy - bodyH / 4);
    }
    cairo_stroke(cr);
  }
  // Rim, dark water opening and highlight are painted in that order, each over the last.
  EllipsePath(cr, cx, top, rx * 1.04, ry * 1.15);
  FillOutlined(cr, Lighter(kStone, 0.2), Edge(kStone), outline);
  EllipsePath(cr, cx, top + 1, rx * 0.8, ry * 0.75);
  SetSource(cr, Hex(0x2c4a5e));
  cairo_fill(cr);
  EllipsePath(cr, cx - rx * 0.2, top + 2, rx * 0.35, ry * 0.25);
  SetSource(cr, kWater, 0.6);
  cairo_fill(cr);
}

void AddWellShadow(cairo_t* cr, double cx, double baseY, double s) {
  // The shadow is offset 24·s right and 4·s down, and is filled with the caller's source.
  EllipsePath(cr, cx + 24 * s, baseY + 4 * s, 52 * s, 16 * s);
  cairo_fill(cr);
}

void PaintLamp(cairo_t* cr, double x, double baseY, double height) {
  // The pole is 6% of its height wide, with a base block 2.4 pole-widths across.
  const double w = height * 0.06;
  cairo_rectangle(cr, x - w / 2, baseY - height, w, height);
  LitFace(cr, x - w / 2, baseY - height, w, height, kIron, 1);
  cairo_rectangle(cr, x - w * 1.2, baseY - w * 1.5, w * 2.4, w * 1.5);
  LitFace(cr, x - w * 1.2, baseY - w * 1.5, w * 2.4, w * 1.5, kIron, 1);
  // The lantern is 0.2·height tall, and its bottom sits 0.1 lantern-heights above the pole top.
  const double lw = height * 0.2, ly = baseY - height - lw * 1.1;
  AddPoly(cr, {{x - lw * 0.4, ly}, {x + lw * 0.4, ly}, {x + lw * 0.3, ly + lw}, {x - lw * 0.3, ly + lw}});
  cairo_pattern_t* glow = cairo_pattern_create_linear(x, ly, x, ly + lw);
  AddStop(glow, 0, Hex(0xfff6cf));
  AddStop(glow, 1, Hex(0xf4d878));
  FillOutlined(cr, glow, kIron, 1.2);
  cairo_pattern_destroy(glow);
  AddPoly(cr, {{x - lw * 0.55, ly}, {x, ly - lw * 0.45}, {x + lw * 0.55, ly}});
  Face(cr, kIron, 1);
}

void PaintBench(cairo_t* cr, double x, double baseY, double width) {
  // The seat is 20% of the width above the base, and its top face is 12% deep.
  const double seatY = baseY - width * 0.2, seatDepth = width * 0.12, outline = 1.1;
  const double slat = width * 0.05;
  // Backrest posts and slats stand behind the seat.
  for (double px : {x + width * 0.12, x + width * 0.84}) {
    // The backrest is shifted 3 pixels right to read as standing behind the seat.
    cairo_rectangle(cr, px + 3, seatY - seatDepth - width * 0.26, width * 0.04, width * 0.28);
    Face(cr, kIron, outline);
  }
  for (int i = 0; i < 2; ++i) {
    const double y = seatY - seatDepth - width * 0.24 + i * slat * 1.7;
    cairo_rectangle(cr, x + 3, y, width, slat);
    LitFace(cr, x + 3, y, width, slat, kWood, outline);
  }
  for (double lx : {x + width * 0.1, x + width * 0.86}) {
    cairo_rectangle(cr, lx, seatY, width * 0.04, baseY - seatY);
    Face(cr, kIron, outline);
  }
  // The seat seen from above: its top face and its front edge.
  AddPoly(cr,
          {{x + 4, seatY - seatDepth}, {x + width + 4, seatY - seatDepth}, {x + width, seatY}, {x, seatY}});
  LitFace(cr, x, seatY - seatDepth, width + 4, seatDepth, Lighter(kWood, 0.1), outline);
  cairo_rectangle(cr, x, seatY, width, slat * 0.8);
  Face(cr, Darker(kWood, 0.15), outline);
}

}  // namespace scenes
