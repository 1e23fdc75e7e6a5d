// The editor's and the browser's panels: the question dialog's board with its question
// texts, the background chooser's frame, the saves browser's panel and the thumbnail frames.
#include <cmath>

#include "interface/checks.h"
#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

// The question dialog, the name box and (stretched 1.1 x 1.5) the help overlay share this
// board: deep green in the middle for white text, a wooden rim and flowers for friendliness.
void Dialog(const Output& out) {
  Canvas canvas(568, 230);
  cairo_t* cr = canvas.cr();
  Rng rng(7);
  FramedBoard(cr, rng, {3, 2, 558, 218}, 28, {15, 14, 534, 194}, 17, Surface::Leafy);
  CornerSpray(cr, 14, 13, 1, 1, 30);
  CornerSpray(cr, 550, 13, -1, 1, 30, Hex(0xf2c14e));
  CornerSpray(cr, 14, 208, 1, -1, 30, Hex(0xf2c14e));
  CornerSpray(cr, 550, 208, -1, -1, 30);
  canvas.SavePng(out.Path("gfx/frames/dialog.png"));
}

void Question(const Output& out, const std::string& text, const std::string& path) {
  TextStyle style = LightLettering(46, 3);
  Canvas probe(1, 1);
  style.size = FitSize(probe.cr(), out, text, 480, 36, 46, style.outlineWidth);
  SaveLettering(out, path, text, style, 54, 25);
}

// Around the chooser's preview: the opening lies a few pixels inside the preview's edge.
void ChooserFrame(const Output& out) {
  Canvas canvas(771, 590);
  cairo_t* cr = canvas.cr();
  Rng rng(11);
  const Box outer{1, 0, 766, 586}, inner{21, 8, 728, 549};
  SoftShadow(
      cr, [&](cairo_t* c) { RoundedRectPath(c, outer.x, outer.y, outer.w, outer.h, 14); }, 3, 4, 3, 0.4);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
  cairo_fill(cr);
  cairo_restore(cr);
  WoodFrame(cr, rng, outer, 14, inner, 0);
  // A garland along the bottom plank, clear of the opening.
  for (int i = 0; i < 7; ++i) {
    const double x = 44 + i * 100;
    Sprig(cr, x, 576, x + 80, 570, i % 2 ? 5 : -5, 5, 14);
    Flower(cr, x + 90, 571, 8, i % 3 == 0 ? kRed : i % 3 == 1 ? kGold : Hex(0xf3e6c8));
  }
  for (double x : {16.0, 754.0}) {
    Leaf(cr, x, 574, 16, 8, x < 100 ? 0.3 : M_PI - 0.3);
    Flower(cr, x, 572, 9, kRed);
  }
  CheckOpening(canvas, 21, 8, 749, 557, "gfx/frames/bgManager.png");
  canvas.SavePng(out.Path("gfx/frames/bgManager.png"));
}

