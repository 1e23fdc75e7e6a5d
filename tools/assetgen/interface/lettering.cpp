/*
 * Measures and paints text in the game's font through cairo. The measuring helpers set the font
 * inside save/restore, so the caller's font survives them, and FitSize calls them again and again
 * to shrink a size until text and outline fit a box. Each drawing entry point hands PaintLettering
 * a lambda that adds the text's path, because the shadow is drawn on a separate mask context where
 * the path has to be built again. SaveLettering measures on a 1 x 1 probe canvas, then sizes and
 * draws a picture of its own.
 */
#include "interface/lettering.h"

#include <algorithm>
#include <cmath>

#include "interface/paint.h"

namespace ui {

TextStyle LightLettering(double size, double outlineWidth) {
  TextStyle style;
  style.size = size;
  style.fill = Hex(0xffffff);
  style.gradient = true;
  style.fillBottom = Hex(0xfff0b0);
  style.outline = kLeafDeep;
  style.outlineWidth = outlineWidth;
  style.shadowOffset = outlineWidth;
  style.shadowBlur = 3;
  style.shadowAlpha = 0.5;
  return style;
}

void UseFont(cairo_t* cr, const Output& out, double size) {
  cairo_set_font_face(cr, FontFace(out));
  cairo_set_font_size(cr, size);
}

// Returns the ink width from the extents, so side bearings and trailing spaces add nothing.
double TextWidth(cairo_t* cr, const Output& out, const std::string& text, double size) {
  cairo_save(cr);
  UseFont(cr, out, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_restore(cr);
  return e.width;
}

double CapHeight(cairo_t* cr, const Output& out, double size) {
  cairo_save(cr);
  UseFont(cr, out, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "H", &e);
  cairo_restore(cr);
  return -e.y_bearing;
}

// Steps down by half a pixel from maxSize while either limit is exceeded, and stops at 6 even if
// the text still overflows; a maxSize of 6 or less comes back unchanged.
double FitSize(cairo_t* cr, const Output& out, const std::string& text, double maxW, double maxH,
               double maxSize, double outlineWidth) {
  double size = maxSize;
  while (size > 6 && (TextWidth(cr, out, text, size) + 2 * outlineWidth > maxW ||
                      CapHeight(cr, out, size) + 2 * outlineWidth > maxH))
    size -= 0.5;
  return size;
}

namespace {

// Paints the lettering whose outline `path` adds: shadow, halo, outline, then the fill, graded
// from the cap line to the baseline.
void PaintLettering(cairo_t* cr, const Output& out, const Shape& path, double baseline,
                    const TextStyle& style) {
  // A stroke straddles its path, so a width of 2 * rim leaves rim pixels outside the letters:
  // outline 3 with no halo strokes 6 wide.
  const double rim = style.outlineWidth + style.haloWidth;
  auto silhouette = [&](cairo_t* c) {
    path(c);
    if (rim > 0) {  // the shadow follows the outlined silhouette, not only the letters
      cairo_set_line_width(c, 2 * rim);
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke_preserve(c);
    }
  };
  if (style.shadowAlpha > 0)
    SoftShadow(cr, silhouette, style.shadowOffset, style.shadowOffset, style.shadowBlur, style.shadowAlpha);
  path(cr);
  if (style.haloWidth > 0) Outline(cr, style.halo, 2 * rim);
  if (style.outlineWidth > 0) Outline(cr, style.outline, 2 * style.outlineWidth);
  if (style.gradient) {
    // Cairo gradients pad beyond their ends, so descenders below the baseline take fillBottom.
    const double cap = CapHeight(cr, out, style.size);
    FillVertical(cr, baseline - cap, baseline, style.fill, style.fillBottom);
  } else {
    SetSource(cr, style.fill);
    cairo_fill_preserve(cr);
  }
  cairo_new_path(cr);
}

}  // namespace

void DrawLetteringAt(cairo_t* cr, const Output& out, const std::string& text, double x, double baseline,
                     const TextStyle& style) {
  // UseFont sits inside the lambda because the lambda also runs on SoftShadow's mask context,
  // which has its own font state.
  PaintLettering(
      cr, out,
      [&](cairo_t* c) {
        UseFont(c, out, style.size);
        cairo_move_to(c, x, baseline);
        cairo_text_path(c, text.c_str());
      },
      baseline, style);
}

void DrawArchedLettering(cairo_t* cr, const Output& out, const std::string& text, double cx, double baseline,
                         double radius, const TextStyle& style) {
  auto advance = [&](cairo_t* c, const std::string& glyph) {
    cairo_text_extents_t e;
    cairo_text_extents(c, glyph.c_str(), &e);
    return e.x_advance;
  };
  PaintLettering(
      cr, out,
      [&](cairo_t* c) {
        UseFont(c, out, style.size);
        // Starting at minus half the whole text's advance centres the run on cx. Each glyph's
        // angle is the arc length to its centre divided by radius: with radius 100 and 50 along,
        // the angle is 0.5 rad and the glyph sits 47.9 right of cx and 12.2 below the baseline.
        double along = -advance(c, text) / 2;
        for (char ch : text) {
          const std::string glyph(1, ch);
          const double w = advance(c, glyph), angle = (along + w / 2) / radius;
          cairo_save(c);
          cairo_translate(c, cx + radius * std::sin(angle), baseline + radius - radius * std::cos(angle));
          cairo_rotate(c, angle);
          cairo_move_to(c, -w / 2, 0);
          cairo_text_path(c, glyph.c_str());
          cairo_restore(c);
          along += w;
        }
      },
      baseline, style);
}

void DrawLettering(cairo_t* cr, const Output& out, const std::string& text, double cx, double cy,
                   const TextStyle& style) {
  // x_bearing + width / 2 is the ink centre measured from the pen, so subtracting it centres the
  // ink on cx. A baseline at cy + cap / 2 puts the middle of the capitals on cy: cap 20 and cy 20
  // give capitals from y 10 to 30.
  cairo_save(cr);
  UseFont(cr, out, style.size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double cap = CapHeight(cr, out, style.size);
  cairo_restore(cr);
  DrawLetteringAt(cr, out, text, cx - (e.x_bearing + e.width / 2), cy + cap / 2, style);
}

void SaveLettering(const Output& out, const std::string& path, const std::string& text,
                   const TextStyle& style, int height, double capCentre, int margin) {
  // The 1 x 1 canvas only supplies a context to measure with. The width is the ink width, the rim
  // on both sides, room for the shadow, then margin on each side: 100 wide, outline 2.5 and shadow
  // 2.5 + 3 give ceil(110.5) = 111, plus 8 is 119.
  Canvas probe(1, 1);
  const double rim = style.outlineWidth + style.haloWidth;
  const double shadow = style.shadowAlpha > 0 ? style.shadowOffset + style.shadowBlur : 0;
  const int w = static_cast<int>(std::ceil(TextWidth(probe.cr(), out, text, style.size) + 2 * rim + shadow)) +
                2 * margin;
  Canvas canvas(w, height);
  // Centring on (w - shadow) / 2 shifts the letters left, so the shadow's extra room falls on the
  // right, where the shadow goes.
  DrawLettering(canvas.cr(), out, text, (w - shadow) / 2, capCentre, style);
  canvas.SavePng(out.Path(path));
}

}  // namespace ui
