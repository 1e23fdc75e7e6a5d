// The start screen's menu panel (drawn stretched 1.35 down, nearest sampling), the game's
// title and the six menu buttons, each a normal and a highlighted picture of one size.
#include <cmath>

#include "interface/buttons.h"
#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

// Frame outer 362 by 388 with radius 26 and parchment inner 334 by 362 with radius 14, so the
// wooden rim is 14 px wide at the sides and 13 px at the top.
void MenuPanel(const Output& out) {
  Canvas canvas(372, 400);
  cairo_t* cr = canvas.cr();
  Rng rng(29);
  FramedBoard(cr, rng, {4, 2, 362, 388}, 26, {18, 15, 334, 362}, 14, Surface::Parchment);
  // Vines climbing the side planks, clear of the buttons.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side < 0 ? 11 : 361;
    // Each vine starts on its side plank at y 390 and leans 3 px inwards by y 250 (left 11 to 14,
    // right 361 to 358), its bend mirrored by `side`.
    Sprig(cr, x, 390, x + side * -3, 250, side * 10, 7, 15);
    // The flower sits 4 px inside the vine's foot, at x 15 on the left and 357 on the right.
    Flower(cr, x - side * 4, 300, 8, side < 0 ? kGold : kRed);
  }
  canvas.SavePng(out.Path("gfx/startscreen/podklad.png"));
}

void Title(const Output& out) {
  Canvas canvas(620, 130);
  cairo_t* cr = canvas.cr();
  const double radius = 1500, baseline = 74;
  // The vine under the title follows the letters' arch and curls at both ends.
  auto archY = [&](double x) {
    // A circle of `radius` whose top touches `baseline` at x 310, so ends are lower than the
    // middle; at x 70, (x - 310) = -240 gives 1500 - sqrt(2250000 - 57600) ≈ 19.3, so y ≈ 93.3.
    // The square root needs |x - 310| ≤ 1500, and only 70..550 is used.
    return baseline + radius - std::sqrt(radius * radius - (x - 310) * (x - 310));
  };
  cairo_move_to(cr, 70, archY(70) + 34);
  // The vine runs 30 px under the arch with a ±4 px wave of period 2π · 23 ≈ 145 px, sampled every
  // 8 px.
  for (double x = 70; x <= 550; x += 8) cairo_line_to(cr, x, archY(x) + 30 + 4 * std::sin(x / 23));
  // Outline keeps the path, so the same line is stroked thick and dark, then thinner and lighter
  // on top.
  Outline(cr, kLeafDark, 5);
  Outline(cr, Hex(0x4e9a34), 2.5);
  cairo_new_path(cr);
  for (int side = -1; side <= 1; side += 2) {  // tendrils curling up from both ends
    // x is 70 or 550, the vine's two ends, and y repeats the vine's formula so each tendril starts
    // on it.
    const double x = 310 + side * 240, y = archY(x) + 30 + 4 * std::sin(x / 23);
    cairo_move_to(cr, x, y);
    for (double t = 0; t <= 2.2 * M_PI; t += 0.15) {
      // The radius shrinks from 11 to about 2 over 2.2π, giving an inward spiral about (x +
      // 11·side, y - 11) that turns opposite ways on the two sides.
      const double r = 11 - 1.3 * t, a = M_PI / 2 - side * t;
      cairo_line_to(cr, x + side * 11 + side * r * std::cos(a + M_PI) * -1 * -1, y - 11 + r * std::sin(a));
    }
    Outline(cr, kLeafDark, 4.5);
    Outline(cr, Hex(0x4e9a34), 2);
    cairo_new_path(cr);
  }
  for (int i = 0; i < 16; ++i) {
    const double x = 86 + i * 30, y = archY(x) + 30 + 4 * std::sin(x / 23);
    // 16 leaves from x 86 to 536 alternate between pointing down-right (0.55) and up-right
    // (-0.85); every third leaf, from the first, is darker.
    Leaf(cr, x, y, 20, 10, i % 2 ? 0.55 : -0.55 - 0.3, i % 3 ? Hex(0x6fbf3f) : Hex(0x4e9a34));
  }
  for (int i = 0; i < 5; ++i) {
    const double x = 130 + i * 90;
    Flower(cr, x, archY(x) + 33, 7, i % 2 ? kGold : kRed, i % 2 ? Hex(0xd9453b) : kGold);
  }
  // Leaves sprouting from behind the capital P, and sparkles.
  Leaf(cr, 52, 56, 30, 13, -2.2, Hex(0x6fbf3f));
  Leaf(cr, 52, 56, 27, 12, -1.25, Hex(0x8ccf4d));
  TextStyle style;
  style.fill = Hex(0xffe98a);
  style.gradient = true;
  style.fillBottom = Hex(0xf29a2e);
  style.outline = Hex(0x5a2e0e);
  style.outlineWidth = 3.5;
  style.haloWidth = 3.5;
  style.halo = Hex(0xfffbef);
  style.shadowOffset = 4;
  style.shadowBlur = 4;
  style.shadowAlpha = 0.45;
  // The size must be set before drawing; the last argument here is the outline plus halo width,
  // 3.5 + 3.5.
  style.size = FitSize(cr, out, "Pelwyn the Verdalon", 580, 58, 72, 7);
  // Same centre, baseline and radius as archY, so the vine follows the lettering.
  DrawArchedLettering(cr, out, "Pelwyn the Verdalon", 310, baseline, radius, style);
  Sparkle(cr, 584, 14, 9);
  Sparkle(cr, 18, 96, 6);
  canvas.SavePng(out.Path("gfx/startscreen/pelwynTheVerdalon.png"));
}

