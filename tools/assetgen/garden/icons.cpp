#include "garden/icons.h"

#include <algorithm>

#include "garden/paint.h"

namespace garden {

Drawing Fitted(const Art& art, double w, double h, double margin) {
  const double scale = std::min((w - 2 * margin) / art.width, (h - 2 * margin) / art.height);
  return Placed(art, w / 2, (h + art.height * scale) / 2, scale);
}

Drawing Placed(const Art& art, double x, double y, double scale) {
  return [art, x, y, scale](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, x - art.width * scale / 2, y - art.height * scale);
    cairo_scale(cr, scale, scale);
    art.draw(cr);
    cairo_restore(cr);
  };
}

void WriteIconStrip(const Output& out, const std::string& file, int w, int h, const Drawing& draw) {
  Canvas icon(w, h);
  draw(icon.cr());

  // Hover: a warm light rim around the icon, the icon itself a little brighter.
  Canvas rim(w, h);
  PaintSilhouette(rim.cr(), icon, Hex(0xfff0a0), 1, 2);
  BoxBlur(rim, 1, 2);
  Canvas bright(w, h);
  cairo_set_source_surface(bright.cr(), icon.surface(), 0, 0);
  cairo_paint(bright.cr());
  Brighten(bright, 1.18);

  Canvas halo(w, h);
  PaintSilhouette(halo.cr(), icon, colour::kCream, 1, 2.5);
  BoxBlur(halo, 2, 2);

  Canvas strip(3 * w, h);
  cairo_t* cr = strip.cr();
  cairo_set_source_surface(cr, icon.surface(), 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, rim.surface(), w, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, bright.surface(), w, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, halo.surface(), 2 * w, 0);
  cairo_paint_with_alpha(cr, 0.5);
  strip.SavePng(out.Path(file));
}

}  // namespace garden
