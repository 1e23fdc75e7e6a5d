// Flowers: single blooms on a stem, and bouquets (clumps of several) for the flower brushes.
#include <cmath>

#include "garden/art.h"
#include "garden/paint.h"

namespace garden {

namespace {

// Outline width for leaves and the larger flower parts.
constexpr double kLine = 1.5;
const Rgb kStem = Hex(0x3f8a2e);

void StemCurve(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  // The first pass strokes the outline colour 2 px wider, the second the stem on top, leaving a 1
  // px edge on each side.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    // The first control point is straight above the base and the second straight below the tip, so
    // the stem leaves the ground and meets the head upright.
    cairo_curve_to(cr, x0, y0 - (y0 - y1) * 0.5, x1, y1 + (y0 - y1) * 0.3, x1, y1);
    Stroke(cr, pass == 0 ? OutlineOf(kStem) : kStem, pass == 0 ? width + 2 : width);
  }
}

// A leaf from its base, pointing along `angle` (radians, 0 = right); `narrow` for blades.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, bool narrow) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  // Blades are half as wide as rounded leaves; the lower edge bulges only 0.8 as far as the upper.
  const double w = length * (narrow ? 0.16 : 0.32);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -w, length * 0.7, -w, length, 0);
  cairo_curve_to(cr, length * 0.7, w * 0.8, length * 0.3, w * 0.8, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
  FillShaded(cr, colour::kLeafLight, 1.2);
}

