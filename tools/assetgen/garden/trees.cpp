// Trees and shrubs: a trunk or a few stems, a crown of shaded leaf clumps, and what grows on it.
#include <cmath>

#include "garden/art.h"
#include "garden/paint.h"

namespace garden {

namespace {

// The outline width shared by the trees' main shapes.
constexpr double kLine = 2.0;

// A tapered trunk from the ground up to `topY`, its foot flared into roots, leaning by `bend`.
void Trunk(cairo_t* cr, double x, double groundY, double topY, double baseWidth, double topWidth, double bend,
           Rgb bark) {
  // The path runs from the left root flare up the left side to the top, across, down the right
  // side, and then along a shallow curve 1.5 below the ground back to its start. For Conifer, h =
  // 35 and b = 7, so the foot spans x 36.1 to 59.9.
  const double h = groundY - topY;
  const double b = baseWidth / 2, t = topWidth / 2;
  cairo_move_to(cr, x - b * 1.7, groundY);
  // The lean grows with height: the waist moves by 0.4 of bend and the top by the whole of bend.
  cairo_curve_to(cr, x - b, groundY - h * 0.05, x - b, groundY - h * 0.3, x - b * 0.85 + bend * 0.4,
                 groundY - h * 0.55);
  cairo_curve_to(cr, x - t * 1.2 + bend * 0.7, groundY - h * 0.8, x - t + bend, topY + h * 0.05, x - t + bend,
                 topY);
  cairo_line_to(cr, x + t + bend, topY);
  cairo_curve_to(cr, x + t + bend, topY + h * 0.05, x + t * 1.2 + bend * 0.7, groundY - h * 0.8,
                 x + b * 0.85 + bend * 0.4, groundY - h * 0.55);
  cairo_curve_to(cr, x + b, groundY - h * 0.3, x + b, groundY - h * 0.05, x + b * 1.7, groundY);
  cairo_curve_to(cr, x + b * 0.6, groundY + 1.5, x - b * 0.6, groundY + 1.5, x - b * 1.7, groundY);
  cairo_close_path(cr);
  FillShaded(cr, bark, kLine);
  // A few bark lines.
  for (int i = 0; i < 3; ++i) {
    // Bark lines start at 25%, 47% and 69% of the height, each rising 0.12 of the height. Each one
    // shifts with the lean so it stays on the trunk.
    const double f = 0.25 + i * 0.22;
    cairo_move_to(cr, x - b * 0.3 + i * b * 0.3 + bend * f * 0.5, groundY - h * f);
    cairo_rel_line_to(cr, bend * 0.1, -h * 0.12);
    Stroke(cr, Darker(bark, 0.3), 1.2, 0.6);
  }
}

// A branch from (x0,y0) to (x1,y1), thinning out.
void Branch(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb bark) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // A unit normal to the branch, which needs distinct end points because len divides it. The base
  // is `width` wide, and both sides close in onto (x1, y1) to make a point.
  const double nx = -dy / len, ny = dx / len;
  cairo_move_to(cr, x0 + nx * width / 2, y0 + ny * width / 2);
  cairo_curve_to(cr, x0 + dx * 0.5 + nx * width * 0.4, y0 + dy * 0.4 + ny * width * 0.4, x1 + nx, y1 + ny, x1,
                 y1);
  cairo_curve_to(cr, x1 - nx, y1 - ny, x0 + dx * 0.5 - nx * width * 0.4, y0 + dy * 0.4 - ny * width * 0.4,
                 x0 - nx * width / 2, y0 - ny * width / 2);
  cairo_close_path(cr);
  FillShaded(cr, bark, kLine * 0.8);
}

// Small shiny fruits or flowers spread over the front of a crown.
void Fruits(cairo_t* cr, double cx, double cy, double rx, double ry, int count, double r, Rgb colour,
            Rng& rng) {
  for (int i = 0; i < count; ++i) {
    double u, v;
    // Rejection sampling keeps each fruit inside the ellipse. Each fruit is a shaded ball with a
    // white highlight placed up and to the left.
    do {
      u = rng.Uniform(-1, 1), v = rng.Uniform(-1, 1);
    } while (u * u + v * v > 1);
    const double x = cx + u * rx, y = cy + v * ry, s = r * rng.Uniform(0.85, 1.15);
    EllipsePath(cr, x, y, s, s);
    FillBall(cr, colour, 1.1);
    SetSource(cr, {1, 1, 1}, 0.75);
    EllipsePath(cr, x - s * 0.35, y - s * 0.35, s * 0.28, s * 0.22);
    cairo_fill(cr);
  }
}

void Stems(cairo_t* cr, double x, double groundY, double spread, double height, int count, Rgb colour) {
  for (int i = 0; i < count; ++i) {
    // Spreads the stems from -0.5 to 0.5 of `spread`. For count 4, f is -0.5, -1/6, 1/6 and 0.5. A
    // single stem stands in the middle.
    const double f = count == 1 ? 0 : (i / (count - 1.0) - 0.5);
    cairo_move_to(cr, x + f * spread * 0.3, groundY);
    cairo_curve_to(cr, x + f * spread * 0.4, groundY - height * 0.4, x + f * spread, groundY - height * 0.7,
                   x + f * spread * 1.1, groundY - height);
    // The same curve is built twice, because stroking consumes the path. The wide dark stroke
    // under the narrow one gives each stem an outline.
    Stroke(cr, OutlineOf(colour), 5);
    cairo_move_to(cr, x + f * spread * 0.3, groundY);
    cairo_curve_to(cr, x + f * spread * 0.4, groundY - height * 0.4, x + f * spread, groundY - height * 0.7,
                   x + f * spread * 1.1, groundY - height);
    Stroke(cr, colour, 2.6);
  }
}

// The ordinary green leaf colours, used by several plants below.
const LeafColours kGreen{colour::kLeafLight, colour::kLeaf, colour::kLeafDark};

}  // namespace

