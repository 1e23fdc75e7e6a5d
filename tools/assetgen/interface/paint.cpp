/*
 * Painting helpers for the interface pictures, all working on a caller's cairo context. The fill
 * helpers use cairo_fill_preserve and Outline uses cairo_stroke_preserve, so one path can be
 * filled, then outlined once or several times, and the caller clears it with cairo_new_path.
 * SoftShadow renders a shape into an alpha mask the size of the target, blurs it and paints a
 * colour through it; InnerShadow, FramedBoard, WoodFrame and Pot build on it. The textures take
 * their random values from the caller's Rng in sequence.
 */
#include "interface/paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

// The leaf runs from its base at (x, y) to its tip, length away along angle, as two mirrored
// curves. Restore undoes the transform but keeps the path already built.
void LeafPath(cairo_t* cr, double x, double y, double length, double width, double angle) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.25, -width * 0.75, length * 0.7, -width * 0.55, length, 0);
  cairo_curve_to(cr, length * 0.7, width * 0.55, length * 0.25, width * 0.75, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The arc round the end point sweeps the half facing away from the start, and the arc round the
// start sweeps the half facing away from the end. Cairo joins them with the two straight sides:
// (0, 0)-(10, 0) with r 2 reaches from x -2 to 12.
void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  const double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, r, a - M_PI / 2, a + M_PI / 2);
  cairo_arc(cr, x0, y0, r, a + M_PI / 2, a + 3 * M_PI / 2);
  cairo_close_path(cr);
}

namespace {

}  // namespace

