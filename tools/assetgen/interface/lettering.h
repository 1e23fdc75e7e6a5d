// Lettering in the game's font: outlined, optionally shadowed text centred on a point, and
// the font size that fits a box.
#pragma once

#include <string>

#include "common/canvas.h"

namespace ui {

struct TextStyle {
  double size = 24;          // font size in pixels
  Rgb fill = Hex(0xffffff);  // letter colour (top of the gradient when `fillBottom` is set)
  Rgb outline = Hex(0x24521b);
  double outlineWidth = 3;  // thickness of the outline outside the letters (0: none)
  bool gradient = false;    // fill from `fill` at the cap line down to `fillBottom`
  Rgb fillBottom = Hex(0xffffff);
  double haloWidth = 0;  // a second, outer outline beyond the first (0: none)
  Rgb halo = Hex(0xfff8e6);
  double shadowAlpha = 0.35;  // soft shadow to the lower right (0: none)
  double shadowOffset = 2;
  int shadowBlur = 3;
};

// White lettering shading to cream, with a deep green outline and a soft shadow: the game's
// lettering on colour.
TextStyle LightLettering(double size, double outlineWidth);

// Selects the game's font at `size` on the context.
void UseFont(cairo_t* cr, const Output& out, double size);

// Width and cap height of `text` in the game's font at `size`.
double TextWidth(cairo_t* cr, const Output& out, const std::string& text, double size);
double CapHeight(cairo_t* cr, const Output& out, double size);

// The largest size (at most `maxSize`) at which `text` with its outline fits maxW x maxH
// (cap height plus outline).
double FitSize(cairo_t* cr, const Output& out, const std::string& text, double maxW, double maxH,
               double maxSize, double outlineWidth);

// Draws `text` centred horizontally on cx with its capitals centred vertically on cy.
void DrawLettering(cairo_t* cr, const Output& out, const std::string& text, double cx, double cy,
                   const TextStyle& style);

// Draws `text` with its left end at x and its baseline at y.
void DrawLetteringAt(cairo_t* cr, const Output& out, const std::string& text, double x, double baseline,
                     const TextStyle& style);

// Draws `text` with its baseline on an arch: a circle of `radius` whose top touches
// (cx, baseline); the letters stand upright on the circle, centred on cx.
void DrawArchedLettering(cairo_t* cr, const Output& out, const std::string& text, double cx, double baseline,
                         double radius, const TextStyle& style);

// Writes a picture of `text` alone: as wide as the lettering with its outline and shadow plus
// `margin` on each side, `height` tall, the capitals centred `capCentre` pixels down.
void SaveLettering(const Output& out, const std::string& path, const std::string& text,
                   const TextStyle& style, int height, double capCentre, int margin = 4);

}  // namespace ui