// Only adds a closed sub-path; callers fill it, and petals added in a row form one path filled at
// once.
void Petal(cairo_t* cr, double x, double y, double angle, double length, double width) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.2, -width, length * 0.9, -width, length, 0);
  cairo_curve_to(cr, length * 0.9, width, length * 0.2, width, 0, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The flower head centred at (x, y), about `s` across.
void Head(cairo_t* cr, Bloom bloom, double x, double y, double s, Rgb colour, Rng& rng) {
  // r is half the size, so most offsets below are fractions of the head's radius.
  const double r = s / 2;
  switch (bloom) {
    case Bloom::kTulip: {
      const Rgb back = Darker(colour, 0.15);
      // The back petal points straight up from just below the centre, 1.9 r long; the two side
      // petals drawn after overlap it.
      Petal(cr, x, y + r * 0.9, -M_PI / 2, r * 1.9, r * 0.55);
      FillShaded(cr, back, kLine);
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x, y + r);
        cairo_curve_to(cr, x + side * r * 1.1, y + r * 0.7, x + side * r * 1.0, y - r * 0.3,
                       x + side * r * 0.75, y - r * 0.95);
        cairo_curve_to(cr, x + side * r * 0.3, y - r * 0.5, x + side * r * 0.05, y, x, y + r);
        cairo_close_path(cr);
        // The right petal is 5% darker than the left.
        FillShaded(cr, side < 0 ? colour : Darker(colour, 0.05), kLine);
      }
      break;
    }
    case Bloom::kDaisy: {
      // Twelve petals offset 0.1 rad make one path, filled and then outlined through fill_preserve
      // before the centre ball goes on top.
      for (int i = 0; i < 12; ++i) Petal(cr, x, y, 2 * M_PI * i / 12 + 0.1, r, r * 0.22);
      SetSource(cr, colour);
      cairo_fill_preserve(cr);
      Stroke(cr, OutlineOf(colour), 0.9, 0.8);
      EllipsePath(cr, x, y, r * 0.34, r * 0.34);
      FillBall(cr, Hex(0xf2c230), 1.1);
      break;
    }
    case Bloom::kPoppy: {
      for (int i = 0; i < 4; ++i) {
        // Four ellipses on the diagonals overlap into a cup of petals.
        const double a = M_PI / 4 + M_PI / 2 * i;
        EllipsePath(cr, x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.42, r * 0.62, r * 0.58);
        FillBall(cr, colour, kLine);
      }
      EllipsePath(cr, x, y, r * 0.3, r * 0.3);
      FillBall(cr, Hex(0x3b2a3a), 1.1);
      for (int i = 0; i < 8; ++i) {
        const double a = 2 * M_PI * i / 8;
        // Eight specks of a fixed 0.9 px radius ring the centre whatever the head size.
        EllipsePath(cr, x + std::cos(a) * r * 0.42, y + std::sin(a) * r * 0.42, 0.9, 0.9);
        SetSource(cr, Hex(0x3b2a3a), 0.8);
        cairo_fill(cr);
      }
      break;
    }
    case Bloom::kBluebell: {  // bells hanging from an arching tip
      for (int i = 0; i < 4; ++i) {
        // Four bells step 0.55 r right and 0.5 r down from the upper left, following the arching
        // tip; each bell's lower edge is a zigzag through three points.
        const double bx = x - r * 0.9 + i * r * 0.55, by = y - r * 0.6 + i * r * 0.5;
        cairo_move_to(cr, bx + r * 0.3, by - r * 0.45);
        cairo_curve_to(cr, bx - r * 0.35, by - r * 0.45, bx - r * 0.4, by + r * 0.2, bx - r * 0.45,
                       by + r * 0.4);
        cairo_line_to(cr, bx - r * 0.2, by + r * 0.3);
        cairo_line_to(cr, bx, by + r * 0.45);
        cairo_line_to(cr, bx + r * 0.2, by + r * 0.3);
        cairo_line_to(cr, bx + r * 0.45, by + r * 0.4);
        cairo_curve_to(cr, bx + r * 0.4, by + r * 0.2, bx + r * 0.35, by - r * 0.45, bx + r * 0.3,
                       by - r * 0.45);
        cairo_close_path(cr);
        FillShaded(cr, colour, 1.2);
      }
      break;
    }
    case Bloom::kDaffodil: {
      // Six petals, the first pointing straight up, filled 35% lighter behind the trumpet ellipse.
      for (int i = 0; i < 6; ++i) Petal(cr, x, y, 2 * M_PI * i / 6 - M_PI / 2, r, r * 0.36);
      FillShaded(cr, Lighter(colour, 0.35), 1.1);
      EllipsePath(cr, x, y, r * 0.42, r * 0.42);
      FillBall(cr, Hex(0xf39a2a), 1.2);
      EllipsePath(cr, x, y, r * 0.2, r * 0.2);
      SetSource(cr, Hex(0xc9671e));
      cairo_fill(cr);
      break;
    }
    case Bloom::kIris: {
      // Three upright petals share one lighter fill, then three hanging ones take the base colour,
      // so the lower ones lie in front.
      for (int side = -1; side <= 1; side += 2) Petal(cr, x, y, -M_PI / 2 + side * 0.45, r * 1.05, r * 0.3);
      Petal(cr, x, y, -M_PI / 2, r * 1.15, r * 0.32);
      FillShaded(cr, Lighter(colour, 0.2), kLine);
      for (int side = -1; side <= 1; side += 2) Petal(cr, x, y, M_PI / 2 - side * 1.05, r * 1.1, r * 0.38);
      Petal(cr, x, y, M_PI / 2, r * 0.9, r * 0.36);
      FillShaded(cr, colour, kLine);
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, x, y + 1);
        cairo_line_to(cr, x + side * r * 0.5, y + r * 0.35);
        Stroke(cr, Hex(0xf5d33b), 2.2);
      }
      break;
    }
    case Bloom::kPeony: {
      // Rings of 7, 5 and 3 petals at radii 0.65 r, 0.43 r and 0.21 r, each 12% lighter than the
      // one outside; every petal draws one rng value, 15 per peony.
      for (int ring = 0; ring < 3; ++ring) {
        const int n = 7 - ring * 2;
        const double rr = r * (0.65 - ring * 0.22);
        for (int i = 0; i < n; ++i) {
          // This is the only rng use in the heads, so a flower's seed changes nothing but peonies.
          const double a = 2 * M_PI * i / n + ring * 0.4 + rng.Uniform(-0.1, 0.1);
          EllipsePath(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.85, r * (0.45 - ring * 0.08),
                      r * (0.4 - ring * 0.07));
          FillBall(cr, Lighter(colour, ring * 0.12), 1.1);
        }
      }
      break;
    }
  }
}

// Box size, head centre height and head size of a single flower, plus whether its base leaves are
// blades.
struct BloomLayout {
  double width, height, headY, headSize;
  bool bladeLeaves;
};

BloomLayout LayoutOf(Bloom bloom) {
  switch (bloom) {
    case Bloom::kTulip:
      return {38, 54, 13, 20, true};
    case Bloom::kDaisy:
      return {36, 48, 13, 24, false};
    case Bloom::kPoppy:
      return {42, 52, 14, 26, false};
    case Bloom::kBluebell:
      return {34, 50, 14, 18, true};
    case Bloom::kDaffodil:
      return {38, 54, 14, 24, true};
    case Bloom::kIris:
      return {50, 72, 18, 30, true};
    case Bloom::kPeony:
      return {52, 64, 18, 34, false};
  }
  return {};
}

// The leaves at the foot of a flower (blades or rounded leaves), drawn before its stem.
void BaseLeaves(cairo_t* cr, double x, double groundY, double height, bool blades) {
  // Blades lean about 0.5 rad either side of upright; rounded leaves sit 1 px above the ground,
  // pointing left and right and tilted slightly up.
  if (blades) {
    Leaf(cr, x, groundY, height * 0.55, -M_PI / 2 - 0.55, true);
    Leaf(cr, x, groundY, height * 0.5, -M_PI / 2 + 0.5, true);
  } else {
    Leaf(cr, x, groundY - 1, height * 0.32, -M_PI + 0.5, false);
    Leaf(cr, x, groundY - 1, height * 0.3, -0.45, false);
  }
}

}  // namespace

