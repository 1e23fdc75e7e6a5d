// The village: cottages with terracotta roofs behind a wooden fence, fields on the hills, a
// well by the fence and a hedge on the right.
#include <cmath>

#include "scenes/buildings.h"
#include "scenes/lawn.h"
#include "scenes/paint.h"
#include "scenes/scene.h"
#include "scenes/sky.h"
#include "scenes/trees.h"

namespace scenes {

namespace {

// The fence runs from off the left edge to kFenceEnd, where the hedge in PaintFront takes over.
// The lawn starts 10 above the fence's foot.
constexpr double kFenceY = 256, kFenceHeight = 42, kFenceEnd = 790;
// PaintShadows and PaintFront share these values, so the well and its shadow line up.
constexpr double kWellX = 692, kWellY = 262, kWellScale = 0.9;

// Rolling hills from a sum of waves, filled down past the lawn's edge.
void AddHill(cairo_t* cr, double baseY, double amp, double freq, double phase) {
  cairo_move_to(cr, 0, 400);
  // Two summed waves keep the crest within 1.5 amp of baseY: a baseY of 138 with amp 14 gives rows
  // 117 to 159.
  for (int x = 0; x <= kWidth; x += 8)
    cairo_line_to(
        cr, x, baseY + amp * std::sin(x * freq + phase) + amp * 0.5 * std::sin(x * freq * 2.7 + phase * 2));
  cairo_line_to(cr, kWidth, 400);
  cairo_close_path(cr);
}

void PaintFields(cairo_t* cr, const Season& s) {
  const Rgb haze = Mix(s.meadowFar, kSkyHorizon, 0.4);
  AddHill(cr, 138, 14, 0.006, 1.0);
  SetSource(cr, haze);
  cairo_fill(cr);
  // Nearer hills with a patchwork of fields and hedgerows.
  cairo_save(cr);
  AddHill(cr, 166, 10, 0.008, 2.2);
  // The preserved path is filled and also stays as the clip, so the field strips below cannot
  // spill above this hill.
  cairo_clip_preserve(cr);
  SetSource(cr, s.meadowFar);
  cairo_fill(cr);
  const Rgb fields[] = {Mix(s.meadowFar, Hex(0xe6cf7c), 0.6), Lighter(s.meadowFar, 0.15),
                        Mix(s.meadowFar, Hex(0xc9a46a), 0.35), Darker(s.meadowFar, 0.08)};
  // A fixed seed keeps the field pattern the same in every season; only meadowFar changes their
  // tones.
  Rng rng(41);
  for (int i = 0; i < 14; ++i) {
    double x = i * 80 - 40 + rng.Uniform(-15, 15);
    cairo_move_to(cr, x, 140);
    cairo_line_to(cr, x + 80, 140);
    cairo_line_to(cr, x + 120, 260);
    cairo_line_to(cr, x + 30, 260);
    cairo_close_path(cr);
    SetSource(cr, fields[rng.Int(0, 3)], 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, x + 80, 140);
    cairo_line_to(cr, x + 120, 260);
  }
  cairo_set_line_width(cr, 2.5);
  SetSource(cr, Darker(s.leaf, 0.15), 0.55);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void PaintYard(cairo_t* cr, const Season& s) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 192, kWidth, 70);
  cairo_clip(cr);
  // The back edge sits at 192, so the grass is smallest at the top of this strip. 262 is the
  // clip's bottom row.
  PaintLawn(cr, s, 192, 7, 262);
  cairo_restore(cr);
}

void PaintHaystack(cairo_t* cr, double x, double baseY, double w) {
  cairo_move_to(cr, x - w / 2, baseY);
  // With both control points 0.9 w above the base, the dome's top comes out 0.675 w high.
  cairo_curve_to(cr, x - w / 2, baseY - w * 0.9, x + w / 2, baseY - w * 0.9, x + w / 2, baseY);
  cairo_close_path(cr);
  cairo_pattern_t* p = LitGradient(x - w / 2, baseY - w * 0.7, w, w * 0.7, Hex(0xe2c365));
  FillOutlined(cr, p, Hex(0x9a7b2c), 1.2);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 1);
  // Three stalk lines fan out towards the base, with the outer ones starting lower. All three are
  // stroked together after the loop.
  for (double f : {-0.25, 0.0, 0.25}) {
    cairo_move_to(cr, x + f * w, baseY - w * 0.62 + std::abs(f) * w * 0.4);
    cairo_line_to(cr, x + f * w * 1.3, baseY - 2);
  }
  SetSource(cr, Hex(0xb8953e), 0.7);
  cairo_stroke(cr);
}

void PaintBack(cairo_t* cr, const Season& s) {
  PaintSceneSky(cr, 200, {{60, 26, 150, 64}, {430, 12, 120, 52}, {700, 40, 170, 70}}, 11);
  PaintFields(cr, s);
  PaintYard(cr, s);
  // Later items cover earlier ones, so the trees go first and the haystacks and cottages stand in
  // front of them.
  PaintTree(cr, {968, 224, 190, 170, 22, 31, false}, s);
  PaintTree(cr, {845, 230, 160, 140, 18, 32, true}, s);
  PaintTree(cr, {288, 226, 132, 96, 14, 33, true}, s);
  PaintTree(cr, {528, 214, 118, 84, 12, 34, false}, s);
  PaintHaystack(cr, 760, 226, 46);
  PaintHaystack(cr, 728, 232, 34);
  PaintCottage(cr, {560, 214, 94, 52, 44, 44, Hex(0xf6e7cc), kRed, false});
  PaintCottage(cr, {330, 228, 130, 70, 62, 60, Hex(0xf1dcc0), kBlue, false});
  PaintCottage(cr, {36, 236, 152, 80, 70, 70, kWall, kGreen, true});
}

void AddLawn(cairo_t* cr) { cairo_rectangle(cr, 0, kFenceY - 10, kWidth, kHeight - (kFenceY - 10)); }

void PaintShadows(cairo_t* cr) {
  // The second stretch lies under the hedge. The scene generator's SoftShadow blurs these fills
  // and fades them.
  AddFenceShadow(cr, -10, kFenceEnd, kFenceY, kFenceHeight);
  AddFenceShadow(cr, kFenceEnd, 1040, kFenceY + 2, 50);
  AddWellShadow(cr, kWellX, kWellY, kWellScale);
}

void PaintFront(cairo_t* cr, const Season& s) {
  // The hedge goes first so the fence covers their 14 pixel overlap. This layer also forms the
  // mask, so it must stay above row 280 between x 240 and 800, or GenerateScene throws.
  PaintHedge(cr, kFenceEnd - 14, 1044, kFenceY + 4, 54, s, 5);
  PaintFence(cr, -10, kFenceEnd, kFenceY, kFenceHeight, 6);
  PaintWell(cr, kWellX, kWellY, kWellScale);
}

}  // namespace

// lawnBackY equals AddLawn's top edge, so the smallest grass runs along the fence.
Scene Village() { return {"wiocha", kFenceY - 10, 101, PaintBack, AddLawn, PaintShadows, PaintFront}; }

}  // namespace scenes
