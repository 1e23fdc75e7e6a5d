// Drawing helpers of the garden objects: smooth shapes, storybook shading (light from the upper
// left, outline in a darker shade of the fill) and pixel operations on a canvas. Coordinates are
// those of the cairo context passed in.
#pragma once

#include <vector>

#include "common/canvas.h"
#include "common/shapes.h"

namespace garden {

struct Pt {
  double x, y;
};

// The path of a closed smooth curve through the points (Catmull-Rom turned into Béziers).
void SmoothClosedPath(cairo_t* cr, const std::vector<Pt>& points);
// An open smooth curve through the points.
void SmoothOpenPath(cairo_t* cr, const std::vector<Pt>& points);
// n points around an ellipse, each pushed in or out by up to `wobble` of the radius.
std::vector<Pt> BlobPoints(double cx, double cy, double rx, double ry, int n, double wobble, Rng& rng);

// The outline colour of a fill: a darker shade, never black.
Rgb OutlineOf(Rgb fill);
// Fills the current path with `fill` lit from the upper left over the path's extents, then strokes
// it with the outline colour; the path is consumed.
void FillShaded(cairo_t* cr, Rgb fill, double lineWidth);
// The same with a round highlight, for balls, heads and rounded volumes.
void FillBall(cairo_t* cr, Rgb fill, double lineWidth);
// Fill only (no outline), lit from the upper left; the path is kept.
void ShadePreserve(cairo_t* cr, Rgb fill);
void Stroke(cairo_t* cr, Rgb colour, double lineWidth, double alpha = 1.0);

// A mass of leaves made of round clumps: one outline around the whole, each clump shaded on its
// own, then small leaves scattered over it for texture.
struct Clump {
  double x, y, r;
};
struct LeafColours {
  Rgb light, mid, dark;
};
void DrawFoliage(cairo_t* cr, const std::vector<Clump>& clumps, LeafColours colours, double lineWidth,
                 Rng& rng, double leafSize);
// Clumps filling an ellipse, front ones last.
std::vector<Clump> ClumpsInEllipse(double cx, double cy, double rx, double ry, int count, double rMin,
                                   double rMax, Rng& rng);

// A five-petal blossom seen from the front, petals of radius about r/2.
void Blossom(cairo_t* cr, double x, double y, double r, Rgb petals, Rgb centre, double angle = 0);

// Every pixel's alpha set to 255 where it is at least one half, else 0 (colour kept, unpremultiplied).
void ThresholdAlpha(Canvas& canvas, Rgb colour);
// Every colour channel multiplied by `factor` (kept within the pixel's alpha): brighter, same hue.
void Brighten(Canvas& canvas, double factor);
// Pixels within `width` of the canvas's edge faded out towards it (the edge row itself clear).
void FadeEdges(Canvas& canvas, int width);
// The smallest rectangle holding every pixel with alpha above `minAlpha`; false when there is none.
bool OpaqueBounds(const Canvas& canvas, int minAlpha, int& x0, int& y0, int& x1, int& y1);
// Paints `colour` through the alpha of `shape` (placed at its own origin), spread by `grow` pixels.
void PaintSilhouette(cairo_t* cr, const Canvas& shape, Rgb colour, double alpha, double grow);

}  // namespace garden