Art SingleFlower(Bloom bloom, Rgb petals, unsigned seed) {
  const BloomLayout l = LayoutOf(bloom);
  Art art{l.width, l.height, nullptr};
  // Footprint 55% of the width across, in a band of 20% of the height.
  art.foot = BaseFootprint(art.width, art.height, art.width / 2, 0.55, 0.2);
  art.draw = [bloom, petals, seed, l](cairo_t* cr) {
    Rng rng(seed);
    const double cx = l.width / 2;
    // The head sits 1 px right of the stem base, 2 px for a bluebell.
    const double headX = bloom == Bloom::kBluebell ? cx + 2 : cx + 1;
    BaseLeaves(cr, cx, l.height - 1, l.height, l.bladeLeaves);
    // The bluebell stem arches left to (headX - 12, 6) instead of reaching the head's centre,
    // stroked as outline then stem like StemCurve; its control points are fixed, not taken from
    // the layout.
    if (bloom == Bloom::kBluebell) {
      cairo_move_to(cr, cx, l.height - 1);
      cairo_curve_to(cr, cx - 2, 20, cx - 6, 6, headX - 12, 6);
      Stroke(cr, OutlineOf(kStem), 4);
      cairo_move_to(cr, cx, l.height - 1);
      cairo_curve_to(cr, cx - 2, 20, cx - 6, 6, headX - 12, 6);
      Stroke(cr, kStem, 2);
    } else {
      // The stem ends 2 px below the head's centre, so the head drawn last covers its tip.
      StemCurve(cr, cx, l.height - 1, headX, l.headY + 2, 2.2);
    }
    Head(cr, bloom, headX, l.headY, l.headSize, petals, rng);
  };
  return art;
}

Art Bouquet(int variant) {
  struct Stem {
    Bloom bloom;
    Rgb colour;
    double x, y, size;
  };
  std::vector<Stem> stems;
  // x and y are the head's centre in the 72 x 66 box.
  if (variant == 0) {  // pink and purple cosmos
    stems = {{Bloom::kDaisy, Hex(0xf08cc0), 16, 22, 20},
             {Bloom::kDaisy, Hex(0xb07ae0), 36, 12, 22},
             {Bloom::kDaisy, Hex(0xf7b6d6), 54, 22, 20},
             {Bloom::kDaisy, Hex(0xd85fa8), 26, 38, 18},
             {Bloom::kDaisy, Hex(0xfbe4ef), 46, 36, 18}};
  } else if (variant == 1) {  // blue and violet
    stems = {{Bloom::kPoppy, Hex(0x6f8ff0), 16, 24, 20},
             {Bloom::kBluebell, Hex(0x7d6fe0), 38, 16, 20},
             {Bloom::kPoppy, Hex(0x9b6fe0), 56, 22, 20},
             {Bloom::kPoppy, Hex(0x8fb8ff), 30, 38, 18},
             {Bloom::kPoppy, Hex(0xc69af2), 50, 40, 16}};
  } else {  // tulips
    // Any variant other than 0 or 1 gives the tulips.
    stems = {{Bloom::kTulip, colour::kRed, 16, 20, 18},  {Bloom::kTulip, Hex(0xf5cf3b), 30, 12, 18},
             {Bloom::kTulip, Hex(0xf58a3a), 44, 18, 18}, {Bloom::kTulip, Hex(0xe95d8f), 58, 24, 18},
             {Bloom::kTulip, Hex(0xf5cf3b), 24, 34, 16}, {Bloom::kTulip, colour::kRed, 48, 36, 16}};
  }
  Art art{72, 66, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 36, 0.6, 0.22);
  art.draw = [stems, variant](cairo_t* cr) {
    Rng rng(520 + variant);
    // Five leaves fan from 1 rad left of upright to 1 rad right, bases 4 px apart around x 36, odd
    // ones 6 px longer; only the tulips get narrow blades.
    for (int i = 0; i < 5; ++i)
      Leaf(cr, 36 + (i - 2) * 4, 65, 24 + (i % 2) * 6, -M_PI / 2 + (i - 2) * 0.5, variant == 2);
    // Each base sits at 30% of its head's offset from the centre, so stems converge: a head at x
    // 16 starts at 36 - 20 * 0.3 = 30.
    for (const Stem& s : stems) StemCurve(cr, 36 + (s.x - 36) * 0.3, 65, s.x, s.y + 4, 1.8);
    // Heads go on after every stem, so no stem crosses a bloom; among heads, later entries cover
    // earlier ones.
    for (const Stem& s : stems) Head(cr, s.bloom, s.x, s.y, s.size, s.colour, rng);
  };
  return art;
}

}  // namespace garden
