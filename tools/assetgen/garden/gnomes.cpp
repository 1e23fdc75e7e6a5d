// Garden gnomes: red pointed hats, white beards, round noses, each busy with something.
#include <cmath>

#include "garden/art.h"
#include "garden/paint.h"

namespace garden {

namespace {

// Outline width shared by the larger body parts. Small details such as the nose and hands pass
// thinner widths directly.
constexpr double kLine = 1.8;
// The ground line's y, which also serves as the height of every gnome Art. Boots sit at kGround -
// 5, and the wheel's bottom lands just above it.
constexpr double kGround = 86;

// Only these values vary between gnomes. Body draws everything else at fixed y coordinates,
// relative to cx horizontally.
struct Pose {
  double cx;  // the middle of the body
  Rgb coat;
  // Picture coordinates of each hand. Arms always start at shoulders (cx - 11, 52) and (cx + 11,
  // 52).
  Pt leftHand, rightHand;
  // True draws that arm after the hat, over coat, beard and face. False draws it before the coat,
  // so the body hides it.
  bool leftInFront, rightInFront;
  // The tip moves by the full bend and its two nearby control points by 0.3 of it. Negative values
  // lean the tip left.
  double hatBend;  // how far the hat's tip leans right
};

// Traces the same curve twice, first wide in the outline colour and then narrower in a lighter
// coat colour, so the sleeve looks outlined. Its control points sit 2 px below and at the vertical
// midpoint, making the arm bow before reaching the hand.
void Arm(cairo_t* cr, Pt shoulder, Pt hand, Rgb coat) {
  cairo_move_to(cr, shoulder.x, shoulder.y);
  cairo_curve_to(cr, shoulder.x, (shoulder.y + hand.y) / 2 + 2, hand.x, (shoulder.y + hand.y) / 2, hand.x,
                 hand.y);
  Stroke(cr, OutlineOf(coat), 9.5);
  cairo_move_to(cr, shoulder.x, shoulder.y);
  cairo_curve_to(cr, shoulder.x, (shoulder.y + hand.y) / 2 + 2, hand.x, (shoulder.y + hand.y) / 2, hand.x,
                 hand.y);
  Stroke(cr, Lighter(coat, 0.08), 6.2);
  EllipsePath(cr, hand.x, hand.y, 4.6, 4.6);
  FillBall(cr, colour::kSkin, 1.4);
}

// Paints back to front, each piece covering the earlier ones: boots, back arms, coat, belt and
// buckle, beard and curls, face, moustache, nose, hat, front arms.
void Body(cairo_t* cr, const Pose& p) {
  const double c = p.cx;
  // Runs twice, side -1 and side +1, for the left and right boot.
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, c + side * 8, kGround - 5, 9, 5);
    FillBall(cr, Hex(0x5a3a22), kLine);
  }
  if (!p.leftInFront) Arm(cr, {c - 11, 52}, p.leftHand, p.coat);
  if (!p.rightInFront) Arm(cr, {c + 11, 52}, p.rightHand, p.coat);
  // The coat runs from the shoulders at y 46 down to a hem at kGround - 6, whose middle sags 3 px
  // lower.
  cairo_move_to(cr, c - 13, 46);
  cairo_curve_to(cr, c - 18, 60, c - 21, 72, c - 19, kGround - 6);
  cairo_curve_to(cr, c - 8, kGround - 3, c + 8, kGround - 3, c + 19, kGround - 6);
  cairo_curve_to(cr, c + 21, 72, c + 18, 60, c + 13, 46);
  cairo_close_path(cr);
  FillShaded(cr, p.coat, kLine);
  cairo_move_to(cr, c - 18.5, 68);
  cairo_curve_to(cr, c - 6, 71, c + 6, 71, c + 18.5, 68);
  Stroke(cr, Hex(0x5a3a22), 4.5);
  RoundedRectPath(cr, c + 3, 65.5, 8, 6, 1.5);
  Stroke(cr, Hex(0xf2c230), 1.8);
  // Beard over the chest, face and hat above it.
  std::vector<Pt> beard = {{c - 13, 38}, {c - 14, 48}, {c - 9, 58},  {c, 66},
                           {c + 9, 58},  {c + 14, 48}, {c + 13, 38}, {c, 42}};
  SmoothClosedPath(cr, beard);
  FillBall(cr, colour::kBeard, kLine);
  // With i = -1, 0, 1, the centre curl sits at y 50 and the side curls at y 48. The arc from 0.2π
  // to 0.9π is a lower half circle, because y grows downward.
  for (int i = -1; i <= 1; ++i) {  // beard curls
    cairo_arc(cr, c + i * 6, 50 + std::abs(i) * -2, 3, 0.2 * M_PI, 0.9 * M_PI);
    Stroke(cr, Hex(0xcfcabb), 1.1);
  }
  EllipsePath(cr, c, 33, 11.5, 9);
  FillBall(cr, colour::kSkin, kLine);
  for (int side = -1; side <= 1; side += 2) {
    // Cheek, eye and a white highlight for each side. The highlight is shifted 0.5 px up and left
    // of each eye's centre.
    EllipsePath(cr, c + side * 8, 37, 3.5, 2.2);
    SetSource(cr, Hex(0xf07f7a), 0.5);
    cairo_fill(cr);
    EllipsePath(cr, c + side * 4.5, 32, 1.6, 2);
    SetSource(cr, Hex(0x3a2616));
    cairo_fill(cr);
    EllipsePath(cr, c + side * 4.5 - 0.5, 31.3, 0.6, 0.6);
    SetSource(cr, {1, 1, 1});
    cairo_fill(cr);
  }
  // Moustache and nose.
  for (int side = -1; side <= 1; side += 2) {
    EllipsePath(cr, c + side * 4, 40.5, 5, 3);
    FillBall(cr, colour::kBeard, 1.2);
  }
  EllipsePath(cr, c, 37, 4.6, 4.2);
  FillBall(cr, Hex(0xf29a86), 1.4);
  // The hat, its tip leaning.
  const double b = p.hatBend;
  // The brim spans c ± 15 at y 31 and the tip sits at (c + b, 1). The last curve lifts the brim's
  // underside to y 27, so the face shows below it.
  cairo_move_to(cr, c - 15, 31);
  cairo_curve_to(cr, c - 12, 20, c - 6 + b * 0.3, 8, c + b, 1);
  cairo_curve_to(cr, c + 4 + b * 0.3, 10, c + 11, 20, c + 15, 31);
  cairo_curve_to(cr, c + 6, 27, c - 6, 27, c - 15, 31);
  cairo_close_path(cr);
  FillShaded(cr, colour::kRed, kLine);
  if (p.leftInFront) Arm(cr, {c - 11, 52}, p.leftHand, p.coat);
  if (p.rightInFront) Arm(cr, {c + 11, 52}, p.rightHand, p.coat);
}

}  // namespace

