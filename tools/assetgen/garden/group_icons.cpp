#include "garden/group_icons.h"

#include <cmath>

#include "garden/icons.h"
#include "garden/paint.h"

namespace garden {

namespace {

// The cells of the group icons overlap on screen: each picture below is placed inside its cell so
// that it keeps clear of its neighbours' pictures, since the earlier group in the menu takes the
// click where two hit areas meet.

void Toadstool(cairo_t* cr, double x, double groundY, double size) {
  RoundedRectPath(cr, x - size * 0.16, groundY - size * 0.55, size * 0.32, size * 0.55, size * 0.1);
  FillShaded(cr, Hex(0xf6efe0), 1.4);
  cairo_move_to(cr, x - size * 0.5, groundY - size * 0.5);
  cairo_curve_to(cr, x - size * 0.5, groundY - size * 1.05, x + size * 0.5, groundY - size * 1.05,
                 x + size * 0.5, groundY - size * 0.5);
  cairo_curve_to(cr, x + size * 0.2, groundY - size * 0.42, x - size * 0.2, groundY - size * 0.42,
                 x - size * 0.5, groundY - size * 0.5);
  cairo_close_path(cr);
  FillBall(cr, colour::kRed, 1.5);
  const double dots[][3] = {
      {-0.22, -0.72, 0.08}, {0.12, -0.84, 0.07}, {0.3, -0.62, 0.06}, {-0.02, -0.6, 0.05}};
  for (const auto& d : dots) {
    EllipsePath(cr, x + d[0] * size, groundY + d[1] * size, d[2] * size, d[2] * size * 0.8);
    SetSource(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

// A wooden trough or a wicker basket for the small flowers standing in it.
void Planter(cairo_t* cr, double x, double y, double w, double h, bool wicker) {
  const Rgb body = wicker ? Hex(0xc8954f) : colour::kWood;
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w - h * 0.18, y + h);
  cairo_line_to(cr, x + h * 0.18, y + h);
  cairo_close_path(cr);
  FillShaded(cr, body, 2);
  if (wicker) {  // the weave: rows of short alternating strokes
    for (double row = y + 5; row < y + h - 2; row += 5)
      for (double col = x + 6 + std::fmod(row, 10) * 0.6; col < x + w - 6; col += 9) {
        cairo_move_to(cr, col, row);
        cairo_curve_to(cr, col + 2, row - 2, col + 5, row - 2, col + 7, row);
        Stroke(cr, Darker(body, 0.3), 1.3, 0.8);
      }
  } else {
    cairo_move_to(cr, x + 3, y + h / 2);
    cairo_line_to(cr, x + w - 3, y + h / 2);
    Stroke(cr, colour::kWoodDark, 1.3, 0.8);
  }
  RoundedRectPath(cr, x - 3, y - 3, w + 6, 7, 3);
  FillShaded(cr, Lighter(body, 0.12), 2);
}

void Heap(cairo_t* cr) {
  StoneHeap().draw(cr);
  Placed(PathPiece(0, false), 80, 147, 0.95)(cr);
  Placed(Pebbles(2, false), 138, 146, 0.3)(cr);
}

}  // namespace

void WriteGroupIcons(const Output& out) {
  const std::vector<Rgb> allGrass = {colour::kSpringGrass, colour::kSummerGrass, colour::kGoldGrass};
  WriteIconStrip(out, "gfx/icons/fontanny.png", 137, 110, Placed(TieredFountain(), 74, 103, 0.56));
  WriteIconStrip(out, "gfx/icons/krasnale.png", 121, 94, [](cairo_t* cr) {
    Placed(WavingGnome(), 62, 86, 0.94)(cr);
    Toadstool(cr, 33, 86, 24);
  });
  WriteIconStrip(out, "gfx/icons/krzaczki.png", 87, 80, Placed(FruitTree(), 42, 73, 0.36));
  WriteIconStrip(out, "gfx/icons/kupy.png", 163, 153, Heap);
  WriteIconStrip(out, "gfx/icons/kwiatki.png", 81, 81, Placed(Bouquet(0), 34, 74, 0.88));
  WriteIconStrip(out, "gfx/icons/kwiaty.png", 126, 123, [](cairo_t* cr) {
    Placed(Sunflowers(), 58, 116, 0.74)(cr);
    Placed(RoseBush(), 92, 116, 0.38)(cr);
  });
  WriteIconStrip(out, "gfx/icons/wozki.png", 175, 114, Placed(TurfCart(0, allGrass), 92, 108, 0.98));

  WriteIconStrip(out, "gfx/icons/wozek1.png", 166, 104,
                 Fitted(TurfCart(0, {colour::kSpringGrass}), 166, 104));
  WriteIconStrip(out, "gfx/icons/wozek2.png", 187, 156,
                 Fitted(TurfCart(1, {colour::kSummerGrass}), 187, 156));
  WriteIconStrip(out, "gfx/icons/wozek3.png", 162, 159, Fitted(TurfCart(2, {colour::kGoldGrass}), 162, 159));
  // Picture-only items drawn over the small flowers before them: they hide only the stems.
  WriteIconStrip(out, "gfx/icons/kwiatek6-7.png", 97, 37,
                 [](cairo_t* cr) { Planter(cr, 10, 10, 77, 20, false); });
  WriteIconStrip(out, "gfx/icons/kwiatek8-9-10.png", 128, 69,
                 [](cairo_t* cr) { Planter(cr, 10, 36, 108, 26, true); });
}

}  // namespace garden