Art Conifer() {
  // The width and height come first; draw is filled in below, once the footprint has been derived
  // from that size.
  Art art{96, 205, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 48, 0.5, 0.1);
  art.draw = [](cairo_t* cr) {
    // The generator is built inside draw, so each call starts from the same argument instead of
    // continuing an earlier sequence. Fitted draws a picture once to measure it and again to paint
    // it.
    Rng rng(601);
    Trunk(cr, 48, 205, 170, 14, 10, 0, colour::kWood);
    const LeafColours needles{Hex(0x5fae55), Hex(0x3a8a45), Hex(0x1f5a2e)};
    const int tiers = 5;
    for (int i = 0; i < tiers; ++i) {
      // Tiers are drawn from the bottom up, so each higher tier overlaps the one below. Bottoms
      // step up by 29 and half-widths shrink by 7.5. The top tier is 16 taller, reaching from y 70
      // to y 2 with a half-width of 16.
      const double bottom = 186 - i * 29, top = bottom - 52 - (i == tiers - 1 ? 16 : 0);
      const double half = 46 - i * 7.5;
      cairo_move_to(cr, 48, top);
      cairo_curve_to(cr, 48 - half * 0.3, top + 20, 48 - half * 0.8, bottom - 14, 48 - half, bottom - 2);
      const int scallops = 5;
      for (int s = 0; s < scallops; ++s) {
        const double xa = 48 - half + 2 * half * s / scallops, xb = 48 - half + 2 * half * (s + 1) / scallops;
        // Five scallops across each tier's lower edge. Every other one ends 1.5 lower, so the hem
        // is not perfectly even.
        cairo_curve_to(cr, xa + 2, bottom + 6, xb - 2, bottom + 6, xb, bottom - 2 + (s % 2) * 1.5);
      }
      cairo_curve_to(cr, 48 + half * 0.8, bottom - 14, 48 + half * 0.3, top + 20, 48, top);
      cairo_close_path(cr);
      ShadePreserve(cr, Mix(needles.mid, needles.light, 0.1 * i));
      Stroke(cr, OutlineOf(needles.dark), kLine);
      // Needle tufts: short strokes fanning down from the tier's ridge.
      for (int n = 0; n < 16 + 2 * (tiers - i); ++n) {
        const double x = 48 + rng.Uniform(-half * 0.8, half * 0.8);
        // The lowest allowed y rises with distance from the axis, which keeps tufts below the
        // tier's sloping sides.
        const double y = rng.Uniform(top + 16 + std::abs(x - 48) * 0.9, bottom - 3);
        cairo_move_to(cr, x, y);
        cairo_rel_line_to(cr, (x - 48) * 0.12 + rng.Uniform(-1.5, 1.5), 6);
        // A random threshold leaning to the right of the axis, so tufts on the left side are lit
        // more often.
        const bool lit = x < 48 + rng.Uniform(-half * 0.3, half * 0.5);
        Stroke(cr, lit ? Lighter(needles.light, 0.25) : needles.dark, 1.3, 0.7);
      }
    }
  };
  return art;
}

