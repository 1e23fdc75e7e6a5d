// Carts loaded with turf: the pictures of the palette's grass choices.
#include <cmath>

#include "garden/art.h"
#include "garden/paint.h"

namespace garden {

namespace {

// Outline width; slab and roll outlines use 0.8 of it.
constexpr double kLine = 2.0;
const Rgb kSoil = Hex(0x7a5234);

// A cut slab of turf: soil below, a grass top with blades standing along its upper edge.
void TurfSlab(cairo_t* cr, double x, double y, double w, double h, Rgb grass, Rng& rng) {
  // The soil fills the lower 70%; the grass top, drawn after, overlaps its upper part and is 1 px
  // wider on each side.
  RoundedRectPath(cr, x, y + h * 0.3, w, h * 0.7, 3);
  FillShaded(cr, kSoil, kLine * 0.8);
  RoundedRectPath(cr, x - 1, y, w + 2, h * 0.48, 4);
  FillShaded(cr, grass, kLine * 0.8);
  // Blade spacing and shape come from the shared rng, so adding or reordering slabs changes the
  // blades of every later slab.
  for (double bx = x + 2; bx < x + w - 1; bx += rng.Uniform(2.5, 4)) {
    cairo_move_to(cr, bx, y + 2);
    cairo_rel_line_to(cr, rng.Uniform(-1.5, 1.5), -rng.Uniform(3, 6));
    Stroke(cr, rng.Uniform(0, 1) < 0.5 ? Lighter(grass, 0.35) : Darker(grass, 0.25), 1.3);
  }
}

// A roll of turf seen from its end: a spiral of soil in grass.
void TurfRoll(cairo_t* cr, double cx, double cy, double r, Rgb grass) {
  EllipsePath(cr, cx, cy, r, r);
  FillBall(cr, grass, kLine * 0.8);
  cairo_move_to(cr, cx, cy);
  for (int i = 1; i < 40; ++i) {
    // 39 segments of 0.45 rad make about 2.8 turns, the radius growing linearly to 0.78 r.
    const double a = i * 0.45, rr = r * 0.8 * i / 40;
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  Stroke(cr, kSoil, 1.6);
}

void Wheel(cairo_t* cr, double cx, double cy, double r) {
  EllipsePath(cr, cx, cy, r, r);
  FillShaded(cr, colour::kWoodDark, kLine);
  EllipsePath(cr, cx, cy, r * 0.72, r * 0.72);
  FillShaded(cr, colour::kWood, kLine * 0.7);
  // Six spokes 60 degrees apart, reaching the edge of the inner disc at 0.72 r.
  for (int i = 0; i < 6; ++i) {
    const double a = M_PI * i / 3;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72);
    Stroke(cr, colour::kWoodDark, 2.4);
  }
  EllipsePath(cr, cx, cy, r * 0.2, r * 0.2);
  FillBall(cr, Hex(0x8c8c8c), 1.2);
}

// Planks: a wooden box side with board joints.
void PlankSide(cairo_t* cr, const std::vector<Pt>& outline, int boards) {
  cairo_move_to(cr, outline[0].x, outline[0].y);
  for (const Pt& p : outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  FillShaded(cr, colour::kWood, kLine);
  const double top = outline[0].y, bottom = outline[2].y;
  for (int i = 1; i < boards; ++i) {
    // boards - 1 joints split the height evenly, inset 2 px from each side; for the wheelbarrow
    // (top 34, bottom 66, 3 boards) they lie near y 44.7 and 55.3.
    const double y = top + (bottom - top) * i / boards;
    const double t = (y - top) / (bottom - top);
    cairo_move_to(cr, outline[0].x + (outline[3].x - outline[0].x) * t + 2, y);
    cairo_line_to(cr, outline[1].x + (outline[2].x - outline[1].x) * t - 2, y);
    Stroke(cr, colour::kWoodDark, 1.3, 0.8);
  }
}

}  // namespace

Art TurfCart(int style, std::vector<Rgb> turf) {
  // style indexes this table directly, so it must be 0, 1 or 2.
  const double sizes[][2] = {{150, 100}, {170, 142}, {152, 148}};
  Art art{sizes[style][0], sizes[style][1], nullptr};
  art.foot = BaseFootprint(art.width, art.height, art.width / 2, 0.7, 0.15);
  // turf is captured by value, so the Art keeps its colours after the caller's vector is gone.
  art.draw = [style, turf](cairo_t* cr) {
    // A fixed seed per style draws each cart the same on every run.
    Rng rng(800 + style);
    // Colours repeat in turn; turf must not be empty, since the index is taken modulo its size.
    auto grass = [&turf](int i) { return turf[i % turf.size()]; };
    if (style == 0) {  // wheelbarrow: wheel at the front (left), handles to the right
      // Everything moves 6 px down, so the leg ending at y 90 reaches 96 in the 100-pixel box.
      cairo_translate(cr, 0, 6);
      // Each handle or pole is stroked twice, wide and dark then narrow and light, giving a wooden
      // bar with an outline.
      cairo_move_to(cr, 110, 58);
      cairo_line_to(cr, 146, 40);
      Stroke(cr, colour::kWoodDark, 6);
      cairo_move_to(cr, 110, 58);
      cairo_line_to(cr, 146, 40);
      Stroke(cr, colour::kWood, 3.4);
      cairo_move_to(cr, 100, 64);
      cairo_line_to(cr, 104, 90);
      Stroke(cr, Hex(0x4d5560), 4);
      // Slabs go back to front; the plank side and wheel drawn after cover their lower parts.
      TurfSlab(cr, 24, 14, 44, 28, grass(1), rng);
      TurfSlab(cr, 70, 13, 44, 28, grass(2), rng);
      TurfSlab(cr, 46, 0, 46, 26, grass(0), rng);
      PlankSide(cr, {{18, 34}, {120, 34}, {104, 66}, {36, 66}}, 3);
      Wheel(cr, 32, 74, 18);
    } else if (style == 1) {  // wagon with a pulling pole
      cairo_move_to(cr, 30, 104);
      cairo_line_to(cr, 3, 78);
      Stroke(cr, colour::kWoodDark, 6);
      cairo_move_to(cr, 30, 104);
      cairo_line_to(cr, 3, 78);
      Stroke(cr, colour::kWood, 3.4);
      // A stack of 3, 2 and 1 slabs, each row 19 px further right and 22 px higher: row 0 at x 30,
      // 68, 106, row 2 alone at x 68; row + i varies neighbouring colours.
      for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
          TurfSlab(cr, 30 + row * 19 + i * 38, 64 - row * 22, 38, 24, grass(row + i), rng);
      TurfRoll(cr, 142, 40, 14, grass(2));
      PlankSide(cr, {{20, 78}, {164, 78}, {160, 114}, {24, 114}}, 3);
      // Wheels of radius 21 at y 120 end at 141, inside the 142-pixel box.
      Wheel(cr, 46, 120, 21);
      Wheel(cr, 138, 120, 21);
    } else {  // handcart: a deep box on two wheels, rolls of turf piled up
      cairo_move_to(cr, 120, 90);
      cairo_line_to(cr, 150, 72);
      Stroke(cr, colour::kWoodDark, 6);
      cairo_move_to(cr, 120, 90);
      cairo_line_to(cr, 150, 72);
      Stroke(cr, colour::kWood, 3.4);
      // Six rolls of radius 17 in a 3-2-1 pile, 34 px apart so neighbours touch.
      const double rolls[][3] = {{30, 74, 17}, {64, 74, 17}, {98, 74, 17},
                                 {47, 46, 17}, {81, 46, 17}, {64, 20, 17}};
      for (int i = 0; i < 6; ++i) TurfRoll(cr, rolls[i][0], rolls[i][1], rolls[i][2], grass(i));
      PlankSide(cr, {{8, 80}, {124, 80}, {118, 122}, {14, 122}}, 3);
      Wheel(cr, 64, 124, 22);
      // This leg reaches y 146 of the 148-pixel box.
      cairo_move_to(cr, 22, 122);
      cairo_line_to(cr, 20, 146);
      Stroke(cr, Hex(0x4d5560), 4);
    }
  };
  return art;
}

}  // namespace garden