// The mask is the size of the target, read as an image surface. It takes cr's matrix with dx and
// dy added to the translation, so the offset is in device pixels whatever scale cr has. shape runs
// on the mask context, so it must set its own font or fill rule there. The blur radius is blur /
// 1.7 rounded, at least 1: blur 3 gives 2 and blur 5 gives 3. The identity matrix lines the mask
// up pixel for pixel with the target, and cr's clip still applies.
void SoftShadow(cairo_t* cr, const Shape& shape, double dx, double dy, int blur, double alpha, Rgb colour) {
  cairo_surface_t* target = cairo_get_target(cr);
  const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* m = cairo_create(mask);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  matrix.x0 += dx;
  matrix.y0 += dy;
  cairo_set_matrix(m, &matrix);
  shape(m);
  cairo_fill(m);
  cairo_destroy(m);
  BoxBlur(mask, std::max(1, static_cast<int>(std::lround(blur / 1.7))));
  cairo_save(cr);
  cairo_identity_matrix(cr);
  SetSource(cr, colour, alpha);
  cairo_mask_surface(cr, mask, 0, 0);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// The shadow's shape is a huge rectangle with the shape cut out by the even-odd rule. Only the
// blurred surround, moved by dx and dy and clipped to the shape, lands inside, so positive offsets
// shade the inner top and left edges. The rectangle must enclose the shape in cr's user space.
void InnerShadow(cairo_t* cr, const Shape& shape, double dx, double dy, int blur, double alpha) {
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  SoftShadow(
      cr,
      [&](cairo_t* c) {
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_rectangle(c, -2000, -2000, 6000, 6000);
        shape(c);
      },
      dx, dy, blur, alpha);
  cairo_restore(cr);
}

namespace {

// cairo_set_source takes its own reference, so the pattern can be destroyed right after it; the
// stops go in as given, and the path survives the fill.
void FillWith(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b, s.alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  FillWith(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops) {
  FillWith(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, r), stops);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  FillLinear(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
}

void PaintVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, Rgb outline, double width) {
  FillVertical(cr, y0, y1, top, bottom);
  Outline(cr, outline, width);
  cairo_new_path(cr);
}

// The highlight sits 32% across and 28% down the path's fill extents, with a radius of 0.95 of the
// longer side: a 40 x 20 body at the origin gets its centre at (12.8, 5.6) and radius 38.
void PaintBody(cairo_t* cr, Rgb base, double outlineWidth) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  const double w = x1 - x0, h = y1 - y0;
  FillRadial(cr, x0 + w * 0.32, y0 + h * 0.28, std::max(w, h) * 0.95,
             {{0, Lighter(base, 0.35)}, {0.45, base}, {1, Darker(base, 0.2)}});
  if (outlineWidth > 0) Outline(cr, Darker(base, 0.55), outlineWidth);
  cairo_new_path(cr);
}

// Round joins and caps stay set on cr afterwards. Stacking a wide dark stroke under a narrow light
// one gives a two-tone edge.
void Outline(cairo_t* cr, Rgb colour, double width, double alpha) {
  SetSource(cr, colour, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
}

void WoodGrain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Rgb base) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillVertical(cr, y, y + h, Lighter(base, 0.22), Darker(base, 0.12));
  cairo_new_path(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // There are at least three grain lines, one per 3.2 pixels of height: h 13 gives 4 bands of
  // 3.25, and each line lands at random in the middle 60% of its band.
  const int lines = std::max(3, static_cast<int>(h / 3.2));
  for (int i = 0; i < lines; ++i) {
    const double ly = y + (i + rng.Uniform(0.2, 0.8)) * h / lines;
    const double amp = rng.Uniform(0.4, 1.6), phase = rng.Uniform(0, 6.3), freq = rng.Uniform(0.01, 0.03);
    // Each line starts 2 pixels left of x and runs to x + w + 4, past the rectangle; the plank
    // clip in WoodFrame trims the ends.
    cairo_move_to(cr, x - 2, ly);
    for (double lx = x; lx <= x + w + 4; lx += 4)
      cairo_line_to(cr, lx, ly + amp * std::sin(phase + lx * freq));
    SetSource(cr, Darker(base, rng.Uniform(0.25, 0.45)), rng.Uniform(0.12, 0.3));
    cairo_set_line_width(cr, rng.Uniform(0.8, 1.6));
    cairo_stroke(cr);
  }
  // There is one knot per 9000 square pixels, plus one, so a 462 x 13 plank gets 1. Each ellipse
  // is built in scaled space and restored before the stroke, so the 1-pixel line width is not
  // scaled.
  const int knots = static_cast<int>(w * h / 9000) + 1;
  for (int i = 0; i < knots; ++i) {
    const double kx = rng.Uniform(x + 8, x + w - 8), ky = rng.Uniform(y + 3, y + h - 3);
    for (int ring = 3; ring >= 1; --ring) {
      cairo_save(cr);
      cairo_translate(cr, kx, ky);
      cairo_scale(cr, 2.4 * ring, 0.9 * ring);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      SetSource(cr, Darker(base, 0.45), 0.18);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void WoodFrame(cairo_t* cr, Rng& rng, Box o, double outerRadius, Box i, double innerRadius, Rgb base) {
  // The even-odd rule turns the two rounded rectangles into the frame's ring, which clips
  // everything up to the final restore.
  auto ring = [&](cairo_t* c) {
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRectPath(c, o.x, o.y, o.w, o.h, outerRadius);
    RoundedRectPath(c, i.x, i.y, i.w, i.h, innerRadius);
  };
  cairo_save(cr);
  ring(cr);
  cairo_clip(cr);
  const double ox1 = o.x + o.w, oy1 = o.y + o.h, ix1 = i.x + i.w, iy1 = i.y + i.h;
  // Each plank: its mitred outline, then its grain along the plank (rotated for the sides).
  const double planks[4][8] = {{o.x, o.y, ox1, o.y, ix1, i.y, i.x, i.y},
                               {o.x, oy1, ox1, oy1, ix1, iy1, i.x, iy1},
                               {o.x, o.y, i.x, i.y, i.x, iy1, o.x, oy1},
                               {ox1, o.y, ix1, i.y, ix1, iy1, ox1, oy1}};
  // Each plank is the quadrilateral between two outer corners and the matching inner corners, so
  // neighbouring planks meet on diagonal mitres.
  for (int k = 0; k < 4; ++k) {
    const double* p = planks[k];
    cairo_save(cr);
    cairo_move_to(cr, p[0], p[1]);
    for (int n = 2; n < 8; n += 2) cairo_line_to(cr, p[n], p[n + 1]);
    cairo_close_path(cr);
    cairo_clip(cr);
    if (k < 2) {
      WoodGrain(cr, rng, o.x, k == 0 ? o.y : iy1, o.w, k == 0 ? i.y - o.y : oy1 - iy1, base);
    } else {
      const double left = k == 2 ? o.x : ix1, width = k == 2 ? i.x - o.x : ox1 - ix1;
      // Translating to (left + width, o.y) and rotating a quarter turn maps the grain's x onto
      // downward and its y onto leftward. The o.h x width rectangle then covers the side plank
      // exactly, with the grain running vertically.
      cairo_translate(cr, left + width, o.y);
      cairo_rotate(cr, M_PI / 2);
      WoodGrain(cr, rng, 0, 0, o.h, width, k == 2 ? Lighter(base, 0.06) : Darker(base, 0.06));
    }
    cairo_restore(cr);
  }
  for (int k = 0; k < 4; ++k) {  // the mitre joints
    const double cx = k % 2 ? ox1 : o.x, cy = k < 2 ? o.y : oy1;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, k % 2 ? ix1 : i.x, k < 2 ? i.y : iy1);
  }
  Outline(cr, Darker(base, 0.45), 1.2, 0.6);
  cairo_new_path(cr);
  // Light from the upper left: a bright outer edge on top and left, the inner edge in shade.
  RoundedRectPath(cr, o.x + 1.5, o.y + 1.5, o.w - 3, o.h - 3, std::max(1.0, outerRadius - 1.5));
  Outline(cr, Lighter(base, 0.5), 2, 0.45);
  cairo_new_path(cr);
  // The -2, -2 offset shades the inside of the outer edge along the bottom and right.
  InnerShadow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, o.x, o.y, o.w, o.h, outerRadius); }, -2, -2, 2, 0.35);
  ring(cr);
  // The ring clip is still in force, so only the inner 1.5 pixels of this 3-wide stroke show along
  // each edge.
  Outline(cr, Darker(base, 0.5), 3);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void FramedBoard(cairo_t* cr, Rng& rng, Box outer, double outerRadius, Box inner, double innerRadius,
                 Surface surface) {
  auto innerShape = [&](cairo_t* c) { RoundedRectPath(c, inner.x, inner.y, inner.w, inner.h, innerRadius); };
  // The board is layered bottom to top: the whole board's drop shadow, the surface clipped to the
  // inner box, the surface's inner shadow, then the frame over the ring. The leafy surface gets a
  // deeper inner shadow (offset 3, 4, blur 5, alpha 0.5) than parchment does (3, 3, 4, 0.32).
  SoftShadow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, outer.x, outer.y, outer.w, outer.h, outerRadius); }, 4, 6, 5,
      0.42);
  cairo_save(cr);
  innerShape(cr);
  cairo_clip(cr);
  if (surface == Surface::Leafy)
    LeafyBoard(cr, rng, inner.x, inner.y, inner.w, inner.h);
  else
    ParchmentTexture(cr, rng, inner.x, inner.y, inner.w, inner.h);
  cairo_restore(cr);
  InnerShadow(cr, innerShape, 3, surface == Surface::Leafy ? 4 : 3, surface == Surface::Leafy ? 5 : 4,
              surface == Surface::Leafy ? 0.5 : 0.32);
  WoodFrame(cr, rng, outer, outerRadius, inner, innerRadius);
  if (surface == Surface::Leafy) {  // a cream mat between the wood and the green
    RoundedRectPath(cr, inner.x + 2, inner.y + 2, inner.w - 4, inner.h - 4, std::max(1.0, innerRadius - 2));
    Outline(cr, kParchment, 2, 0.55);
    cairo_new_path(cr);
  }
}

