// The credits: five role headings and five garden characters, one for each page. A character
// picture is 320 x 300 with its top 140 pixels left clear for the heading drawn above it.
#include <cmath>

#include "interface/checks.h"
#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

// Skin and ink colours shared by the characters' faces, hands and details.
const Rgb kSkin = Hex(0xf6c9a0), kInk = Hex(0x3a2a1e);

// The grassy mound every character stands on.
void Mound(cairo_t* cr, Rng& rng) {
  // The mound ellipse spans y 271.5 to 296.5, which is why its gradient runs from 271 to 297.
  auto mound = [](cairo_t* c) { EllipsePath(c, 160, 284, 120, 12.5); };
  SoftShadow(cr, mound, 3, 3, 3, 0.3);
  mound(cr);
  PaintVertical(cr, 271, 297, Hex(0x9ad858), Hex(0x5da83a), kLeafDark, 1.6);
  // Angles between 0.05π and 0.95π place each tuft's base on the upper rim. At t = π/2 the base is
  // (160, 275). Each tuft is a thin triangle, and all of them are filled together in one colour
  // afterwards.
  for (int i = 0; i < 26; ++i) {  // tufts along the rim
    const double t = rng.Uniform(0.05, 0.95) * M_PI, x = 160 - 112 * std::cos(t),
                 y = 284 - 11 * std::sin(t) + 2;
    cairo_move_to(cr, x - 2, y);
    cairo_line_to(cr, x + rng.Uniform(-3, 3), y - rng.Uniform(5, 9));
    cairo_line_to(cr, x + 2, y);
  }
  SetSource(cr, Hex(0x4e9a34));
  cairo_fill(cr);
  Flower(cr, 62, 285, 5, kGold);
  Flower(cr, 252, 287, 5, Hex(0xf3e6c8));
}

// The soft shadow a character casts on the mound, falling to the right.
void GroundShadow(cairo_t* cr, double cx, double rx) {
  SoftShadow(
      cr, [&](cairo_t* c) { EllipsePath(c, cx + 10, 282, rx, 6); }, 0, 0, 3, 0.4);
}

// The eye is a dark oval 0.8 times as wide as it is tall, with a white highlight up and to the
// left.
void Eye(cairo_t* cr, double x, double y, double r) {
  EllipsePath(cr, x, y, r * 0.8, r);
  SetSource(cr, kInk);
  cairo_fill(cr);
  cairo_arc(cr, x - r * 0.25, y - r * 0.35, r * 0.32, 0, 2 * M_PI);
  SetSource(cr, kWhite);
  cairo_fill(cr);
}

void Cheek(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetSource(cr, Hex(0xf07a6a), 0.45);
  cairo_fill(cr);
}

void Smile(cairo_t* cr, double x, double y, double r) {
  // In cairo's y-down space the arc from 0.2π to 0.8π runs under the centre, so it curves upward
  // into a smile.
  cairo_arc(cr, x, y, r, 0.2 * M_PI, 0.8 * M_PI);
  Outline(cr, kInk, 1.6);
  cairo_new_path(cr);
}

