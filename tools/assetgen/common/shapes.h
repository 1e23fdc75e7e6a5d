// Shapes and filters every family of pictures uses.
#pragma once

#include <cairo.h>

// Adds an ellipse as a new sub-path (the current transformation applies).
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// Adds a rectangle with corners rounded to radius r (limited to half the shorter side).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);

// Blurs an ARGB32 or A8 image surface in place: `passes` box blurs of 2 * boxRadius + 1 pixels
// along rows and columns (three passes come close to a Gaussian).
void BoxBlur(cairo_surface_t* surface, int boxRadius, int passes = 3);
