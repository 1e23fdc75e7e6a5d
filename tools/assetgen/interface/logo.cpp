// The maker's intro logo: a red badge, a white frame and a light swoosh around the blue bar
// that the game draws from x 522 to 782, the seven letters of the maker's word "TOTAimi"
// (five pictures: T, O, A, i, m) and the slogan under them.
#include <cmath>

#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

// The badge spans canvas x 242..525 (picture 0..283) and y 300..400; the bar covers its
// right end, so only its left corners are rounded.
void Badge(const Output& out) {
  Canvas canvas(292, 112);
  cairo_t* cr = canvas.cr();
  auto shape = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, 16, 16, 16, M_PI, 3 * M_PI / 2);
    cairo_line_to(c, 283, 0);
    cairo_line_to(c, 283, 100);
    cairo_arc(c, 16, 84, 16, M_PI / 2, M_PI);
    cairo_close_path(c);
  };
  SoftShadow(cr, shape, 5, 7, 4, 0.4);
  shape(cr);
  FillVertical(cr, 0, 100, Hex(0xee6a55), Hex(0xc2372c));
  cairo_new_path(cr);
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  Gloss(cr, 0, 0, 283, 100, 16, 0.35);
  cairo_restore(cr);
  canvas.SavePng(out.Path("gfx/logo/czerw z cieniem.png"));
}

void Frame(const Output& out) {
  Canvas canvas(529, 100);
  cairo_t* cr = canvas.cr();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  RoundedRectPath(cr, 0.5, 0.5, 528, 99, 12);
  RoundedRectPath(cr, 5, 5, 519, 90, 8);
  SetSource(cr, kWhite);
  cairo_fill_preserve(cr);
  Outline(cr, Hex(0x8a9ab0), 1, 0.5);
  cairo_new_path(cr);
  canvas.SavePng(out.Path("gfx/logo/biala ramka.png"));
}

// A light crescent sweeping from the lower left up to the upper right, behind the letters.
void Swoosh(const Output& out) {
  Canvas canvas(529, 100);
  cairo_t* cr = canvas.cr();
  cairo_move_to(cr, 14, 94);
  cairo_curve_to(cr, 160, 40, 330, 8, 520, 12);
  cairo_curve_to(cr, 330, 24, 170, 56, 14, 94);
  cairo_close_path(cr);
  FillLinear(cr, 14, 0, 520, 0, {{0, kWhite, 0.25}, {0.5, kWhite, 0.75}, {1, kWhite, 0.95}});
  cairo_new_path(cr);
  cairo_move_to(cr, 40, 97);
  cairo_curve_to(cr, 200, 60, 360, 36, 524, 34);
  SetSource(cr, kWhite, 0.4);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  canvas.SavePng(out.Path("gfx/logo/luk.png"));
}

// One letter centred in a w x h picture with its baseline at `baseline`.
void Letter(const Output& out, const std::string& glyph, int w, int h, double baseline, double size,
            const std::string& path) {
  Canvas canvas(w, h);
  cairo_t* cr = canvas.cr();
  TextStyle style;
  style.size = size;
  style.fill = kWhite;
  style.gradient = true;
  style.fillBottom = Hex(0xfff0c8);
  style.outline = Hex(0x2a2350);
  style.outlineWidth = 2;
  style.shadowOffset = 2.5;
  style.shadowBlur = 2;
  style.shadowAlpha = 0.35;
  cairo_text_extents_t e;
  UseFont(cr, out, size);
  cairo_text_extents(cr, glyph.c_str(), &e);
  DrawLetteringAt(cr, out, glyph, (w - e.width) / 2 - e.x_bearing - 1, baseline, style);
  canvas.SavePng(out.Path(path));
}

void Slogan(const Output& out) {
  Canvas canvas(529, 40);
  TextStyle style;
  style.fill = Hex(0x2b3a8f);
  style.gradient = true;
  style.fillBottom = Hex(0x1c2766);
  style.outline = kWhite;
  style.outlineWidth = 1.5;
  style.shadowAlpha = 0.2;
  style.shadowOffset = 1.5;
  style.size = 28;
  DrawLettering(canvas.cr(), out, "games for the whole family", 264, 19, style);
  canvas.SavePng(out.Path("gfx/logo/slogan.png"));
}

}  // namespace

void GenerateLogo(const Output& out) {
  Badge(out);
  Frame(out);
  Swoosh(out);
  // Capitals rest with their tops at y 330 (pictures at most 78 x 62), the small letters at
  // y 315 (at most 38 or 78 wide, 80 tall); one baseline, canvas y 389, holds them all.
  Canvas probe(1, 1);
  const double size = FitSize(probe.cr(), out, "T", 76, 56, 100, 2);
  Letter(out, "T", 78, 62, 59, size, "gfx/logo/letter1.png");
  Letter(out, "O", 78, 62, 59, size, "gfx/logo/letter2.png");
  Letter(out, "A", 78, 62, 59, size, "gfx/logo/letter3.png");
  Letter(out, "i", 38, 80, 74, size, "gfx/logo/letter4.png");
  Letter(out, "m", 78, 80, 74, size, "gfx/logo/letter5.png");
  Slogan(out);
}

}  // namespace ui