// Team leader: a garden gnome checking his clipboard.
void Gnome(cairo_t* cr) {
  // Parts are painted back to front, each covering the last: boots, the pencil arm, tunic, belt,
  // buckle, pencil, hand, clipboard arm, clipboard, hand, then the head.
  GroundShadow(cr, 160, 40);
  for (double x : {143.0, 179.0}) {
    EllipsePath(cr, x, 279, 15, 8);
    PaintBody(cr, kWoodDark);
  }
  Capsule(cr, 141, 224, 131, 250, 7);  // the arm holding the pencil
  PaintBody(cr, Hex(0x3f73c8));
  auto tunic = [](cairo_t* c) {
    cairo_move_to(c, 128, 274);
    cairo_curve_to(c, 128, 250, 134, 222, 142, 214);
    cairo_line_to(c, 178, 214);
    cairo_curve_to(c, 186, 222, 192, 250, 192, 274);
    cairo_curve_to(c, 192, 280, 128, 280, 128, 274);
    cairo_close_path(c);
  };
  tunic(cr);
  PaintBody(cr, Hex(0x3f73c8));
  // Clipping the 80-wide belt band to the tunic makes it follow the tunic's curved sides.
  cairo_save(cr);
  tunic(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 120, 252, 80, 8);
  SetSource(cr, Hex(0x6e4522));
  cairo_fill(cr);
  cairo_restore(cr);
  RoundedRectPath(cr, 154, 250, 12, 10, 2);
  PaintBody(cr, kGold, 1.4);
  // A pencil in the left hand.
  Capsule(cr, 126, 258, 118, 232, 2.6);
  PaintBody(cr, kGold, 1.2);
  cairo_move_to(cr, 116, 233);
  cairo_line_to(cr, 116.5, 226);
  cairo_line_to(cr, 121, 231.5);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xf3dcb0), 1.2);
  cairo_arc(cr, 128, 252, 6, 0, 2 * M_PI);
  PaintBody(cr, kSkin, 1.6);
  // The clipboard, held against the right side.
  Capsule(cr, 179, 224, 190, 244, 7);
  PaintBody(cr, Hex(0x3f73c8));
  // The clipboard is drawn in local coordinates centred on (204, 242) and turned 0.15 rad. Its
  // five lines alternate between shorter and longer ends, and a check mark sits below them.
  cairo_save(cr);
  cairo_translate(cr, 204, 242);
  cairo_rotate(cr, 0.15);
  RoundedRectPath(cr, -18, -24, 36, 46, 3);
  PaintBody(cr, kWood);
  cairo_rectangle(cr, -14, -18, 28, 36);
  SetSource(cr, Hex(0xfffdf5));
  cairo_fill_preserve(cr);
  Outline(cr, Hex(0x9a8a6a), 1);
  cairo_new_path(cr);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, -10, -11 + i * 6.5);
    cairo_line_to(cr, i % 2 ? 4 : 9, -11 + i * 6.5);
  }
  Outline(cr, Hex(0x5a8fd8), 1.4);
  cairo_new_path(cr);
  cairo_move_to(cr, -10, 18);
  cairo_line_to(cr, -7, 21);
  cairo_line_to(cr, -2, 13);
  Outline(cr, Hex(0x4e9a34), 1.8);
  cairo_new_path(cr);
  RoundedRectPath(cr, -7, -27, 14, 7, 2);
  PaintBody(cr, Hex(0xb8c0c4), 1.4);
  cairo_restore(cr);
  cairo_arc(cr, 190, 247, 6, 0, 2 * M_PI);
  PaintBody(cr, kSkin, 1.6);
  // Head: face, beard, nose, eyes, then the hat over the brow.
  EllipsePath(cr, 160, 198, 19, 17);
  PaintBody(cr, kSkin);
  // The beard's upper edge curves under the mouth area. The cheeks, eyes and nose are drawn over
  // it afterwards.
  cairo_move_to(cr, 139, 198);
  cairo_curve_to(cr, 136, 225, 148, 246, 160, 253);
  cairo_curve_to(cr, 172, 246, 184, 225, 181, 198);
  cairo_curve_to(cr, 175, 212, 145, 212, 139, 198);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xf4f1e8));
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 150 + i * 10, 222 + (i == 1 ? 4 : 0));
    cairo_line_to(cr, 152 + i * 8, 236 + (i == 1 ? 6 : 0));
  }
  Outline(cr, Hex(0xc8c2b0), 1.2);
  cairo_new_path(cr);
  Cheek(cr, 147, 203, 4.5);
  Cheek(cr, 173, 203, 4.5);
  Eye(cr, 152, 196, 3);
  Eye(cr, 168, 196, 3);
  cairo_arc(cr, 160, 204, 6.5, 0, 2 * M_PI);
  PaintBody(cr, Hex(0xe88f78), 1.6);
  // The pointed hat is drawn last so it sits over the top of the face.
  cairo_move_to(cr, 134, 187);
  cairo_curve_to(cr, 136, 166, 140, 154, 132, 146);
  cairo_curve_to(cr, 152, 150, 176, 168, 186, 187);
  cairo_curve_to(cr, 170, 192, 150, 192, 134, 187);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xd9453b));
}

