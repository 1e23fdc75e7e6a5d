// The two mouse pointers: the menus' gardening glove, whose fingertip is the hot spot (22, 8),
// and the editor's shovel, whose blade tip sits at (W / 3, H / 4).
#include <cmath>

#include "interface/checks.h"
#include "interface/families.h"
#include "interface/paint.h"

namespace ui {

namespace {

const Rgb kGlove = Hex(0x7cc44a), kGloveLine = Hex(0x2f6b25);

void GlovePart(cairo_t* cr, const Shape& part, double top, double bottom) {
  part(cr);
  PaintVertical(cr, top, bottom, Lighter(kGlove, 0.3), Darker(kGlove, 0.12), kGloveLine, 1.8);
}

void Glove(const Output& out) {
  const std::string path = "gfx/coursors/kursorMain.png";
  Canvas canvas(40, 48);
  cairo_t* cr = canvas.cr();
  const Shape palm = [](cairo_t* c) { RoundedRectPath(c, 14.5, 21, 22, 20, 7); };
  const Shape curled = [](cairo_t* c) {
    for (int i = 0; i < 3; ++i) Capsule(c, 27.5, 24 + i * 4.8, 34, 24 + i * 4.8, 2.7);
  };
  const Shape index = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 22.5, 12.5, 4.5, M_PI, 2 * M_PI);
    cairo_line_to(c, 29.2, 28);
    cairo_line_to(c, 20.2, 28);
    cairo_close_path(c);
  };
  const Shape thumb = [](cairo_t* c) { Capsule(c, 19.5, 33.5, 13.5, 28.5, 3.6); };
  const Shape cuff = [](cairo_t* c) { RoundedRectPath(c, 13, 38.5, 24, 8.5, 3); };
  SoftShadow(
      cr,
      [&](cairo_t* c) {
        for (const Shape* s : {&palm, &curled, &index, &thumb, &cuff}) (*s)(c);
      },
      2, 2, 2, 0.4);
  GlovePart(cr, palm, 23, 41);
  GlovePart(cr, curled, 22, 38);
  GlovePart(cr, index, 8, 28);
  GlovePart(cr, thumb, 22, 38);
  // Stitching on the back of the hand and a highlight down the finger.
  cairo_move_to(cr, 20.5, 31);
  cairo_curve_to(cr, 22, 33, 24, 33.5, 26, 33);
  Outline(cr, kGloveLine, 1, 0.6);
  cairo_new_path(cr);
  Capsule(cr, 21, 13, 22.2, 22, 1);
  SetSource(cr, kWhite, 0.5);
  cairo_fill(cr);
  cuff(cr);
  PaintVertical(cr, 38.5, 47, Lighter(kParchment, 0.3), Hex(0xe2d2aa), Hex(0x8a6a3a), 1.6);
  cairo_rectangle(cr, 14, 41.5, 22, 2.4);
  SetSource(cr, kRed);
  cairo_fill(cr);
  CheckTip(canvas, 22, 8, -0.15, -1, path);
  canvas.SavePng(out.Path(path));
}

void Shovel(const Output& out) {
  const std::string path = "gfx/coursors/kursor.png";
  const int w = 64, h = 80, tipX = w / 3, tipY = h / 4;
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  // Drawn along the axis from the blade tip down to the grip: u forward, v across.
  const double angle = std::atan2(52.0, 33.0);
  cairo_translate(cr, tipX + 0.5, tipY + 0.5);
  cairo_rotate(cr, angle - M_PI / 2);  // +y of the drawing runs down the handle
  const Shape blade = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 0, 2.2, 2.2, M_PI, 2 * M_PI);  // a slightly rounded point keeps the tip pixel solid
    cairo_curve_to(c, 5, 6, 9.5, 10, 9.5, 16);
    cairo_line_to(c, 9.5, 22);
    cairo_curve_to(c, 9.5, 24, 8, 25, 6, 25);
    cairo_line_to(c, -6, 25);
    cairo_curve_to(c, -8, 25, -9.5, 24, -9.5, 22);
    cairo_line_to(c, -9.5, 16);
    cairo_curve_to(c, -9.5, 10, -5, 6, -2.2, 2.2);
    cairo_close_path(c);
  };
  const Shape socket = [](cairo_t* c) {
    cairo_move_to(c, -5, 24);
    cairo_line_to(c, 5, 24);
    cairo_line_to(c, 2.8, 31);
    cairo_line_to(c, -2.8, 31);
    cairo_close_path(c);
  };
  const Shape shaft = [](cairo_t* c) { RoundedRectPath(c, -2.4, 30, 4.8, 24, 1.5); };
  const Shape grip = [](cairo_t* c) { Capsule(c, -6.5, 56.5, 6.5, 56.5, 3.6); };
  const Shape neck = [](cairo_t* c) { RoundedRectPath(c, -2.6, 52, 5.2, 5, 1); };
  SoftShadow(
      cr,
      [&](cairo_t* c) {
        for (const Shape* s : {&blade, &socket, &shaft, &grip, &neck}) (*s)(c);
      },
      3, 3, 2, 0.4);
  shaft(cr);
  FillLinear(cr, -2.4, 0, 2.4, 0, {{0, Hex(0xd99e61)}, {1, Hex(0x8c592b)}});
  Outline(cr, kWoodDark, 1.6);
  cairo_new_path(cr);
  for (const Shape* s : {&neck, &grip}) {
    (*s)(cr);
    PaintVertical(cr, 52, 60, Lighter(kRed, 0.25), Darker(kRed, 0.15), Hex(0x7a2018), 1.6);
  }
  for (const Shape* s : {&socket, &blade}) {
    (*s)(cr);
    FillLinear(cr, -9.5, 0, 9.5, 0, {{0, Hex(0xedf2f5)}, {0.55, Hex(0xbdc7cc)}, {1, Hex(0x808c94)}});
    Outline(cr, Hex(0x3e4a50), 1.6);
    cairo_new_path(cr);
  }
  // A ridge down the blade and a glint on its lit side.
  cairo_move_to(cr, 0, 7);
  cairo_line_to(cr, 0, 23);
  Outline(cr, Hex(0x6a767c), 1.2, 0.8);
  cairo_new_path(cr);
  cairo_move_to(cr, -5, 11);
  cairo_line_to(cr, -6, 19);
  Outline(cr, kWhite, 1.6, 0.9);
  cairo_new_path(cr);
  CheckTip(canvas, tipX, tipY, -std::cos(angle), -std::sin(angle), path);
  canvas.SavePng(out.Path(path));
}

}  // namespace

void GeneratePointers(const Output& out) {
  Glove(out);
  Shovel(out);
}

}  // namespace ui