// Small pictures on the buttons' cream badge, centred on (x, y), about 30 pixels across.
void IconSprout(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  // The scale squashes the half circle into a mound 24 wide and 6 tall; restoring before the
  // stroke keeps the outline width unsquashed, while the path itself stays as built.
  cairo_translate(cr, x, y + 11);
  cairo_scale(cr, 1, 0.5);
  cairo_arc(cr, 0, 0, 12, M_PI, 2 * M_PI);
  cairo_restore(cr);
  cairo_close_path(cr);
  SetSource(cr, Hex(0x8a5a30));
  cairo_fill_preserve(cr);
  Outline(cr, Hex(0x4e3018), 1.5);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + 8);
  cairo_line_to(cr, x, y - 4);
  Outline(cr, kLeafDark, 2.5);
  cairo_new_path(cr);
  // Two leaves from the stem's top, one up-left and one up-right.
  Leaf(cr, x, y - 4, 14, 8, -M_PI + 0.5);
  Leaf(cr, x, y - 4, 15, 8, -0.5, Hex(0x8ccf4d));
}

void IconPicture(cairo_t* cr, double x, double y) {
  RoundedRectPath(cr, x - 14, y - 11, 28, 22, 2);
  SetSource(cr, kWood);
  cairo_fill_preserve(cr);
  Outline(cr, kWoodDark, 1.5);
  cairo_new_path(cr);
  cairo_rectangle(cr, x - 10, y - 7, 20, 14);
  // FillVertical keeps the path, hence the new_path before the hill.
  FillVertical(cr, y - 7, y + 7, Hex(0x8fcbf2), Hex(0xe3f3fc));
  cairo_new_path(cr);
  cairo_move_to(cr, x - 10, y + 7);
  cairo_curve_to(cr, x - 6, y - 1, x + 2, y - 1, x + 10, y + 4);
  cairo_line_to(cr, x + 10, y + 7);
  cairo_close_path(cr);
  SetSource(cr, Hex(0x5da83a));
  cairo_fill(cr);
  cairo_arc(cr, x + 5, y - 3, 2.5, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_fill(cr);
}

void IconCog(cairo_t* cr, double x, double y) {
  const int teeth = 8;
  for (int i = 0; i < 2 * teeth; ++i) {
    // 16 arcs of π/8 each alternate between radius 14 (teeth) and 10.5 (gaps), trimmed by 0.06 rad
    // at both ends; cairo joins consecutive arcs with straight lines, which form the teeth's
    // flanks.
    const double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth, r = i % 2 ? 10.5 : 14;
    cairo_arc(cr, x, y, r, a0 + 0.06, a1 - 0.06);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // Drawn in the opposite direction, so under cairo's default winding rule the hub is cut out.
  cairo_arc_negative(cr, x, y, 4.5, 0, -2 * M_PI);
  PaintVertical(cr, y - 14, y + 14, Hex(0xc6ccd0), Hex(0x7d878d), Hex(0x3e4a50), 1.6);
}

void StarPath(cairo_t* cr, double x, double y, double r) {
  for (int i = 0; i < 10; ++i) {
    // Ten vertices 36° apart from the top, alternating outer radius and 0.45 of it; the first
    // line_to acts as a move_to.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

void IconStar(cairo_t* cr, double x, double y) {
  StarPath(cr, x, y + 1, 15);
  PaintVertical(cr, y - 14, y + 14, Hex(0xffe27a), Hex(0xf0a020), Hex(0x9a5a08), 1.8);
}

void HeartPath(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y + s * 0.9);
  cairo_curve_to(cr, x - s * 1.3, y - s * 0.1, x - s * 0.7, y - s * 1.1, x, y - s * 0.45);
  cairo_curve_to(cr, x + s * 0.7, y - s * 1.1, x + s * 1.3, y - s * 0.1, x, y + s * 0.9);
  cairo_close_path(cr);
}

void IconHeart(cairo_t* cr, double x, double y) {
  HeartPath(cr, x, y + 1, 14);
  PaintVertical(cr, y - 14, y + 14, Hex(0xf47a6e), Hex(0xc2302a), Hex(0x7a1a14), 1.8);
  cairo_arc(cr, x - 5, y - 3, 2.5, 0, 2 * M_PI);
  SetSource(cr, kWhite, 0.7);
  cairo_fill(cr);
}

void IconDoor(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x - 10, y + 14);
  cairo_line_to(cr, x - 10, y - 5);
  cairo_arc(cr, x, y - 5, 10, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + 10, y + 14);
  cairo_close_path(cr);
  PaintVertical(cr, y - 15, y + 14, Hex(0xc08850), Hex(0x8a5a2e), kWoodDark, 1.8);
  // Both plank lines are stroked together, once, at half alpha.
  for (double px : {x - 3.5, x + 3.5}) {
    cairo_move_to(cr, px, y - 10);
    cairo_line_to(cr, px, y + 12);
  }
  Outline(cr, kWoodDark, 1, 0.5);
  cairo_new_path(cr);
  cairo_arc(cr, x + 6, y + 3, 2, 0, 2 * M_PI);
  SetSource(cr, kGold);
  cairo_fill(cr);
}

struct MenuButton {
  const char* file;
  const char* label;
  void (*icon)(cairo_t*, double, double);
};

void MenuButtons(const Output& out) {
  const MenuButton buttons[] = {
      {"newgarden", "New Garden", IconSprout}, {"mygardens", "My Gardens", IconPicture},
      {"options", "Options", IconCog},         {"moreGames", "More Games", IconStar},
      {"credits", "Credits", IconHeart},       {"exit", "Exit", IconDoor},
  };
  // Both states of one button share a seed, so their random detail matches; the six buttons get
  // seeds 300 to 305.
  std::uint64_t seed = 300;
  for (const MenuButton& b : buttons) {
    for (bool lit : {false, true}) {
      Canvas canvas(280, 64);
      cairo_t* cr = canvas.cr();
      Rng rng(seed);
      const Box body{3, 3, 272, 56};
      DrawButtonBody(cr, rng, body, Finish::Leaf, lit);
      // The badge centre is (31, 31), and radius 21 leaves 7 px of the 56 px body above and below.
      const double bx = body.x + body.h / 2, by = body.y + body.h / 2;
      SoftShadow(
          cr, [&](cairo_t* c) { cairo_arc(c, bx, by, 21, 0, 2 * M_PI); }, 1, 2, 2, 0.35);
      cairo_arc(cr, bx, by, 21, 0, 2 * M_PI);
      PaintVertical(cr, by - 21, by + 21, lit ? Hex(0xffffff) : Lighter(kParchment, 0.3),
                    lit ? Hex(0xfff0b0) : Hex(0xe8d9b0), kLeafDark, 2);
      b.icon(cr, bx, by);
      // The label fills the body right of the badge: x from 59, 212 wide.
      DrawButtonLabel(cr, out, b.label, {body.x + body.h, body.y, body.w - body.h - 4, body.h}, Finish::Leaf,
                      30);
      // The highlighted picture adds "2", e.g. newgarden2.png.
      canvas.SavePng(out.Path(std::string("gfx/startscreen/") + b.file + (lit ? "2" : "") + ".png"));
    }
    ++seed;
  }
}

}  // namespace

void GenerateStartScreen(const Output& out) {
  MenuPanel(out);
  Title(out);
  MenuButtons(out);
}

}  // namespace ui