// Spikes are placed every 0.16 rad from `from` to `to`. Each base spans ±0.09 rad on the ellipse,
// and its apex lies `length` further out at the same angle. y subtracts the sine, so angles run
// upward on screen. From 0.55 to 3.6 this gives 20 spikes. All are filled and outlined as one
// path.
void Spikes(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, double length,
            Rgb colour) {
  for (double t = from; t <= to; t += 0.16) {
    const double a0 = t - 0.09, a1 = t + 0.09;
    cairo_move_to(cr, cx + rx * std::cos(a0), cy - ry * std::sin(a0));
    cairo_line_to(cr, cx + (rx + length) * std::cos(t), cy - (ry + length) * std::sin(t));
    cairo_line_to(cr, cx + rx * std::cos(a1), cy - ry * std::sin(a1));
    cairo_close_path(cr);
  }
  SetSource(cr, colour);
  cairo_fill_preserve(cr);
  Outline(cr, Darker(colour, 0.4), 1);
  cairo_new_path(cr);
}

// Programming: a hedgehog typing on a tiny laptop.
void Hedgehog(cairo_t* cr, Rng& rng) {
  GroundShadow(cr, 170, 90);
  // The longer, darker row goes down first and the shorter, lighter row over it, giving two layers
  // of quills.
  Spikes(cr, 112, 246, 48, 34, 0.55, 3.6, 18, Hex(0x5a3a22));
  Spikes(cr, 112, 246, 46, 32, 0.7, 3.5, 11, Hex(0x8a5a30));
  for (double x : {98.0, 136.0}) {
    EllipsePath(cr, x, 281, 11, 5);
    PaintBody(cr, Hex(0x8a5a30), 1.4);
  }
  EllipsePath(cr, 114, 250, 50, 34);
  PaintBody(cr, Hex(0xa06a3a));
  EllipsePath(cr, 128, 262, 30, 17);
  PaintBody(cr, Hex(0xf3dcb0), 0);
  // The face turned towards the laptop, with a pointed snout.
  cairo_move_to(cr, 124, 226);
  cairo_curve_to(cr, 140, 212, 168, 222, 184, 240);
  cairo_curve_to(cr, 176, 252, 150, 262, 132, 256);
  cairo_curve_to(cr, 120, 250, 116, 236, 124, 226);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xf3dcb0));
  cairo_arc(cr, 136, 220, 7, 0, 2 * M_PI);
  PaintBody(cr, Hex(0xa06a3a), 1.6);
  cairo_arc(cr, 185, 240, 5, 0, 2 * M_PI);
  PaintBody(cr, kInk, 1);
  Eye(cr, 156, 232, 3.4);
  Cheek(cr, 150, 245, 5);
  cairo_arc(cr, 168, 242, 6, 0.25 * M_PI, 0.7 * M_PI);
  Outline(cr, kInk, 1.6);
  cairo_new_path(cr);
  // The laptop: keyboard deck in front, screen facing the viewer and the hedgehog.
  cairo_move_to(cr, 186, 198);
  cairo_line_to(cr, 262, 194);
  cairo_line_to(cr, 266, 264);
  cairo_line_to(cr, 182, 266);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0x6a767c));
  cairo_move_to(cr, 192, 205);
  cairo_line_to(cr, 256, 202);
  cairo_line_to(cr, 259, 258);
  cairo_line_to(cr, 189, 259);
  cairo_close_path(cr);
  FillVertical(cr, 202, 259, Hex(0x24414c), Hex(0x16303a));
  cairo_new_path(cr);
  // The screen shows seven rows of one to three bars in four colours. Rows are indented 0, 8 or 14
  // px in turn. Each bar is 8 to 20 px long and cut off at x 250, and a row stops once x reaches
  // 246. The random pattern depends on the draws the mound has already taken from the same Rng.
  const Rgb code[] = {Hex(0x8ccf4d), Hex(0xf2c14e), Hex(0x8fcbf2), Hex(0xf08070)};
  for (int row = 0; row < 7; ++row) {
    double x = 196 + (row % 3 == 1 ? 8 : row % 3 == 2 ? 14 : 0);
    const double y = 210 + row * 6.8;
    const int words = rng.Int(1, 3);
    for (int k = 0; k < words && x < 246; ++k) {
      const double len = std::min(rng.Uniform(8, 20), 250.0 - x);
      RoundedRectPath(cr, x, y, len, 3.2, 1.6);
      SetSource(cr, code[rng.Int(0, 3)]);
      cairo_fill(cr);
      x += len + 4;
    }
  }
  cairo_move_to(cr, 176, 266);
  cairo_line_to(cr, 270, 264);
  cairo_line_to(cr, 282, 278);
  cairo_line_to(cr, 166, 280);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xc9ced2));
  // Two rows of nine keys, the second shifted 5 px left and 5 px down.
  for (int row = 0; row < 2; ++row)
    for (int k = 0; k < 9; ++k) {
      RoundedRectPath(cr, 178 - row * 5 + k * 10.5, 268 + row * 5, 8, 3.5, 1);
      SetSource(cr, Hex(0x8a969c));
      cairo_fill(cr);
    }
  RoundedRectPath(cr, 165, 279, 118, 4, 2);
  PaintBody(cr, Hex(0x8a969c), 1.2);
  // Paws on the keys.
  Capsule(cr, 148, 258, 184, 270, 5.5);
  PaintBody(cr, Hex(0xa06a3a), 1.6);
  EllipsePath(cr, 186, 270, 6, 4.5);
  PaintBody(cr, Hex(0xf3dcb0), 1.4);
}

