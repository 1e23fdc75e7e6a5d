// Drawing helpers of the interface pictures: the game's palette, rounded shapes, blurred
// shadows and glows, wood, parchment and leaves. Coordinates are the cairo user space.
#pragma once

#include <functional>
#include <initializer_list>

#include "common/canvas.h"
#include "common/shapes.h"

namespace ui {

// The palette of the game's one style.
inline const Rgb kLeaf = Hex(0x5a9e3a);
inline const Rgb kLeafDark = Hex(0x2f6b25);
inline const Rgb kLeafDeep = Hex(0x1f4a18);  // outlines of light lettering
inline const Rgb kWood = Hex(0xa8743f);
inline const Rgb kWoodDark = Hex(0x6e4522);
inline const Rgb kParchment = Hex(0xf7eed6);
inline const Rgb kBrownText = Hex(0x4a3420);
inline const Rgb kShadow = Hex(0x1c2a12);
inline const Rgb kRed = Hex(0xd9453b);
inline const Rgb kGold = Hex(0xf2c14e);
inline const Rgb kWhite = Hex(0xffffff);

using Shape = std::function<void(cairo_t*)>;  // adds a path to the context

struct Box {
  double x, y, w, h;
};

// A leaf from its base along `angle` (radians, 0 = right), `length` long, `width` wide.
void LeafPath(cairo_t* cr, double x, double y, double length, double width, double angle);

// A capsule of radius r around the segment (x0, y0)-(x1, y1).
void Capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double r);

// Paints the blurred silhouette of `shape`, moved by (dx, dy) device pixels, in `colour`:
// a soft drop shadow (dx, dy > 0) or a glow (0, 0). Painted through the context's clip.
void SoftShadow(cairo_t* cr, const Shape& shape, double dx, double dy, int blur, double alpha,
                Rgb colour = kShadow);

// The shadow that the rim of a recessed `shape` casts inside it (light from the upper left).
void InnerShadow(cairo_t* cr, const Shape& shape, double dx, double dy, int blur, double alpha);

// A colour stop of a gradient.
struct Stop {
  double offset;
  Rgb colour;
  double alpha = 1;
};
// Fill the current path with a gradient and keep the path: linear from (x0, y0) to (x1, y1),
// radial from (cx, cy) out to r, or vertical from `top` at y0 to `bottom` at y1.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void FillRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops);
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// FillVertical, then the outline; clears the path.
void PaintVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, Rgb outline, double width);
// Fills the current path in `base` lit from the upper left (lighter there, darker at the lower
// right) and outlines it in a darker shade; clears the path.
void PaintBody(cairo_t* cr, Rgb base, double outlineWidth = 2);
// Strokes the current path; keeps the path.
void Outline(cairo_t* cr, Rgb colour, double width, double alpha = 1.0);

enum class Surface { Leafy, Parchment };
// A framed board: its soft drop shadow, the surface inside `inner` in the shade of its rim,
// and a wooden frame from `outer` to `inner`.
void FramedBoard(cairo_t* cr, Rng& rng, Box outer, double outerRadius, Box inner, double innerRadius,
                 Surface surface);

// Wood planks: fills the clip area (x, y, w, h) with grain along x, lit from the top.
void WoodGrain(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Rgb base);
// A wooden frame between `outer` and `inner` (rounded by their radii): four planks mitred at
// the corners, grain along each plank, outlined; nothing is drawn inside `inner`.
void WoodFrame(cairo_t* cr, Rng& rng, Box outer, double outerRadius, Box inner, double innerRadius,
               Rgb base = kWood);
// Parchment: a warm cream area with soft mottling, darker towards its edges.
void ParchmentTexture(cairo_t* cr, Rng& rng, double x, double y, double w, double h);
// A leafy board: deep green with faint leaf shapes, lighter at the upper left.
void LeafyBoard(cairo_t* cr, Rng& rng, double x, double y, double w, double h);

// A filled leaf with outline and middle vein.
void Leaf(cairo_t* cr, double x, double y, double length, double width, double angle,
          Rgb colour = Hex(0x6fbf3f));
// A small five-petal flower centred on (x, y).
void Flower(cairo_t* cr, double x, double y, double radius, Rgb petals, Rgb heart = kGold);
// A sprig of leaves along a curved stem from (x0, y0) to (x1, y1), bending by `bend` pixels.
void Sprig(cairo_t* cr, double x0, double y0, double x1, double y1, double bend, int leaves,
           double leafLength);

// Leaves fanning out from a corner at (x, y) along the edges that run in directions
// (sx, 0) and (0, sy) (sx, sy = +-1), with a small flower at the corner.
void CornerSpray(cairo_t* cr, double x, double y, double sx, double sy, double size, Rgb flower = kRed);

// A terracotta flower pot standing on (cx, bottom), `w` wide at its rim and `h` tall,
// with dark soil showing at its mouth.
void Pot(cairo_t* cr, double cx, double bottom, double w, double h);
// A four-pointed sparkle centred on (x, y).
void Sparkle(cairo_t* cr, double x, double y, double r, double alpha = 0.95);

// A gloss highlight over the upper part of a rounded shape (x, y, w, h).
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha);

}  // namespace ui
