// The options panel and its controls. The panel is drawn at (300, 200) stretched 1.15 down;
// the item pictures are light lettering that the game tints grey (200, 200, 200) to mark
// them; every control is centred on its point.
#include <cmath>

#include "interface/buttons.h"
#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

// The pot is painted after the three stems. They all start at (75, 238), inside its rim, which
// runs from y 232 to 239.2, so the rim covers where they begin.
void Panel(const Output& out) {
  Canvas canvas(500, 290);
  cairo_t* cr = canvas.cr();
  Rng rng(31);
  FramedBoard(cr, rng, {3, 2, 488, 280}, 26, {16, 15, 462, 254}, 16, Surface::Leafy);
  // A pot of flowers in the free corner below the items.
  for (int i = 0; i < 3; ++i) {
    // The flowers stand at x 58, 75 and 92; the middle one sits higher and is gold.
    const double fx = 58 + i * 17, fy = i == 1 ? 203 : 212;
    Sprig(cr, 75, 238, fx, fy, i == 0 ? -5 : 5, 1, 11);
    Flower(cr, fx, fy, 9, i == 1 ? kGold : kRed);
  }
  Pot(cr, 75, 262, 44, 30);
  // Three corners get sprays; the lower left is left to the pot.
  CornerSpray(cr, 15, 14, 1, 1, 28);
  CornerSpray(cr, 479, 14, -1, 1, 28, kGold);
  CornerSpray(cr, 479, 268, -1, -1, 28);
  canvas.SavePng(out.Path("gfx/options/ramka.png"));
}

void RoundButton(const Output& out, const std::string& path, bool plus) {
  Canvas canvas(32, 32);
  cairo_t* cr = canvas.cr();
  // The disc is centred at (15, 15) with radius 13, leaving the right and bottom of the 32-pixel
  // canvas for the shadow's offset.
  auto disc = [](cairo_t* c) { cairo_arc(c, 15, 15, 13, 0, 2 * M_PI); };
  SoftShadow(cr, disc, 1.5, 2, 1, 0.4);
  disc(cr);
  if (plus)
    FillVertical(cr, 2, 28, Hex(0x9bdc5e), Hex(0x4a9a32));
  else
    FillVertical(cr, 2, 28, Hex(0xf08070), Hex(0xb8342a));
  cairo_new_path(cr);
  Gloss(cr, 2, 2, 26, 26, 13, 0.45);
  // The fill's new_path consumed the disc, so it is built again for the outline.
  disc(cr);
  Outline(cr, plus ? kLeafDark : Hex(0x7a2018), 2);
  cairo_new_path(cr);
  auto symbol = [&](cairo_t* c) {
    cairo_move_to(c, 8.5, 15);
    cairo_line_to(c, 21.5, 15);
    if (plus) {
      cairo_move_to(c, 15, 8.5);
      cairo_line_to(c, 15, 21.5);
    }
  };
  symbol(cr);
  // A 6-wide dark stroke under a 3.2-wide white one leaves a 1.4-pixel border on each side of the
  // symbol.
  Outline(cr, plus ? kLeafDeep : Hex(0x5a1410), 6);
  Outline(cr, kWhite, 3.2);
  cairo_new_path(cr);
  canvas.SavePng(out.Path(path));
}

