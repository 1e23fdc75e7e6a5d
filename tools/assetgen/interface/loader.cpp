// The loading picture. The game draws a white bar at 60% alpha over picture-relative
// (41, 114)-(225, 131) and the maker's address in 14-pixel white text from (68, 157), so the
// picture gives both a dark bed to lie on.
#include <cmath>

#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

void Seedling(cairo_t* cr, double x, double ground) {
  cairo_save(cr);
  cairo_translate(cr, x, ground);
  cairo_scale(cr, 1, 0.45);
  cairo_arc(cr, 0, 0, 30, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  PaintVertical(cr, ground - 14, ground, Hex(0x9a6a3e), Hex(0x6e4522), Hex(0x4e3018), 2);
  cairo_move_to(cr, x, ground - 10);
  cairo_curve_to(cr, x - 2, ground - 22, x + 3, ground - 30, x, ground - 40);
  Outline(cr, kLeafDark, 5);
  Outline(cr, Hex(0x6fbf3f), 2.5);
  cairo_new_path(cr);
  Leaf(cr, x, ground - 40, 24, 13, -M_PI + 0.45, Hex(0x6fbf3f));
  Leaf(cr, x, ground - 40, 26, 14, -0.4, Hex(0x8ccf4d));
}

// A banner with notched tails, between x0 and x1 and from y to y + h.
void Ribbon(cairo_t* cr, double x0, double x1, double y, double h) {
  for (double side : {-1.0, 1.0}) {  // tails tucked behind the band
    const double edge = side < 0 ? x0 : x1;
    cairo_move_to(cr, edge - side * 10, y + 5);
    cairo_line_to(cr, edge + side * 12, y + 5);
    cairo_line_to(cr, edge + side * 5, y + 5 + h / 2);
    cairo_line_to(cr, edge + side * 12, y + h + 5);
    cairo_line_to(cr, edge - side * 10, y + h + 5);
    cairo_close_path(cr);
    SetSource(cr, Hex(0x2a5e20));
    cairo_fill_preserve(cr);
    Outline(cr, kLeafDeep, 1.6);
    cairo_new_path(cr);
  }
  RoundedRectPath(cr, x0, y, x1 - x0, h, 3);
  PaintVertical(cr, y, y + h, Hex(0x3f8a2e), Hex(0x2c6622), kLeafDeep, 1.8);
  cairo_move_to(cr, x0 + 3, y + 3);
  cairo_line_to(cr, x1 - 3, y + 3);
  Outline(cr, Hex(0x8ccf4d), 1.2, 0.6);
  cairo_new_path(cr);
}

}  // namespace

void GenerateLoader(const Output& out) {
  Canvas canvas(256, 200);
  cairo_t* cr = canvas.cr();
  Rng rng(23);
  const Box board{4, 4, 244, 188};
  auto boardShape = [&](cairo_t* c) { RoundedRectPath(c, board.x, board.y, board.w, board.h, 20); };
  SoftShadow(cr, boardShape, 3, 4, 3, 0.4);
  cairo_save(cr);
  boardShape(cr);
  cairo_clip(cr);
  ParchmentTexture(cr, rng, board.x, board.y, board.w, board.h);
  cairo_restore(cr);
  boardShape(cr);
  Outline(cr, kLeaf, 6);
  Outline(cr, kLeafDark, 2);
  cairo_new_path(cr);
  RoundedRectPath(cr, board.x + 3, board.y + 3, board.w - 6, board.h - 6, 17);
  Outline(cr, Hex(0x8ccf4d), 1.5, 0.9);
  cairo_new_path(cr);
  CornerSpray(cr, 10, 10, 1, 1, 22, kGold);
  CornerSpray(cr, 242, 10, -1, 1, 22);

  TextStyle heading;
  heading.fill = Hex(0x6a4a2a);
  heading.gradient = true;
  heading.fillBottom = kBrownText;
  heading.outline = Hex(0xfff8e6);
  heading.outlineWidth = 2;
  heading.shadowAlpha = 0.3;
  heading.size = 30;
  DrawLettering(cr, out, "Loading...", 128, 30, heading);
  Seedling(cr, 128, 100);

  // The bar's trough: darker than the white bar drawn over it, a little larger all round.
  auto trough = [](cairo_t* c) { RoundedRectPath(c, 36, 109, 194, 27, 9); };
  trough(cr);
  FillVertical(cr, 109, 136, Hex(0x24501c), Hex(0x3a7a2c));
  cairo_new_path(cr);
  InnerShadow(cr, trough, 2, 3, 3, 0.6);
  trough(cr);
  Outline(cr, Hex(0xc9a86a), 2.5);
  Outline(cr, Hex(0x6e4522), 1);
  cairo_new_path(cr);

  // The caption's bed; its text is a setting, so the ribbon leaves room to spare.
  const double captionWidth = TextWidth(cr, out, "WWW.TOLMERA.EXAMPLE", 14);
  Ribbon(cr, 56, std::max(236.0, 68 + captionWidth + 10), 151, 26);
  canvas.SavePng(out.Path("gfx/loader/loading.png"));
}

}  // namespace ui
