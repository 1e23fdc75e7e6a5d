// Ground pieces, flat on the lawn: pebbles, paving slabs, gravel paths and a cobbled path. Each
// is laid out along its own axes (u along the piece, v across) and drawn in picture space, so a
// turned piece keeps its light from the upper left and its stones' thickness at their lower edge.
// The pieces of one cycle have one size and meet edge to edge.
#include <algorithm>
#include <cmath>

#include "garden/art.h"
#include "garden/paint.h"

namespace garden {

namespace {

constexpr double kLine = 1.5;
constexpr double kThickness = 2.5;  // the visible side of a stone, below its top face

// Piece axes to picture pixels: unturned, or turned a quarter clockwise.
struct Axes {
  double length, across;  // the unturned piece's width and height
  bool turned;
  Pt operator()(double u, double v) const { return turned ? Pt{across - v, u} : Pt{u, v}; }
  double width() const { return turned ? across : length; }
  double height() const { return turned ? length : across; }
};

// One stone: its side (the top face moved down by the thickness) and its shaded top face.
void Stone(cairo_t* cr, const std::vector<Pt>& top, Rgb colour, Rng& rng) {
  std::vector<Pt> side = top;
  for (Pt& p : side) p.y += kThickness;
  SmoothClosedPath(cr, side);
  SetSource(cr, Darker(colour, 0.32));
  cairo_fill_preserve(cr);
  Stroke(cr, OutlineOf(colour), kLine);
  SmoothClosedPath(cr, top);
  FillBall(cr, colour, kLine);
  // Speckles on the face.
  double x0, y0, x1, y1;
  cairo_save(cr);
  SmoothClosedPath(cr, top);
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_clip(cr);
  const int dots = static_cast<int>((x1 - x0) * (y1 - y0) / 40);
  for (int i = 0; i < dots; ++i) {
    EllipsePath(cr, rng.Uniform(x0, x1), rng.Uniform(y0, y1), 0.8, 0.8);
    SetSource(cr, rng.Uniform(0, 1) < 0.5 ? Darker(colour, 0.2) : Lighter(colour, 0.3), 0.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A rounded irregular stone around (u, v) in piece axes.
std::vector<Pt> StoneOutline(const Axes& axes, double u, double v, double ru, double rv, Rng& rng) {
  std::vector<Pt> points;
  for (const Pt& p : BlobPoints(u, v, ru, rv, 7, 0.12, rng)) points.push_back(axes(p.x, p.y));
  return points;
}

Rgb StoneTint(Rng& rng) {
  const Rgb tints[] = {colour::kStone, Hex(0xc9bfae), Hex(0xaeb0ad), Hex(0xb9a68c), Hex(0xd2cbbd)};
  return tints[rng.Int(0, 4)];
}

// A path's bed running the whole length: straight ends, gently waving long edges (the same wave at
// both ends of every piece, so pieces laid end to end continue each other).
void PathBed(cairo_t* cr, const Axes& axes, double margin, Rgb fill, Rng& rng, double dotsPerPixel) {
  auto edge = [&](double u, int side) {
    const double wave = std::sin(2 * M_PI * u / axes.length * 2) * 1.5;
    return side < 0 ? margin + wave : axes.across - margin - kThickness + wave;
  };
  const int steps = 24;
  std::vector<Pt> outline;
  for (int i = 0; i <= steps; ++i)
    outline.push_back(axes(axes.length * i / steps, edge(axes.length * i / steps, -1)));
  for (int i = steps; i >= 0; --i)
    outline.push_back(axes(axes.length * i / steps, edge(axes.length * i / steps, 1)));
  cairo_move_to(cr, outline[0].x, outline[0].y);
  for (const Pt& p : outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  SetSource(cr, fill);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  // Gravel grains, lighter on their upper left.
  const int grains = static_cast<int>(axes.length * axes.across * dotsPerPixel);
  for (int i = 0; i < grains; ++i) {
    const Pt p = axes(rng.Uniform(0, axes.length), rng.Uniform(0, axes.across));
    const double r = rng.Uniform(0.8, 1.8);
    const Rgb grain = Mix(Darker(fill, 0.25), Lighter(fill, 0.3), rng.Uniform(0, 1));
    EllipsePath(cr, p.x, p.y, r, r * 0.8);
    SetSource(cr, grain, 0.85);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Only the long edges get an outline: the ends must join the next piece seamlessly.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i <= steps; ++i) {
      const Pt p = axes(axes.length * i / steps, edge(axes.length * i / steps, side));
      if (i == 0)
        cairo_move_to(cr, p.x, p.y);
      else
        cairo_line_to(cr, p.x, p.y);
    }
    Stroke(cr, OutlineOf(fill), kLine);
  }
}

Art GroundArt(Axes axes, std::function<void(cairo_t*, const Axes&)> draw) {
  Art art{axes.width(), axes.height(), nullptr};
  art.upright = false;
  art.draw = [axes, draw](cairo_t* cr) { draw(cr, axes); };
  return art;
}

}  // namespace

Art Pebbles(int variant, bool turned) {
  return GroundArt({96, 72, turned}, [variant](cairo_t* cr, const Axes& axes) {
    Rng rng(300 + variant);
    struct Placed {
      double u, v, r;
    };
    std::vector<Placed> stones;
    for (int tries = 0; tries < 400 && stones.size() < 11; ++tries) {
      const double r = stones.size() < 3 ? rng.Uniform(11, 15) : rng.Uniform(5, 10);
      const double u = rng.Uniform(r * 1.2 + 3, axes.length - r * 1.2 - 3);
      const double v = rng.Uniform(r + 3, axes.across - r - 4);
      const double du = (u - axes.length / 2) / (axes.length / 2),
                   dv = (v - axes.across / 2) / (axes.across / 2);
      if (du * du + dv * dv > 1.1) continue;
      bool clear = true;
      for (const Placed& s : stones) clear = clear && std::hypot(s.u - u, s.v - v) > s.r + r + 1;
      if (clear) stones.push_back({u, v, r});
    }
    // Back stones first, so the front ones overlap them.
    std::vector<std::pair<std::vector<Pt>, Rgb>> drawn;
    for (const Placed& s : stones)
      drawn.push_back({StoneOutline(axes, s.u, s.v, s.r * 1.15, s.r * 0.9, rng), StoneTint(rng)});
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const auto& a, const auto& b) { return a.first[0].y < b.first[0].y; });
    for (const auto& [outline, tint] : drawn) Stone(cr, outline, tint, rng);
  });
}

Art Slabs(int variant, bool turned) {
  return GroundArt({88, 68, turned}, [variant](cairo_t* cr, const Axes& axes) {
    Rng rng(310 + variant);
    struct Rect {
      double u0, v0, u1, v1;
    };
    const double L = axes.length - 1, A = axes.across - 1, gap = 3;
    std::vector<Rect> slabs;
    if (variant == 0) slabs = {{1, 1, L, A}};
    if (variant == 1) slabs = {{1, 1, L / 2 - gap / 2, A}, {L / 2 + gap / 2, 1, L, A}};
    if (variant == 2)
      slabs = {{1, 1, L / 2 - gap / 2, A / 2 - gap / 2},
               {L / 2 + gap / 2, 1, L, A / 2 - gap / 2},
               {1, A / 2 + gap / 2, L / 2 - gap / 2, A},
               {L / 2 + gap / 2, A / 2 + gap / 2, L, A}};
    if (variant == 3)
      slabs = {{1, 1, L * 0.64, A},
               {L * 0.64 + gap, 1, L, A / 2 - gap / 2},
               {L * 0.64 + gap, A / 2 + gap / 2, L, A}};
    for (const Rect& s : slabs) {
      const Pt a = axes(s.u0, s.v0), b = axes(s.u1, s.v1);
      const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
      const double w = std::abs(b.x - a.x), h = std::abs(b.y - a.y);
      const Rgb tint = Mix(colour::kStone, Hex(0xd6cdb9), rng.Uniform(0, 0.8));
      RoundedRectPath(cr, x, y + kThickness, w, h - kThickness, 4);
      SetSource(cr, Darker(tint, 0.32));
      cairo_fill_preserve(cr);
      Stroke(cr, OutlineOf(tint), kLine);
      RoundedRectPath(cr, x, y, w, h - kThickness, 4);
      FillShaded(cr, tint, kLine);
      // Grain and a fine crack or two.
      cairo_save(cr);
      RoundedRectPath(cr, x + 2, y + 2, w - 4, h - kThickness - 4, 3);
      cairo_clip(cr);
      for (int i = 0; i < static_cast<int>(w * h / 30); ++i) {
        EllipsePath(cr, rng.Uniform(x, x + w), rng.Uniform(y, y + h), 0.9, 0.9);
        SetSource(cr, rng.Uniform(0, 1) < 0.5 ? Darker(tint, 0.18) : Lighter(tint, 0.35), 0.55);
        cairo_fill(cr);
      }
      if (w * h > 1200) {
        double cx = x + rng.Uniform(w * 0.2, w * 0.5), cy = y + rng.Uniform(h * 0.2, h * 0.6);
        cairo_move_to(cr, cx, cy);
        for (int k = 0; k < 3; ++k) {
          cx += rng.Uniform(3, 8), cy += rng.Uniform(-4, 6);
          cairo_line_to(cr, cx, cy);
        }
        Stroke(cr, Darker(tint, 0.3), 1, 0.6);
      }
      cairo_restore(cr);
    }
  });
}

Art PathPiece(int variant, bool turned) {
  return GroundArt({120, 70, turned}, [variant](cairo_t* cr, const Axes& axes) {
    Rng rng(320 + variant);
    PathBed(cr, axes, 9, colour::kGravel, rng, 0.35);
    if (variant == 1) {  // round stepping stones set into the gravel
      for (int i = 0; i < 2; ++i) {
        const double u = axes.length * (0.27 + 0.46 * i), v = axes.across / 2 + (i == 0 ? -3 : 3);
        Stone(cr, StoneOutline(axes, u, v, 15, 12, rng), Hex(0xd2cbbd), rng);
      }
    }
    // Edging cobbles along both long sides, spaced so that none is cut at an end.
    const int count = 8;
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < count; ++i) {
        const double u = (axes.length - kThickness) * (i + 0.5) / count + rng.Uniform(-0.8, 0.8);
        const double v = side < 0 ? 7.5 : axes.across - 9.5;
        Stone(cr, StoneOutline(axes, u, v, 5.8, 5.2, rng), StoneTint(rng), rng);
      }
  });
}

Art StoneHeap() {
  Art art{163, 153, nullptr};
  art.upright = false;
  art.draw = [](cairo_t* cr) {
    Rng rng(340);
    // Two slabs leaning at the back, a mound of stones, and a path piece lying in front.
    const double slabs[][5] = {{29, 68, 36, 52, -0.2}, {48, 76, 32, 46, 0.12}};
    for (const auto& s : slabs) {
      const Rgb tint = Mix(colour::kStone, Hex(0xd6cdb9), rng.Uniform(0, 0.8));
      cairo_save(cr);
      cairo_translate(cr, s[0], s[1]);
      cairo_rotate(cr, s[4]);
      RoundedRectPath(cr, -s[2] / 2 + 3, -s[3] / 2 + 2, s[2], s[3], 4);
      SetSource(cr, Darker(tint, 0.32));
      cairo_fill_preserve(cr);
      cairo_restore(cr);
      Stroke(cr, OutlineOf(tint), kLine);
      cairo_save(cr);
      cairo_translate(cr, s[0], s[1]);
      cairo_rotate(cr, s[4]);
      RoundedRectPath(cr, -s[2] / 2, -s[3] / 2, s[2], s[3], 4);
      cairo_restore(cr);
      FillShaded(cr, tint, kLine);
    }
    const Axes flat{163, 153, false};
    const double rows[][3] = {{62, 2, 11}, {78, 4, 12}, {94, 5, 12}, {110, 5, 12}};
    for (const auto& row : rows)
      for (int i = 0; i < row[1]; ++i) {
        const double x = 96 + (i - (row[1] - 1) / 2) * row[2] * 1.7 + rng.Uniform(-2, 2);
        Stone(cr, StoneOutline(flat, x, row[0] + rng.Uniform(-2, 2), row[2] * 1.1, row[2] * 0.85, rng),
              StoneTint(rng), rng);
      }
  };
  return art;
}

Art StonyPath(bool turned) {
  return GroundArt({116, 104, turned}, [](cairo_t* cr, const Axes& axes) {
    Rng rng(330);
    PathBed(cr, axes, 5, Hex(0xa8966f), rng, 0.2);
    // Cobbles in rows across the path, alternate rows staggered by having one stone fewer; none
    // is cut at an end.
    const int rows = 5;
    const double usable = axes.length - kThickness, cv = (axes.across - 14) / rows;
    std::vector<std::pair<std::vector<Pt>, Rgb>> stones;
    for (int r = 0; r < rows; ++r) {
      const int count = r % 2 ? 5 : 6;
      const double cu = usable / count;
      for (int c = 0; c < count; ++c) {
        const double u = cu * (c + 0.5) + rng.Uniform(-0.8, 0.8);
        const double v = 7 + cv * (r + 0.5) + rng.Uniform(-1.2, 1.2);
        const double k = rng.Uniform(0.9, 1.05);
        stones.push_back({StoneOutline(axes, u, v, cu * 0.39 * k, cv * 0.42 * k, rng), StoneTint(rng)});
      }
    }
    std::stable_sort(stones.begin(), stones.end(),
                     [](const auto& a, const auto& b) { return a.first[0].y < b.first[0].y; });
    for (const auto& [outline, tint] : stones) Stone(cr, outline, tint, rng);
  });
}

}  // namespace garden