// The saves browser's panel: a calm green well for the thumbnails, a rail between the
// scroll arrows and a strip for the buttons below.
void BrowserPanel(const Output& out) {
  Canvas canvas(788, 650);
  cairo_t* cr = canvas.cr();
  Rng rng(13);
  FramedBoard(cr, rng, {2, 2, 780, 638}, 24, {14, 12, 756, 616}, 12, Surface::Parchment);
  const Box well{27, 18, 646, 546};
  auto wellShape = [&](cairo_t* c) { RoundedRectPath(c, well.x, well.y, well.w, well.h, 10); };
  cairo_save(cr);
  wellShape(cr);
  cairo_clip(cr);
  LeafyBoard(cr, rng, well.x, well.y, well.w, well.h);
  cairo_restore(cr);
  InnerShadow(cr, wellShape, 4, 5, 6, 0.55);
  wellShape(cr);
  Outline(cr, Hex(0xc9a86a), 3);
  cairo_new_path(cr);
  // The rail between the up and down buttons: a vine climbing a cane.
  const double railX = 731;
  RoundedRectPath(cr, railX - 6, 140, 12, 318, 6);
  PaintVertical(cr, 140, 458, Hex(0xd9b77a), Hex(0xa8743f), kWoodDark, 2);
  for (int i = 0; i < 7; ++i) {
    const double y = 160 + i * 44, side = i % 2 ? 1 : -1;
    Leaf(cr, railX, y, 22, 11, side > 0 ? 0.5 : M_PI - 0.5, i % 2 ? Hex(0x6fbf3f) : Hex(0x4e9a34));
  }
  Flower(cr, railX, 298, 9, kRed);
  // Flowers at the ends of the button strip.
  Sprig(cr, 24, 612, 62, 592, 6, 3, 13);
  Flower(cr, 64, 590, 8, kGold);
  Sprig(cr, 660, 612, 622, 592, -6, 3, 13);
  Flower(cr, 620, 590, 8, kRed);
  // A pot of flowers in the corner below the rail.
  for (int i = 0; i < 3; ++i) {
    const double fx = 716 + i * 15, fy = i == 1 ? 578 : 586;
    Sprig(cr, 731, 614, fx, fy, i == 0 ? -4 : 4, 1, 9);
    Flower(cr, fx, fy, 8, i == 1 ? kGold : kRed);
  }
  Pot(cr, 731, 630, 38, 26);
  canvas.SavePng(out.Path("gfx/frames/saveManager.png"));
}

// The thumbnail shows through the opening x 12..268, y 7..199 exactly.
void ThumbFrame(const Output& out, bool selected) {
  const std::string path = selected ? "gfx/frames/thumb1.png" : "gfx/frames/thumb2.png";
  Canvas canvas(280, 206);
  cairo_t* cr = canvas.cr();
  Rng rng(selected ? 17 : 19);
  const Box outer{0, 0, 280, 206}, inner{12, 7, 256, 192};
  if (!selected) {
    WoodFrame(cr, rng, outer, 6, inner, 0);
  } else {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRectPath(cr, outer.x, outer.y, outer.w, outer.h, 6);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    FillLinear(cr, 0, 0, 90, 260, {{0, Hex(0xffe073)}, {0.45, Hex(0xedad26)}, {1, Hex(0xa86b0d)}});
    cairo_save(cr);
    cairo_clip(cr);
    // A bright inner rim: the frame glows towards the picture it holds.
    cairo_rectangle(cr, inner.x - 2.5, inner.y - 2.5, inner.w + 5, inner.h + 5);
    Outline(cr, Hex(0xfff8d0), 3);
    cairo_new_path(cr);
    RoundedRectPath(cr, outer.x + 1.5, outer.y + 1.5, outer.w - 3, outer.h - 3, 5);
    Outline(cr, Hex(0xfffbe6), 2, 0.8);
    cairo_new_path(cr);
    for (const auto& [x, y] : {std::pair{6.0, 4.0},
                               {274.0, 4.0},
                               {6.0, 202.0},
                               {274.0, 202.0},
                               {70.0, 3.5},
                               {210.0, 202.5},
                               {6.0, 103.0},
                               {274.0, 103.0}})
      Sparkle(cr, x, y, 8);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRectPath(cr, outer.x, outer.y, outer.w, outer.h, 6);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    Outline(cr, Hex(0x8a5a08), 3);
    cairo_restore(cr);
    cairo_new_path(cr);
  }
  CheckOpening(canvas, 12, 7, 268, 199, path);
  canvas.SavePng(out.Path(path));
}

}  // namespace

void GeneratePanels(const Output& out) {
  Dialog(out);
  Question(out, "Clear the garden?", "gfx/text/clear.png");
  Question(out, "Save your garden?", "gfx/text/save.png");
  ChooserFrame(out);
  BrowserPanel(out);
  ThumbFrame(out, true);
  ThumbFrame(out, false);
}

}  // namespace ui