// Graphics: a snail in a beret painting a flower at its easel.
void Snail(cairo_t* cr) {
  GroundShadow(cr, 165, 85);
  // The easel behind, with its picture.
  for (const auto& [x0, x1] : {std::pair{266.0, 252.0}, {290.0, 306.0}, {278.0, 280.0}}) {
    cairo_move_to(cr, x0, 176);
    cairo_line_to(cr, x1, 284);
  }
  Outline(cr, kWoodDark, 5);
  Outline(cr, kWood, 3);
  cairo_new_path(cr);
  RoundedRectPath(cr, 248, 178, 62, 54, 2);
  PaintBody(cr, Hex(0xfffdf5), 1.8);
  cairo_rectangle(cr, 250, 218, 58, 12);
  SetSource(cr, Hex(0x8ccf4d));
  cairo_fill(cr);
  cairo_move_to(cr, 279, 220);
  cairo_line_to(cr, 279, 202);
  Outline(cr, kLeafDark, 2);
  cairo_new_path(cr);
  Flower(cr, 279, 198, 9, kRed);
  cairo_arc(cr, 296, 188, 5, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_fill(cr);
  cairo_rectangle(cr, 246, 232, 66, 5);
  PaintBody(cr, kWood, 1.4);
  // The palette leaning on the easel's foot.
  cairo_save(cr);
  cairo_translate(cr, 284, 268);
  cairo_rotate(cr, -0.25);
  // The even-odd rule cuts the small thumb-hole ellipse out of the palette. cairo_restore returns
  // the fill rule to its previous setting afterwards.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  EllipsePath(cr, 0, 0, 24, 13);
  EllipsePath(cr, -12, 4, 3.5, 3);
  PaintBody(cr, Hex(0xd9a866), 1.6);
  const Rgb dabs[] = {kRed, kGold, Hex(0x5ab4e0), Hex(0x6fbf3f), kWhite};
  for (int i = 0; i < 5; ++i) {
    EllipsePath(cr, -6 + i * 6.5, -6 + (i % 2) * 3, 3.5, 2.8);
    SetSource(cr, dabs[i]);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The snail's body and its shell.
  const Rgb skin = Hex(0xd9c98a);
  cairo_move_to(cr, 62, 283);
  cairo_curve_to(cr, 90, 271, 150, 270, 188, 268);
  cairo_curve_to(cr, 204, 266, 208, 240, 212, 222);
  cairo_curve_to(cr, 216, 204, 244, 204, 246, 224);
  cairo_curve_to(cr, 248, 242, 238, 268, 244, 284);
  cairo_line_to(cr, 76, 286);
  cairo_curve_to(cr, 66, 286, 60, 285, 62, 283);
  cairo_close_path(cr);
  PaintBody(cr, skin);
  cairo_arc(cr, 134, 234, 46, 0, 2 * M_PI);
  PaintBody(cr, Hex(0xe8864a));
  // The spiral's radius grows linearly from 3 towards 43 over 2.2 turns. It starts at angle π,
  // left of the centre, and ends just inside the 46 px shell.
  cairo_move_to(cr, 134, 234);
  for (double t = 0; t < 4.4 * M_PI; t += 0.1) {
    const double r = 3 + 40 * t / (4.4 * M_PI);
    cairo_line_to(cr, 134 + r * std::cos(t + M_PI), 234 + r * std::sin(t + M_PI));
  }
  Outline(cr, Hex(0x9a4a1e), 3);
  cairo_new_path(cr);
  cairo_arc(cr, 120, 216, 10, 0, 2 * M_PI);
  SetSource(cr, kWhite, 0.25);
  cairo_fill(cr);
  // Eye stalks, the beret and the face.
  for (const auto& [x, y] : {std::pair{220.0, 178.0}, {246.0, 180.0}}) {
    // The left stalk rises from x 224 and the right from x 236, both from the top of the head at y
    // 214.
    cairo_move_to(cr, (x < 230 ? 224 : 236), 214);
    cairo_line_to(cr, x, y);
    Outline(cr, Darker(skin, 0.5), 6);
    Outline(cr, skin, 3.6);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 6.5, 0, 2 * M_PI);
    PaintBody(cr, kWhite, 1.6);
    cairo_arc(cr, x + 2, y + 1, 2.8, 0, 2 * M_PI);
    SetSource(cr, kInk);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, 230, 208);
  cairo_rotate(cr, -0.2);
  EllipsePath(cr, 0, 0, 16, 6.5);
  PaintBody(cr, Hex(0xb8323a), 1.6);
  cairo_arc(cr, 2, -7, 2.5, 0, 2 * M_PI);
  PaintBody(cr, Hex(0xb8323a), 1.2);
  cairo_restore(cr);
  Cheek(cr, 236, 236, 5);
  Smile(cr, 236, 232, 7);
  // The brush, held out towards the picture.
  Capsule(cr, 238, 244, 262, 222, 2.2);
  PaintBody(cr, kWood, 1.2);
  Capsule(cr, 262, 222, 267, 217, 2.6);
  PaintBody(cr, Hex(0xb8c0c4), 1.2);
  cairo_move_to(cr, 265, 215);
  cairo_curve_to(cr, 270, 208, 274, 208, 274, 212);
  cairo_curve_to(cr, 274, 216, 272, 219, 269, 219);
  cairo_close_path(cr);
  PaintBody(cr, kRed, 1.2);
}

// Each head is a small ellipse turned −0.4 rad, with a stem rising 20 px from its right side. A
// pair is joined by a thick beam; a single note gets a curved flag.
void Note(cairo_t* cr, double x, double y, Rgb colour, bool pair) {
  const double heads[2][2] = {{x, y}, {x + 16, y - 4}};
  for (int i = 0; i < (pair ? 2 : 1); ++i) {
    cairo_save(cr);
    cairo_translate(cr, heads[i][0], heads[i][1]);
    cairo_rotate(cr, -0.4);
    EllipsePath(cr, 0, 0, 6, 4.4);
    cairo_restore(cr);
    SetSource(cr, colour);
    cairo_fill(cr);
    cairo_move_to(cr, heads[i][0] + 5, heads[i][1] - 1);
    cairo_line_to(cr, heads[i][0] + 5, heads[i][1] - 21);
    Outline(cr, colour, 2.2);
    cairo_new_path(cr);
  }
  if (pair) {
    cairo_move_to(cr, x + 4, y - 21);
    cairo_line_to(cr, x + 22, y - 25);
    Outline(cr, colour, 5);
  } else {
    cairo_move_to(cr, x + 5, y - 21);
    cairo_curve_to(cr, x + 8, y - 14, x + 15, y - 14, x + 12, y - 6);
    Outline(cr, colour, 2.4);
  }
  cairo_new_path(cr);
}

// Music and sound: a songbird singing on the grass.
void Songbird(cairo_t* cr) {
  GroundShadow(cr, 152, 40);
  for (double x : {144.0, 160.0}) {
    cairo_move_to(cr, x, 268);
    cairo_line_to(cr, x - 2, 282);
    cairo_move_to(cr, x - 8, 283);
    cairo_line_to(cr, x + 5, 283);
  }
  Outline(cr, Hex(0xd97a20), 2.5);
  cairo_new_path(cr);
  const Rgb blue = Hex(0x5a8fd8);
  for (int i = 0; i < 3; ++i) {  // tail feathers
    cairo_save(cr);
    cairo_translate(cr, 116, 240);
    cairo_rotate(cr, -0.5 - i * 0.28);
    EllipsePath(cr, -22, 0, 24, 7);
    cairo_restore(cr);
    PaintBody(cr, Darker(blue, 0.15));
  }
  // cairo_new_sub_path keeps the head circle from being joined to the body ellipse by a straight
  // line.
  auto body = [](cairo_t* c) {
    EllipsePath(c, 150, 240, 42, 34);
    cairo_new_sub_path(c);
    cairo_arc(c, 178, 208, 24, 0, 2 * M_PI);
  };
  // Outlining before the fill leaves only the outer half of the 4 px stroke visible around the
  // combined shape.
  body(cr);  // outlined as one shape: the fill covers the outline where head and body meet
  Outline(cr, Darker(blue, 0.55), 4);
  cairo_new_path(cr);
  body(cr);
  PaintBody(cr, blue, 0);
  // The orange breast is clipped to the bird so it keeps the body's outline.
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  EllipsePath(cr, 168, 254, 28, 24);
  PaintBody(cr, Hex(0xf7a860), 0);
  cairo_restore(cr);
  cairo_move_to(cr, 112, 232);
  cairo_curve_to(cr, 126, 214, 156, 218, 160, 240);
  cairo_curve_to(cr, 150, 258, 124, 256, 112, 232);
  cairo_close_path(cr);
  PaintBody(cr, Darker(blue, 0.12));
  // Open beak, closed happy eye.
  cairo_move_to(cr, 197, 200);
  cairo_line_to(cr, 222, 190);
  cairo_line_to(cr, 200, 209);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xf2a03a), 1.6);
  cairo_move_to(cr, 200, 212);
  cairo_line_to(cr, 218, 216);
  cairo_line_to(cr, 198, 218);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xe08a2a), 1.6);
  cairo_arc(cr, 185, 202, 5, 1.15 * M_PI, 1.85 * M_PI);
  Outline(cr, kInk, 2.2);
  cairo_new_path(cr);
  Cheek(cr, 188, 214, 5);
  Note(cr, 226, 180, Hex(0x5a3a8a), false);
  Note(cr, 252, 168, kRed, true);
  Note(cr, 292, 186, Hex(0x3f73c8), false);
  Note(cr, 202, 168, Hex(0x4e9a34), false);
}