Art FruitTree() {
  Art art{150, 195, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 74, 0.42, 0.12);
  art.draw = [](cairo_t* cr) {
    Rng rng(602);
    // Branches go first so the trunk covers their bases, and the crown drawn afterwards covers
    // their tips.
    Branch(cr, 72, 120, 40, 78, 9, colour::kWood);
    Branch(cr, 78, 115, 112, 80, 9, colour::kWood);
    Trunk(cr, 74, 195, 95, 20, 13, -2, colour::kWood);
    DrawFoliage(cr, ClumpsInEllipse(75, 74, 71, 60, 16, 17, 26, rng), kGreen, kLine, rng, 7);
    // Fruits are drawn last, on top of the leaves.
    Fruits(cr, 78, 80, 52, 40, 11, 5.5, colour::kRed, rng);
  };
  return art;
}

Art BlossomTree() {
  Art art{172, 182, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 84, 0.42, 0.12);
  art.draw = [](cairo_t* cr) {
    Rng rng(603);
    const Rgb bark = Hex(0x8a5a3c);
    Branch(cr, 82, 118, 44, 84, 9, bark);
    Branch(cr, 88, 112, 132, 78, 9, bark);
    Trunk(cr, 84, 182, 95, 19, 12, 4, bark);
    const LeafColours pink{Hex(0xffdcea), Hex(0xf5a3c7), Hex(0xcf6f9c)};
    DrawFoliage(cr, ClumpsInEllipse(86, 70, 82, 58, 17, 17, 27, rng), pink, kLine, rng, 6);
    for (int i = 0; i < 26; ++i) {
      double u, v;
      do {
        u = rng.Uniform(-1, 1), v = rng.Uniform(-1, 1);
      } while (u * u + v * v > 0.9);
      Blossom(cr, 86 + u * 74, 70 + v * 50, rng.Uniform(3.5, 5), Hex(0xfff3f7), Hex(0xe9b949),
              rng.Uniform(0, 1.2));
    }
  };
  return art;
}

Art Birch() {
  Art art{126, 212, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 60, 0.4, 0.1);
  art.draw = [](cairo_t* cr) {
    Rng rng(604);
    const Rgb bark = Hex(0xf1eee6);
    Branch(cr, 60, 110, 30, 70, 6, bark);
    Branch(cr, 62, 95, 96, 58, 6, bark);
    Trunk(cr, 60, 212, 40, 16, 8, 3, bark);
    // The birch's dark bark marks.
    for (int i = 0; i < 9; ++i) {
      const double y = 200 - i * 17 - rng.Uniform(0, 6), w = rng.Uniform(4, 7);
      // Follows the trunk's lean of 3: (y - 40) / 172 runs from 0 at the trunk top to 1 at the
      // ground, so the offset goes from 3 down to 0.
      const double x = 60 + 3 * (1 - (y - 40) / 172) + rng.Uniform(-3, 1);
      cairo_move_to(cr, x - w / 2, y);
      cairo_curve_to(cr, x - w / 4, y - 2, x + w / 4, y - 2, x + w / 2, y - 0.5);
      Stroke(cr, Hex(0x3b3a36), 2, 0.85);
    }
    const LeafColours airy{Hex(0xb5e36a), Hex(0x86c94c), Hex(0x4f9232)};
    const std::vector<Clump> clumps = ClumpsInEllipse(62, 74, 57, 64, 14, 16, 24, rng);
    DrawFoliage(cr, clumps, airy, kLine, rng, 6);
  };
  return art;
}