Art LanternGnome() {
  Art art{64, kGround, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 30, 0.6, 0.16);
  art.draw = [](cairo_t* cr) {
    // Both arms are in front. The right hand at (46, 60) is where the lantern's hook starts.
    const Pose pose{30, Hex(0x3f7fcf), {22, 64}, {46, 60}, true, true, -4};
    Body(cr, pose);
    // A lantern hanging from the right hand, glowing.
    cairo_pattern_t* glow = cairo_pattern_create_radial(50, 72, 0, 50, 72, 14);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.9, 0.45, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.9, 0.45, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 50, 72, 14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_move_to(cr, 46, 60);
    cairo_line_to(cr, 50, 63);
    Stroke(cr, Hex(0x4a3420), 1.5);
    RoundedRectPath(cr, 44.5, 66, 11, 13, 2);
    FillShaded(cr, Hex(0xffe27a), 1.6);
    cairo_move_to(cr, 50, 66);
    cairo_line_to(cr, 50, 79);
    Stroke(cr, Hex(0x4a3420), 1.2);
    cairo_move_to(cr, 43, 66);
    cairo_line_to(cr, 50, 62);
    cairo_line_to(cr, 57, 66);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x4d5560), 1.4);
    RoundedRectPath(cr, 44, 78.5, 12, 3, 1);
    FillShaded(cr, Hex(0x4d5560), 1.2);
  };
  return art;
}

Art WavingGnome() {
  Art art{66, kGround, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 30, 0.6, 0.16);
  art.draw = [](cairo_t* cr) {
    // The raised right hand at (52, 26) and a bend of 6 tilt the hat away from the wave.
    const Pose pose{30, Hex(0x4e9a34), {26, 66}, {52, 26}, true, true, 6};
    Body(cr, pose);
    // Motion marks beside the waving hand.
    for (int i = 0; i < 2; ++i) {
      // Two arcs of radius 9 and 13 around the hand, from -0.9 to 0.1 radians, which is above and
      // to its right.
      cairo_arc(cr, 52, 26, 9 + i * 4, -0.9, 0.1);
      Stroke(cr, {1, 1, 1}, 1.6, 0.8);
    }
  };
  return art;
}