void ParchmentTexture(cairo_t* cr, Rng& rng, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillRadial(
      cr, x + w * 0.45, y + h * 0.42, std::max(w, h) * 0.75,
      {{0, Lighter(kParchment, 0.35)}, {0.6, kParchment}, {1, Darker(Mix(kParchment, kWood, 0.25), 0.04)}});
  cairo_new_path(cr);
  // There is one blot per 1500 square pixels, so 244 x 188 gives 30. Each is white or tan at 6%
  // alpha, so overlaps build up gently, and blots near the edge spill past the rectangle unless
  // the caller clips.
  const int blots = static_cast<int>(w * h / 1500);
  for (int i = 0; i < blots; ++i) {
    cairo_arc(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h), rng.Uniform(3, 14), 0, 2 * M_PI);
    SetSource(cr, rng.Uniform(0, 1) < 0.5 ? kWhite : Hex(0xd8c49a), 0.06);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void LeafyBoard(cairo_t* cr, Rng& rng, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  FillLinear(cr, x, y, x + w * 0.35, y + h, {{0, Hex(0x3f8f2f)}, {1, Hex(0x23591c)}});
  cairo_new_path(cr);
  // Faint leaves give the board a texture without competing with the white text on it.
  const int leaves = static_cast<int>(w * h / 700);
  for (int i = 0; i < leaves; ++i) {
    LeafPath(cr, rng.Uniform(x - 10, x + w), rng.Uniform(y - 10, y + h), rng.Uniform(14, 26),
             rng.Uniform(7, 12), rng.Uniform(0, 2 * M_PI));
    SetSource(cr, rng.Uniform(0, 1) < 0.5 ? Hex(0x2a6a21) : Hex(0x4c9a3a), 0.22);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Rgb colour) {
  cairo_save(cr);
  LeafPath(cr, x, y, length, width, angle);
  FillLinear(cr, x - length * 0.3, y - length * 0.3, x + length * 0.5, y + length * 0.5,
             {{0, Lighter(colour, 0.25)}, {1, Darker(colour, 0.2)}});
  Outline(cr, Darker(colour, 0.45), std::max(1.0, width / 7));
  cairo_new_path(cr);
  // The vein is built in the leaf's frame, which is only rotated and not scaled, so the stroke
  // width stays in pixels.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, length * 0.08, 0);
  cairo_curve_to(cr, length * 0.4, -width * 0.06, length * 0.7, -width * 0.04, length * 0.88, 0);
  SetSource(cr, Darker(colour, 0.3), 0.7);
  cairo_set_line_width(cr, std::max(0.8, width / 9));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Flower(cairo_t* cr, double x, double y, double radius, Rgb petals, Rgb heart) {
  cairo_save(cr);
  // Five petal circles go round at 72-degree steps from straight up, centred 0.55 r out with
  // radius 0.48 r. The winding rule is set explicitly so their overlaps fill solid whatever rule
  // the context carries.
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + std::cos(a) * radius * 0.55, y + std::sin(a) * radius * 0.55, radius * 0.48, 0,
              2 * M_PI);
  }
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  SetSource(cr, petals);
  cairo_fill_preserve(cr);
  Outline(cr, Darker(petals, 0.4), std::max(1.0, radius / 6));
  cairo_new_path(cr);
  cairo_arc(cr, x, y, radius * 0.32, 0, 2 * M_PI);
  SetSource(cr, heart);
  cairo_fill_preserve(cr);
  Outline(cr, Darker(heart, 0.4), std::max(0.8, radius / 8));
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Sprig(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int leaves,
           double leafLength) {
  // The control point is the chord's midpoint pushed bend pixels along the unit normal (-dy, dx) /
  // len. The cubic below traces the same quadratic, with its control points two thirds of the way
  // from each end to that point.
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  const double cx = (x0 + x1) / 2 + nx * bend, cy = (y0 + y1) / 2 + ny * bend;
  auto at = [&](double t, double& px, double& py) {
    px = (1 - t) * (1 - t) * x0 + 2 * (1 - t) * t * cx + t * t * x1;
    py = (1 - t) * (1 - t) * y0 + 2 * (1 - t) * t * cy + t * t * y1;
  };
  cairo_save(cr);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x1 + (cx - x1) * 2 / 3,
                 y1 + (cy - y1) * 2 / 3, x1, y1);
  SetSource(cr, kLeafDark);
  cairo_set_line_width(cr, std::max(1.5, leafLength / 8));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (int i = 0; i < leaves; ++i) {
    // Leaves sit at evenly spaced t, so one leaf sits at t 0.5, and they alternate sides at 0.9
    // rad off the tangent, which comes from a step of 0.01 along the curve. Their length grows
    // with t toward leafLength.
    const double t = (i + 1.0) / (leaves + 1);
    double px, py, qx, qy;
    at(t, px, py);
    at(std::min(1.0, t + 0.01), qx, qy);
    const double along = std::atan2(qy - py, qx - px);
    const double side = (i % 2 == 0) ? -1 : 1;
    Leaf(cr, px, py, leafLength * (0.8 + 0.2 * t), leafLength * 0.5, along + side * 0.9,
         i % 3 == 1 ? Hex(0x4e9a34) : Hex(0x6fbf3f));
  }
  Leaf(cr, x1, y1, leafLength, leafLength * 0.5, std::atan2(y1 - cy, x1 - cx), Hex(0x6fbf3f));
  cairo_restore(cr);
}

void CornerSpray(cairo_t* cr, double x, double y, double sx, double sy, double size, Rgb flower) {
  // sx and sy (±1) give the direction of the canvas from the corner, and along and down point into
  // it. The middle leaf bisects them; when both are negative the average, π/4, points down-right,
  // so adding π turns it to 5π/4, up-left.
  const double along = sx > 0 ? 0 : M_PI, down = sy > 0 ? M_PI / 2 : -M_PI / 2;
  const double tilt = sx * sy > 0 ? 1 : -1;  // keeps the fan turned away from the corner
  Leaf(cr, x, y, size, size * 0.45, along + tilt * 0.18, Hex(0x6fbf3f));
  Leaf(cr, x, y, size * 0.9, size * 0.42, down - tilt * 0.18, Hex(0x4e9a34));
  Leaf(cr, x, y, size * 0.7, size * 0.4, (along + down) / 2 + (sx < 0 && sy < 0 ? M_PI : 0), Hex(0x5da83a));
  Leaf(cr, x + sx * size * 0.35, y, size * 0.55, size * 0.3, along - tilt * 0.7, Hex(0x8ccf4d));
  Leaf(cr, x, y + sy * size * 0.35, size * 0.55, size * 0.3, down + tilt * 0.7, Hex(0x8ccf4d));
  Flower(cr, x + sx * size * 0.12, y + sy * size * 0.12, size * 0.32, flower);
}

void Pot(cairo_t* cr, double cx, double bottom, double w, double h) {
  // The rim is 24% of the height, and the body tapers from 0.88 w under the rim to 0.72 w at the
  // foot: w 44 and h 30 on bottom 262 give a rim from 232 to 239.2 and a foot 31.68 wide.
  const double rimH = h * 0.24, top = bottom - h, base = w * 0.72;
  SoftShadow(
      cr, [&](cairo_t* c) { cairo_rectangle(c, cx - base / 2, bottom - 3, base, 4); }, 3, 2, 3, 0.35);
  cairo_move_to(cr, cx - w * 0.44, top + rimH);
  cairo_line_to(cr, cx + w * 0.44, top + rimH);
  cairo_line_to(cr, cx + base / 2, bottom - 2);
  cairo_curve_to(cr, cx + base / 2, bottom, cx + base / 2 - 2, bottom, cx + base / 2 - 3, bottom);
  cairo_line_to(cr, cx - base / 2 + 3, bottom);
  cairo_curve_to(cr, cx - base / 2 + 2, bottom, cx - base / 2, bottom, cx - base / 2, bottom - 2);
  cairo_close_path(cr);
  // The body's pass clears its path, so the rim pass builds its own rectangle and paints over the
  // top of the body.
  for (int part = 0; part < 2; ++part) {  // the body, then the rim over it
    if (part == 1) RoundedRectPath(cr, cx - w / 2, top, w, rimH, rimH * 0.3);
    FillLinear(cr, cx - w / 2, 0, cx + w / 2, 0,
               {{0, Hex(0xe07352)}, {0.35, Hex(0xd16142)}, {1, Hex(0x994029)}});
    Outline(cr, Hex(0x7a2e1e), std::max(1.2, w / 30));
    cairo_new_path(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, cx, top + rimH * 0.3);
  cairo_scale(cr, w * 0.42, rimH * 0.3);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  SetSource(cr, Hex(0x5a3a22));
  cairo_fill(cr);
}

void Sparkle(cairo_t* cr, double x, double y, double r, double alpha) {
  const double k = r * 0.18;
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + k, y - k, x + k, y - k, x + r, y);
  cairo_curve_to(cr, x + k, y + k, x + k, y + k, x, y + r);
  cairo_curve_to(cr, x - k, y + k, x - k, y + k, x - r, y);
  cairo_curve_to(cr, x - k, y - k, x - k, y - k, x, y - r);
  cairo_close_path(cr);
  SetSource(cr, kWhite, alpha);
  cairo_fill(cr);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_save(cr);
  // The highlight is inset 0.35 r on each side, starts 7% down and is 42% tall, fading from alpha
  // to nothing by half the height: a 26 x 26 area at (2, 2) with r 13 fades out by y 15.
  RoundedRectPath(cr, x + r * 0.35, y + h * 0.07, w - r * 0.7, h * 0.42, std::max(1.0, r * 0.8));
  FillLinear(cr, 0, y, 0, y + h * 0.5, {{0, kWhite, alpha}, {1, kWhite, 0}});
  cairo_new_path(cr);
  cairo_restore(cr);
}

}  // namespace ui
