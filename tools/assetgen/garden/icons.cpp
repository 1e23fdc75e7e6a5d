#include "garden/icons.h"

#include <algorithm>

#include "garden/paint.h"

namespace garden {

Drawing Fitted(const Art& art, double w, double h, double margin) {
  // Fit what is really drawn (strokes, a hat's tip or a jet may pass the box's edge).
  const int pad = static_cast<int>(std::max(art.width, art.height) / 2);
  Canvas probe(static_cast<int>(art.width) + 2 * pad, static_cast<int>(art.height) + 2 * pad);
  cairo_translate(probe.cr(), pad, pad);
  art.draw(probe.cr());
  int x0, y0, x1, y1;
  OpaqueBounds(probe, 0, x0, y0, x1, y1);
  const double left = x0 - pad, top = y0 - pad, width = x1 + 1 - x0, height = y1 + 1 - y0;
  const double scale = std::min((w - 2 * margin) / width, (h - 2 * margin) / height);
  return [art, w, h, left, top, width, height, scale](cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, (w - width * scale) / 2 - left * scale, (h - height * scale) / 2 - top * scale);
    cairo_scale(cr, scale, scale);
    art.draw(cr);
    cairo_restore(cr);
  };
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
  BoxBlur(rim.surface(), 1, 2);
  Canvas bright(w, h);
  cairo_set_source_surface(bright.cr(), icon.surface(), 0, 0);
  cairo_paint(bright.cr());
  Brighten(bright, 1.18);

  Canvas halo(w, h);
  PaintSilhouette(halo.cr(), icon, colour::kCream, 1, 1.5);
  BoxBlur(halo.surface(), 2, 2);
  // Glows fade out before the cell's edge, never cut off by it.
  FadeEdges(rim, 3);
  FadeEdges(halo, 3);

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