Art FishingGnome() {
  Art art{80, kGround, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 30, 0.5, 0.16);
  art.draw = [](cairo_t* cr) {
    // Both hands sit near the rod's butt at (36, 66). The rod is painted before Body, so the gnome
    // and his front hands cover its lower end.
    const Pose pose{30, Hex(0xe0a33a), {40, 62}, {44, 58}, true, true, -3};
    // The rod, held in both hands, reaching up to the right with its line and float.
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 74, 8);
    Stroke(cr, colour::kWoodDark, 3.4);
    cairo_move_to(cr, 36, 66);
    cairo_line_to(cr, 74, 8);
    Stroke(cr, colour::kWood, 1.6);
    Body(cr, pose);
    // The line falls from the rod tip to the float at (75, 47). The white rectangle covers the
    // float's lower half, leaving a red top.
    cairo_move_to(cr, 74, 8);
    cairo_curve_to(cr, 77, 20, 76, 34, 75, 44);
    Stroke(cr, Hex(0x6d6a64), 0.9);
    EllipsePath(cr, 75, 47, 3.2, 3.8);
    FillBall(cr, colour::kRed, 1.1);
    cairo_rectangle(cr, 72, 47, 6, 4);
    SetSource(cr, {1, 1, 1});
    cairo_fill(cr);
    // A fish already caught, at his feet.
    cairo_move_to(cr, 48, 80);
    cairo_curve_to(cr, 52, 75, 60, 75, 64, 80);
    cairo_curve_to(cr, 60, 85, 52, 85, 48, 80);
    cairo_move_to(cr, 64, 80);
    cairo_line_to(cr, 70, 76);
    cairo_line_to(cr, 70, 84);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x8fb8d8), 1.4);
  };
  return art;
}

Art WheelbarrowGnome() {
  Art art{94, kGround, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 50, 0.68, 0.18);
  art.draw = [](cairo_t* cr) {
    // Seeding inside the draw lambda makes every call paint identical soil lumps.
    Rng rng(704);
    // The left arm is behind the body. The right hand at (44, 60) is where the barrow handle
    // starts.
    const Pose pose{26, Hex(0x7a63c9), {20, 62}, {44, 60}, false, true, -5};
    Body(cr, pose);
    // The wheelbarrow in front of him: handles to his hand, tray with soil and a seedling, wheel.
    cairo_move_to(cr, 44, 60);
    cairo_line_to(cr, 62, 66);
    Stroke(cr, colour::kWoodDark, 4);
    cairo_move_to(cr, 44, 60);
    cairo_line_to(cr, 62, 66);
    Stroke(cr, colour::kWood, 2);
    cairo_move_to(cr, 60, 70);
    cairo_line_to(cr, 58, kGround - 2);
    Stroke(cr, Hex(0x4d5560), 2.5);
    EllipsePath(cr, 74, 54, 17, 5);
    SetSource(cr, Hex(0x6b4a2e));
    cairo_fill(cr);
    // Eight lumps spaced 3.4 px apart, from x 62 to about 86, each jittered up to 1.5 px
    // vertically along the soil.
    for (int i = 0; i < 8; ++i) {
      EllipsePath(cr, 62 + i * 3.4, 52 + rng.Uniform(-1.5, 1.5), 3.5, 3);
      FillBall(cr, Hex(0x7a5234), 0.8);
    }
    cairo_move_to(cr, 72, 52);
    cairo_curve_to(cr, 72, 44, 74, 40, 74, 36);
    Stroke(cr, colour::kLeafDark, 2);
    // Two mirrored leaves from the stem point (74, 40), with side giving the direction.
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, 74, 40);
      cairo_curve_to(cr, 74 + side * 3, 34, 74 + side * 9, 34, 74 + side * 10, 38);
      cairo_curve_to(cr, 74 + side * 7, 42, 74 + side * 3, 42, 74, 40);
      FillShaded(cr, colour::kLeafLight, 1.2);
    }
    // The tray is painted after the soil ellipse (y 49 to 59), so its top edge at y 54 hides the
    // soil's lower half, leaving a heap above the rim.
    cairo_move_to(cr, 56, 54);
    cairo_line_to(cr, 92, 54);
    cairo_line_to(cr, 86, 70);
    cairo_line_to(cr, 62, 70);
    cairo_close_path(cr);
    FillShaded(cr, Hex(0x4caa9a), kLine);
    EllipsePath(cr, 74, 54, 18, 3.5);
    Stroke(cr, OutlineOf(Hex(0x4caa9a)), kLine);
    // Wheel of radius 8.5 centred at kGround - 9, so its bottom is at 85.5, just on the ground
    // line.
    EllipsePath(cr, 86, kGround - 9, 8.5, 8.5);
    FillBall(cr, Hex(0x4a4a4a), kLine);
    EllipsePath(cr, 86, kGround - 9, 3, 3);
    FillBall(cr, Hex(0xc9c1b1), 1.2);
  };
  return art;
}

}  // namespace garden