Art LemonTree() {  // in a terracotta pot
  Art art{128, 165, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 64, 0.48, 0.14);
  art.draw = [](cairo_t* cr) {
    Rng rng(605);
    // The trunk's foot at y 140 is hidden, because the pot drawn later covers it.
    Trunk(cr, 64, 140, 70, 10, 7, 0, colour::kWood);
    DrawFoliage(cr, ClumpsInEllipse(64, 58, 58, 52, 14, 14, 21, rng),
                {Hex(0x86cf4e), Hex(0x4e9a34), Hex(0x2a6424)}, kLine, rng, 6);
    Fruits(cr, 66, 64, 44, 34, 9, 6, Hex(0xf5d33b), rng);
    // The pot: rim and tapering body.
    cairo_move_to(cr, 40, 136);
    cairo_line_to(cr, 88, 136);
    cairo_line_to(cr, 82, 164);
    cairo_curve_to(cr, 70, 166, 58, 166, 46, 164);
    cairo_close_path(cr);
    FillShaded(cr, colour::kTerracotta, kLine);
    // The rim comes after the body, so it overlaps the body's top edge.
    RoundedRectPath(cr, 35, 128, 58, 11, 3);
    FillShaded(cr, Lighter(colour::kTerracotta, 0.08), kLine);
  };
  return art;
}

Art MugoPine() {
  Art art{184, 118, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 92, 0.62, 0.2);
  art.draw = [](cairo_t* cr) {
    Rng rng(606);
    const LeafColours pine{Hex(0x64b45a), Hex(0x35874a), Hex(0x1b5530)};
    std::vector<Clump> clumps = ClumpsInEllipse(92, 70, 88, 44, 16, 15, 23, rng);
    DrawFoliage(cr, clumps, pine, kLine, rng, 5);
    // Pale new shoots standing up from the top clumps.
    for (const Clump& c : clumps) {
      // Only clumps at or above the crown's centre line get a shoot, so shoots stand on the upper
      // side. They are drawn after the foliage so they sit over it.
      if (c.y > 70) continue;
      const double x = c.x + rng.Uniform(-c.r * 0.4, c.r * 0.2), y = c.y - c.r * 0.75;
      RoundedRectPath(cr, x - 2.2, y - 9, 4.4, 11, 2.2);
      FillShaded(cr, Hex(0xc9e58a), 1.0);
    }
  };
  return art;
}

Art RedShrub() {
  Art art{132, 100, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 66, 0.6, 0.2);
  art.draw = [](cairo_t* cr) {
    Rng rng(607);
    Stems(cr, 66, 100, 50, 30, 4, colour::kWoodDark);
    const LeafColours red{Hex(0xf08a62), Hex(0xc9412f), Hex(0x7f2320)};
    DrawFoliage(cr, ClumpsInEllipse(66, 54, 62, 42, 14, 13, 20, rng), red, kLine, rng, 6);
  };
  return art;
}

Art Hydrangea() {  // blue flower heads
  Art art{104, 98, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 52, 0.62, 0.2);
  art.draw = [](cairo_t* cr) {
    Rng rng(608);
    DrawFoliage(cr, ClumpsInEllipse(52, 56, 50, 40, 11, 12, 18, rng), kGreen, kLine, rng, 7);
    const Pt heads[] = {{30, 40}, {60, 30}, {78, 54}, {44, 66}, {20, 64}, {72, 76}};
    for (int i = 0; i < 6; ++i) {
      // Weights of 0, 0.5 and 1 repeat over the six heads, so the heads cycle through three shades
      // between blue and violet.
      const Rgb hue = Mix(Hex(0x7ea6f0), Hex(0xb48ee8), (i % 3) / 2.0);
      EllipsePath(cr, heads[i].x, heads[i].y, 13, 12);
      FillBall(cr, hue, kLine);
      for (int f = 0; f < 9; ++f)
        Blossom(cr, heads[i].x + rng.Uniform(-8, 8), heads[i].y + rng.Uniform(-7, 7), 3.4, Lighter(hue, 0.35),
                Lighter(hue, 0.7), rng.Uniform(0, 1.2));
    }
  };
  return art;
}