// Special thanks: a bee bringing a bouquet.
void Bee(cairo_t* cr) {
  GroundShadow(cr, 156, 34);
  // The dotted flight path is 5 px on and 6 px off. The dash is cleared right after the stroke so
  // later outlines are solid.
  cairo_move_to(cr, 30, 226);
  cairo_curve_to(cr, 60, 176, 90, 260, 112, 226);
  SetSource(cr, kWhite, 0.8);
  const double dash[] = {5, 6};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  for (const auto& [x, y, a] : {std::tuple{124.0, 192.0, -0.6}, {150.0, 186.0, 0.35}}) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    EllipsePath(cr, 0, 0, 14, 24);
    cairo_restore(cr);
    SetSource(cr, Hex(0xe8f6ff), 0.8);
    cairo_fill_preserve(cr);
    Outline(cr, Hex(0x6a8aa8), 1.6);
    cairo_new_path(cr);
  }
  // Only the transform is saved and restored. The rotated ellipse path survives cairo_restore
  // because cairo keeps paths in device space.
  auto body = [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 140, 234);
    cairo_rotate(c, -0.3);
    EllipsePath(c, 0, 0, 34, 27);
    cairo_restore(c);
  };
  cairo_move_to(cr, 110, 248);
  cairo_line_to(cr, 98, 258);
  cairo_line_to(cr, 114, 256);
  cairo_close_path(cr);
  PaintBody(cr, kInk, 1);
  body(cr);
  PaintBody(cr, Hex(0xf6c843));
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  // Three dark stripes, turned like the body, are clipped to it so their ends follow its edge.
  for (double x : {118.0, 136.0, 154.0}) {
    cairo_save(cr);
    cairo_translate(cr, x, 234);
    cairo_rotate(cr, -0.3);
    cairo_rectangle(cr, -4.5, -40, 9, 80);
    cairo_restore(cr);
    SetSource(cr, kInk, 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  body(cr);
  Outline(cr, Hex(0x7a5a10), 2);
  cairo_new_path(cr);
  // Head with antennae.
  for (const auto& [x0, x1, x2] : {std::tuple{172.0, 160.0, 162.0}, {186.0, 192.0, 198.0}}) {
    cairo_move_to(cr, x0, 190);
    cairo_curve_to(cr, x0, 176, x1, 170, x2, 160);
    Outline(cr, kInk, 2.2);
    cairo_new_path(cr);
    cairo_arc(cr, x2, 159, 3.6, 0, 2 * M_PI);
    PaintBody(cr, kInk, 0);
  }
  cairo_arc(cr, 180, 206, 20, 0, 2 * M_PI);
  PaintBody(cr, Hex(0xf6c843));
  Eye(cr, 178, 202, 3.6);
  Eye(cr, 191, 202, 3.6);
  Cheek(cr, 172, 212, 4.5);
  Smile(cr, 186, 208, 7);
  // The bouquet in a paper cone, held in both hands.
  Capsule(cr, 160, 240, 204, 250, 3.4);
  PaintBody(cr, kInk, 1);
  Capsule(cr, 166, 224, 200, 238, 3.4);
  PaintBody(cr, kInk, 1);
  // The leaves and flowers come before the paper cone, so the cone covers their lower ends.
  for (double a : {-2.5, -1.6, -0.6, 0.2}) Leaf(cr, 222, 226, 24, 11, a, Hex(0x6fbf3f));
  const std::tuple<double, double, Rgb> flowers[] = {{206, 214, kRed},          {224, 200, kGold},
                                                     {242, 214, Hex(0xf3e6c8)}, {214, 226, Hex(0xf08aa8)},
                                                     {232, 226, kRed},          {228, 212, Hex(0xf08aa8)}};
  for (const auto& [x, y, colour] : flowers) Flower(cr, x, y, 11, colour);
  cairo_move_to(cr, 198, 228);
  cairo_line_to(cr, 248, 230);
  cairo_line_to(cr, 216, 280);
  cairo_close_path(cr);
  PaintBody(cr, Hex(0xf7c6d0));
  for (double side : {-1.0, 1.0}) {  // a ribbon bow on the cone
    EllipsePath(cr, 219 + side * 7, 250, 7, 4.5);
    PaintBody(cr, kRed, 1.4);
  }
  cairo_arc(cr, 219, 250, 3.2, 0, 2 * M_PI);
  PaintBody(cr, kRed, 1.4);
  // The two hands are drawn last so they sit over the cone.
  for (const auto& [x, y] : {std::pair{204.0, 250.0}, {200.0, 238.0}}) {
    cairo_arc(cr, x, y, 4.6, 0, 2 * M_PI);
    PaintBody(cr, kInk, 1);
  }
}

// Each picture gets its own seed, 40 + n. The mound draws from that Rng before the character does.
void Person(const Output& out, int n, void (*draw)(cairo_t*, Rng&)) {
  Canvas canvas(320, 300);
  cairo_t* cr = canvas.cr();
  Rng rng(40 + n);
  Mound(cr, rng);
  draw(cr, rng);
  const std::string path = "gfx/credits/person" + std::to_string(n) + ".png";
  // The check covers the full width of the top 140 rows, so any stray pixel there fails the
  // picture.
  CheckClear(canvas, 0, 0, 320, 140, path);  // the page's heading shows there
  canvas.SavePng(out.Path(path));
}

}  // namespace

