#include "garden/brushes.h"

#include <algorithm>
#include <cmath>

#include "garden/paint.h"

namespace garden {

namespace {

// The cast shadow: the silhouette laid down on the lawn, leaning right and flattened, softer the
// further it reaches from the foot.
constexpr double kLean = 0.42, kFlatten = 0.3, kDrop = 3, kShadowAlpha = 0.42;

void CastShadow(Canvas& shadow, const Canvas& object, double footX, double groundY, double height) {
  cairo_t* cr = shadow.cr();
  cairo_matrix_t m;
  cairo_matrix_init(&m, 1, 0, -kLean, kFlatten, kLean * groundY, (1 - kFlatten) * groundY + kDrop);
  cairo_save(cr);
  cairo_transform(cr, &m);
  SetSource(cr, colour::kShadow, kShadowAlpha);
  cairo_mask_surface(cr, object.surface(), 0, 0);
  cairo_restore(cr);
  BoxBlur(shadow.surface(), std::max(2, static_cast<int>(height / 45)));
  cairo_pattern_t* fade =
      cairo_pattern_create_linear(footX, groundY, footX + kLean * height, groundY - kFlatten * height);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.5);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(fade);
}

void SaveCrop(const Canvas& from, int left, int top, int width, int height, const std::string& path) {
  Canvas crop(width, height);
  cairo_set_source_surface(crop.cr(), from.surface(), -left, -top);
  cairo_paint(crop.cr());
  crop.SavePng(path);
}

void WriteGroundPiece(const Output& out, const std::string& base, const Art& art) {
  const int w = static_cast<int>(std::lround(art.width)), h = static_cast<int>(std::lround(art.height));
  Canvas picture(w, h);
  art.draw(picture.cr());
  picture.SavePng(out.Path(base + ".png"));
  // The piece's own shape is its mask, so pieces laid edge to edge do not overlap.
  Canvas mask(w, h);
  cairo_set_source_surface(mask.cr(), picture.surface(), 0, 0);
  cairo_paint(mask.cr());
  ThresholdAlpha(mask, colour::kLeafDark);
  mask.SavePng(out.Path(base + "-col.png"));
}

}  // namespace

void WriteBrush(const Output& out, const std::string& base, const Art& art) {
  if (!art.upright) return WriteGroundPiece(out, base, art);
  // Draw on a roomy canvas first, then cut the picture so that it holds the object and its
  // shadow with the object's box centred (the brush is placed centred on the click).
  const int pad = static_cast<int>(std::ceil(std::max(art.width, art.height)));
  const int size_w = static_cast<int>(std::ceil(art.width)) + 2 * pad;
  const int size_h = static_cast<int>(std::ceil(art.height)) + 2 * pad;
  Canvas object(size_w, size_h);
  cairo_translate(object.cr(), pad, pad);
  art.draw(object.cr());
  Canvas shadow(size_w, size_h);
  CastShadow(shadow, object, pad + art.foot.cx, pad + art.height, art.height);

  int ox0, oy0, ox1, oy1, sx0, sy0, sx1, sy1;
  OpaqueBounds(object, 0, ox0, oy0, ox1, oy1);
  OpaqueBounds(shadow, 6, sx0, sy0, sx1, sy1);
  const double centre = pad + art.width / 2;
  const int half =
      static_cast<int>(std::ceil(std::max(centre - std::min(ox0, sx0), std::max(ox1, sx1) + 1 - centre)));
  const int left = static_cast<int>(std::floor(centre)) - half;
  const int top = std::min(oy0, sy0);
  const int width = 2 * half, height = std::max(oy1, sy1) + 1 - top;

  SaveCrop(object, left, top, width, height, out.Path(base + ".png"));
  SaveCrop(shadow, left, top, width, height, out.Path(base + "-sh.png"));
  Canvas mask(width, height);
  SetSource(mask.cr(), colour::kLeafDark);
  EllipsePath(mask.cr(), pad + art.foot.cx - left, pad + art.foot.cy - top, art.foot.rx, art.foot.ry);
  cairo_fill(mask.cr());
  mask.SavePng(out.Path(base + "-col.png"));
}

}  // namespace garden