Art Lilac() {  // purple plumes
  Art art{122, 116, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 61, 0.6, 0.2);
  art.draw = [](cairo_t* cr) {
    Rng rng(609);
    Stems(cr, 61, 116, 50, 30, 3, colour::kWoodDark);
    DrawFoliage(cr, ClumpsInEllipse(61, 66, 58, 46, 13, 13, 20, rng), kGreen, kLine, rng, 7);
    const Pt plumes[] = {{30, 42}, {58, 28}, {88, 44}, {42, 74}, {78, 78}, {100, 66}, {20, 70}};
    for (const Pt& p : plumes) {
      // Five points smoothed into a closed cone, pointed at the top and rounded at the base. The
      // florets' y range (-11 to +6) leans towards the upper part.
      std::vector<Pt> cone = {
          {p.x, p.y - 16}, {p.x + 8, p.y}, {p.x + 5, p.y + 9}, {p.x - 5, p.y + 9}, {p.x - 8, p.y}};
      SmoothClosedPath(cr, cone);
      FillBall(cr, Hex(0xa86ad0), 1.6);
      for (int f = 0; f < 7; ++f)
        Blossom(cr, p.x + rng.Uniform(-5, 5), p.y + rng.Uniform(-11, 6), 2.6, Hex(0xdcb8f2), Hex(0xfff2a8),
                rng.Uniform(0, 1.2));
    }
  };
  return art;
}

Art RoseBush() {
  Art art{140, 104, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 70, 0.6, 0.2);
  art.draw = [](cairo_t* cr) {
    Rng rng(610);
    Stems(cr, 70, 104, 60, 30, 4, colour::kWoodDark);
    DrawFoliage(cr, ClumpsInEllipse(70, 58, 66, 44, 14, 13, 20, rng),
                {Hex(0x78c24a), Hex(0x3f8f33), Hex(0x245a22)}, kLine, rng, 7);
    const Pt roses[] = {{28, 46}, {56, 30}, {86, 34}, {112, 52}, {44, 70}, {76, 64}, {102, 80}, {18, 72}};
    for (const Pt& p : roses) {
      const double r = rng.Uniform(8, 10);
      EllipsePath(cr, p.x, p.y, r, r * 0.92);
      FillBall(cr, Hex(0xe0454f), kLine * 0.8);
      // The rolled petals: two arcs inside.
      cairo_arc(cr, p.x, p.y, r * 0.55, M_PI * 0.9, M_PI * 2.1);
      Stroke(cr, Hex(0x9e1f2c), 1.2, 0.8);
      cairo_arc(cr, p.x + 1, p.y + 1, r * 0.25, 0, M_PI * 1.5);
      Stroke(cr, Hex(0x9e1f2c), 1.1, 0.8);
    }
  };
  return art;
}

Art LavenderBush() {
  Art art{112, 82, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 56, 0.64, 0.22);
  art.draw = [](cairo_t* cr) {
    Rng rng(611);
    DrawFoliage(cr, ClumpsInEllipse(56, 62, 50, 18, 8, 9, 13, rng),
                {Hex(0xa9cf8a), Hex(0x6e9e5a), Hex(0x3e6b36)}, kLine, rng, 5);
    // Flower spikes fanning out of the clump.
    for (int i = 0; i < 19; ++i) {
      // f runs from -0.5 to 0.5 over the 19 spikes. Bases spread over 60 and tips over 104. Tips
      // are highest in the middle (y1 about 10) and lower towards the edges (about 30).
      const double f = i / 18.0 - 0.5;
      const double x0 = 56 + f * 60, y0 = 58;
      const double x1 = 56 + f * 104 + rng.Uniform(-3, 3), y1 = 10 + std::abs(f) * 40 + rng.Uniform(-4, 4);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1 + 12);
      Stroke(cr, Hex(0x5e8a4a), 1.6);
      // Adding π/2 lines the ellipse's long local y axis up with the stem's direction.
      const double a = std::atan2(y1 - y0, x1 - x0) + M_PI / 2;
      cairo_save(cr);
      cairo_translate(cr, x1, y1 + 6);
      cairo_rotate(cr, a);
      EllipsePath(cr, 0, 0, 3.6, 10);
      FillBall(cr, Hex(0x9b7ed8), 1.4);
      cairo_restore(cr);
    }
  };
  return art;
}