void GenerateCredits(const Output& out) {
  const std::pair<const char*, const char*> roles[] = {{"team leader", "Team Leader"},
                                                       {"programming", "Programming"},
                                                       {"graphics", "Graphics"},
                                                       {"music sfx", "Music & Sound"},
                                                       {"special t to", "Special Thanks To"}};
  for (const auto& [file, text] : roles) {
    TextStyle style = LightLettering(40, 3);
    style.shadowBlur = 4;
    // The 1 x 1 probe canvas exists only to supply a cairo context for measuring the text. Each
    // heading is fitted to at most 340 x 34 and size 40.
    Canvas probe(1, 1);
    style.size = FitSize(probe.cr(), out, text, 340, 34, 40, style.outlineWidth);
    SaveLettering(out, std::string("gfx/credits/") + file + ".png", text, style, 50, 24);
  }
  // Capture-free lambdas adapt the drawings that take no Rng to Person's function-pointer
  // parameter.
  Person(out, 1, [](cairo_t* cr, Rng&) { Gnome(cr); });
  Person(out, 2, Hedgehog);
  Person(out, 3, [](cairo_t* cr, Rng&) { Snail(cr); });
  Person(out, 4, [](cairo_t* cr, Rng&) { Songbird(cr); });
  Person(out, 5, [](cairo_t* cr, Rng&) { Bee(cr); });
}

}  // namespace ui