// The scale: a ramp rising from quiet (left) to loud (right) with notches every tenth.
void Scale(const Output& out) {
  Canvas canvas(116, 18);
  cairo_t* cr = canvas.cr();
  // The ramp's top edge runs from (5, 13) to (110, 2.5) while its bottom stays at 14, and it ends
  // in a half circle of radius 5.75 at the loud end.
  auto ramp = [](cairo_t* c) {
    cairo_move_to(c, 5, 13);
    cairo_line_to(c, 110, 2.5);
    cairo_arc(c, 110, 8.25, 5.75, -M_PI / 2, M_PI / 2);
    cairo_line_to(c, 5, 14);
    cairo_arc(c, 5, 13.5, 1.5, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(c);
  };
  SoftShadow(cr, ramp, 1, 1.5, 1, 0.45);
  ramp(cr);
  FillLinear(cr, 5, 0, 112, 0, {{0, Hex(0xbfe68c)}, {0.6, Hex(0xf2d959)}, {1, Hex(0xf59933)}});
  Outline(cr, kLeafDeep, 1.4);
  cairo_new_path(cr);
  for (int i = 1; i < 10; ++i) {
    const double x = 8 + i * 10;
    // Each notch starts 2.5 pixels below the ramp's top edge, found on the slope 10.5 / 105. At x
    // 58 the edge is at 7.7, so the notch runs from 10.2 to 13.2.
    cairo_move_to(cr, x, 14 - (x - 5) * 10.5 / 105 + 1.5);
    cairo_line_to(cr, x, 13.2);
  }
  Outline(cr, kLeafDeep, 1, 0.5);
  cairo_new_path(cr);
  canvas.SavePng(out.Path("gfx/options/zakres.png"));
}

// The knob: a drop pointing down at the scale.
void Knob(const Output& out) {
  Canvas canvas(18, 30);
  cairo_t* cr = canvas.cr();
  // The drop's tip is at (8.5, 27.5), and its top is a half circle of radius 7 about (8.5, 9).
  auto drop = [](cairo_t* c) {
    cairo_move_to(c, 8.5, 27.5);
    cairo_curve_to(c, 6, 22, 1.5, 17, 1.5, 9.5);
    cairo_arc(c, 8.5, 9, 7, M_PI, 2 * M_PI);
    cairo_curve_to(c, 15.5, 17, 11, 22, 8.5, 27.5);
    cairo_close_path(c);
  };
  SoftShadow(cr, drop, 1, 1.5, 1, 0.4);
  drop(cr);
  PaintVertical(cr, 2, 28, Hex(0xffe27a), Hex(0xd98a1a), Hex(0x7a4a08), 1.6);
  // The highlight dot sits up and to the left of the top's centre.
  cairo_arc(cr, 6, 7, 2.2, 0, 2 * M_PI);
  SetSource(cr, kWhite, 0.85);
  cairo_fill(cr);
  canvas.SavePng(out.Path("gfx/options/wskaznik.png"));
}

void OkButton(const Output& out) {
  Canvas canvas(90, 50);
  cairo_t* cr = canvas.cr();
  Rng rng(37);
  const Box body{3, 3, 82, 42};
  DrawButtonBody(cr, rng, body, Finish::Leaf, false);
  DrawButtonLabel(cr, out, "OK", body, Finish::Leaf, 30);
  canvas.SavePng(out.Path("gfx/options/ok.png"));
}

}  // namespace

void GenerateOptions(const Output& out) {
  Panel(out);
  const TextStyle label = LightLettering(30, 2.5);
  // Item labels are 40 tall with their capitals centred 20 down; On, Off and the slash use their
  // own heights and margins.
  SaveLettering(out, "gfx/options/sfx-volume.png", "Effects volume", label, 40, 20);
  SaveLettering(out, "gfx/options/music-volume.png", "Music volume", label, 40, 20);
  SaveLettering(out, "gfx/options/full-screen.png", "Full screen", label, 40, 20);
  OkButton(out);
  Scale(out);
  Knob(out);
  RoundButton(out, "gfx/options/minus.png", false);
  RoundButton(out, "gfx/options/plus.png", true);
  const TextStyle word = LightLettering(28, 2.5);
  SaveLettering(out, "gfx/options/on.png", "On", word, 34, 17, 6);
  SaveLettering(out, "gfx/options/off.png", "Off", word, 34, 17, 4);
  SaveLettering(out, "gfx/options/slash.png", "/", LightLettering(32, 2.5), 40, 19, 1);
}

}  // namespace ui