Art Sunflowers() {
  Art art{112, 142, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 56, 0.55, 0.16);
  art.draw = [](cairo_t* cr) {
    Rng rng(612);
    struct Head {
      double x, y, r, stemX;
    };
    const Head heads[] = {{30, 52, 20, 46}, {80, 30, 23, 60}, {66, 84, 16, 56}};
    for (const Head& h : heads) {
      cairo_move_to(cr, h.stemX, 142);
      cairo_curve_to(cr, h.stemX, 110, h.x, h.y + 40, h.x, h.y);
      // As in Stems, each curve is stroked twice: dark and wide first, then green and narrower.
      Stroke(cr, colour::kLeafDark, 6);
      cairo_move_to(cr, h.stemX, 142);
      cairo_curve_to(cr, h.stemX, 110, h.x, h.y + 40, h.x, h.y);
      Stroke(cr, colour::kLeaf, 3.5);
    }
    // Broad leaves along the stems.
    const double leaves[][3] = {
        {44, 118, -0.5}, {62, 108, 0.6}, {50, 90, -0.9}, {66, 70, 0.9}, {56, 128, 0.3}};
    for (const auto& l : leaves) {
      cairo_save(cr);
      cairo_translate(cr, l[0], l[1]);
      cairo_rotate(cr, l[2]);
      // The sign of the rotation chooses which way the leaf points from its base.
      const double dir = l[2] < 0 ? -1 : 1;
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, dir * 8, -12, dir * 22, -10, dir * 26, 0);
      cairo_curve_to(cr, dir * 20, 8, dir * 8, 8, 0, 0);
      FillShaded(cr, colour::kLeafLight, 1.6);
      cairo_restore(cr);
    }
    for (const Head& h : heads) {
      for (int i = 0; i < 16; ++i) {
        // All 16 petals are added to one path. cairo_save and cairo_restore do not reset the path,
        // and each petal is stored in the coordinates it had when it was added. One FillShaded
        // then shades the whole ring with a single gradient.
        const double a = 2 * M_PI * i / 16 + 0.1;
        cairo_save(cr);
        cairo_translate(cr, h.x + std::cos(a) * h.r * 0.8, h.y + std::sin(a) * h.r * 0.8);
        cairo_rotate(cr, a);
        EllipsePath(cr, h.r * 0.25, 0, h.r * 0.42, h.r * 0.17);
        cairo_restore(cr);
      }
      FillShaded(cr, Hex(0xf7c531), 1.3);
      EllipsePath(cr, h.x, h.y, h.r * 0.58, h.r * 0.58);
      FillBall(cr, Hex(0x7a4a22), 1.5);
      // Ten dark seed dots scattered within 0.45 of the head's radius.
      for (int s = 0; s < 10; ++s) {
        const double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(0, h.r * 0.45);
        EllipsePath(cr, h.x + std::cos(a) * d, h.y + std::sin(a) * d, 1.1, 1.1);
        SetSource(cr, Hex(0x4a2c14), 0.8);
        cairo_fill(cr);
      }
    }
  };
  return art;
}

Art WhiteFlowers() {
  Art art{132, 90, nullptr};
  art.foot = BaseFootprint(art.width, art.height, 66, 0.64, 0.22);
  art.draw = [](cairo_t* cr) {
    Rng rng(613);
    DrawFoliage(cr, ClumpsInEllipse(66, 62, 62, 26, 10, 10, 15, rng), kGreen, kLine, rng, 6);
    for (int i = 0; i < 24; ++i) {
      double u, v;
      do {
        u = rng.Uniform(-1, 1), v = rng.Uniform(-1, 1);
      } while (u * u + v * v > 1);
      const double x = 66 + u * 54, y = 44 + v * 30, r = rng.Uniform(6, 8.5);
      // The ten petals of a flower are added to one path and then filled and stroked together,
      // before the yellow centre is drawn over them.
      for (int p = 0; p < 10; ++p) {
        const double a = 2 * M_PI * p / 10;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, a);
        EllipsePath(cr, r * 0.55, 0, r * 0.5, r * 0.2);
        cairo_restore(cr);
      }
      SetSource(cr, Hex(0xfdfcf6));
      cairo_fill_preserve(cr);
      Stroke(cr, Hex(0xa9a89a), 0.8);
      EllipsePath(cr, x, y, r * 0.28, r * 0.28);
      FillBall(cr, Hex(0xf2c230), 0.8);
    }
  };
  return art;
}

}  // namespace garden
