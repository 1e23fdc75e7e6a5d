/*
 * Draws the button strips: each file holds two cells side by side, the normal face and the hover
 * face, painted by one callback into a single canvas. The hover cell is checked as a hit area
 * before the strip is saved. DrawButtonBody paints a leaf pill or a wooden plank with shadow,
 * optional glow, gloss and outline, and DrawButtonLabel fits the lettering inside that same box.
 * GenerateButtons uses both for eleven labelled buttons, and DrawArrow for the up and down arrows.
 */
#include "interface/buttons.h"

#include <cmath>

#include "interface/checks.h"
#include "interface/families.h"
#include "interface/lettering.h"
#include "interface/paint.h"

namespace ui {

namespace {

const Rgb kLitGlow = Hex(0xfff2a0);

// Leaf pills get fully round ends, with a radius of half the height. Wood planks use 30% of the
// height, capped at 12: a body 38 high gets 11.4, and one 59 high gets 12.
double Radius(Box b, Finish finish) { return finish == Finish::Leaf ? b.h / 2 : std::min(12.0, b.h * 0.3); }

void BodyPath(cairo_t* cr, Box b, Finish finish) { RoundedRectPath(cr, b.x, b.y, b.w, b.h, Radius(b, finish)); }

void Nail(cairo_t* cr, double x, double y) {
  cairo_arc(cr, x, y, 2.4, 0, 2 * M_PI);
  PaintVertical(cr, y - 2.4, y + 2.4, Hex(0xe8e2d0), Hex(0x8a8170), kWoodDark, 1);
}

}  // namespace

// Layers are drawn back to front: shadow, glow, fill, lit rim, outline. The save/restore pair
// keeps clip and source changes from reaching the label drawn afterwards.
void DrawButtonBody(cairo_t* cr, Rng& rng, Box b, Finish finish, bool lit) {
  auto shape = [&](cairo_t* c) { BodyPath(c, b, finish); };
  SoftShadow(cr, shape, 2, 3, 2, 0.4);
  // The glow stays below half alpha, so the lit frame's hit area is the body alone.
  if (lit) SoftShadow(cr, shape, 0, 0, 3, 0.45, kLitGlow);
  const double r = Radius(b, finish);
  cairo_save(cr);
  if (finish == Finish::Leaf) {
    // Lit, a leafy button turns sunny, so the marked button is plain to see from across the room.
    const Rgb top = lit ? Hex(0xffe889) : Hex(0x9bdc5e), bottom = lit ? Hex(0xf2a93b) : Hex(0x4a9a32);
    shape(cr);
    FillVertical(cr, b.y, b.y + b.h, top, bottom);
    cairo_new_path(cr);
    Gloss(cr, b.x, b.y, b.w, b.h, r, lit ? 0.6 : 0.45);
  } else {
    shape(cr);
    // The clip keeps the wood grain inside the rounded body. It is reset before the gloss, which
    // draws its own shape.
    cairo_clip(cr);
    WoodGrain(cr, rng, b.x, b.y, b.w, b.h, lit ? Hex(0xc98f4e) : kWood);
    cairo_reset_clip(cr);
    Gloss(cr, b.x, b.y, b.w, b.h, r, lit ? 0.4 : 0.25);
    // Nails go only on long planks. The backToMenu body, 190 x 38, gets them because 190 > 83.6.
    // The no body, 72 x 59, does not because 72 < 129.8.
    if (b.w > 2.2 * b.h) {
      Nail(cr, b.x + 9, b.y + b.h / 2);
      Nail(cr, b.x + b.w - 9, b.y + b.h / 2);
    }
  }
  if (lit) {  // a warm light rim just inside the outline
    // The rim is inset 2.5 px and its radius shrinks by the same amount, so it runs parallel to
    // the outline. The radius never drops below 1.
    RoundedRectPath(cr, b.x + 2.5, b.y + 2.5, b.w - 5, b.h - 5, std::max(1.0, r - 2.5));
    Outline(cr, Hex(0xfff6c4), 2, 0.85);
    cairo_new_path(cr);
  }
  shape(cr);
  Outline(cr, finish == Finish::Leaf ? kLeafDark : kWoodDark, 2.2);
  cairo_new_path(cr);
  cairo_restore(cr);
}

void DrawButtonLabel(cairo_t* cr, const Output& out, const std::string& label, Box b, Finish finish,
                     double maxSize) {
  TextStyle style;
  style.outline = finish == Finish::Leaf ? Hex(0x24521b) : Hex(0x4a2a12);
  style.outlineWidth = 2;
  style.shadowOffset = 1.5;
  style.shadowBlur = 2;
  // Nailed planks reserve 16 px on each side, which clears the nails at 9 px from the edge. Other
  // bodies reserve 30% of their height, at most 14. The text may then be at most 46% of the body's
  // height.
  const double inset = finish == Finish::Wood && b.w > 2.2 * b.h ? 16 : std::min(14.0, b.h * 0.3);
  style.size = FitSize(cr, out, label, b.w - 2 * inset, b.h * 0.46, maxSize, style.outlineWidth);
  DrawLettering(cr, out, label, b.x + b.w / 2, b.y + b.h / 2, style);
}

// The canvas is 2w wide. Each frame is clipped to its cell and shifted by frame * w, so the
// callback draws in cell coordinates and cannot spill into the other cell.
void SaveStrip(const Output& out, const std::string& path, int w, int h,
               const std::function<void(cairo_t*, bool hover)>& draw) {
  Canvas canvas(2 * w, h);
  for (int frame = 0; frame < 2; ++frame) {
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, frame * w, 0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, frame * w, 0);
    draw(cr, frame == 1);
    cairo_restore(cr);
  }
  // Only the hover cell, starting at x = w, is checked. It must be one solid shape covering at
  // least 40% of the cell.
  CheckSolidShape(canvas, w, 0, w, h, 0.4, path);
  canvas.SavePng(out.Path(path));
}

namespace {

struct LabelledButton {
  const char* file;
  int w, h;
  const char* label;
  Finish finish;
};

// An arrow pointing up (or down), as tall as its cell, with a round-ended shaft.
void ArrowPath(cairo_t* cr, Box b, bool down) {
  cairo_save(cr);
  // Going down mirrors the path about the box's horizontal centre line. y becomes 2*b.y + b.h - y,
  // so the tip at b.y lands at b.y + b.h. The path keeps this shape after cairo_restore because
  // cairo stores paths in device space.
  if (down) {
    cairo_translate(cr, 0, 2 * b.y + b.h);
    cairo_scale(cr, 1, -1);
  }
  // The head takes the upper half of the height and the shaft 46% of the width. For the 66-wide up
  // arrow the shaft is 30.36 px. The path runs from the tip round the right barb, down the shaft
  // to a semicircular end, and back up the left.
  const double cx = b.x + b.w / 2, head = b.h * 0.5, shaft = b.w * 0.46;
  cairo_move_to(cr, cx, b.y);
  cairo_curve_to(cr, cx + 4, b.y, b.x + b.w, b.y + head - 8, b.x + b.w, b.y + head - 2);
  cairo_curve_to(cr, b.x + b.w, b.y + head + 2, b.x + b.w - 3, b.y + head + 3, b.x + b.w - 6, b.y + head + 3);
  cairo_line_to(cr, cx + shaft / 2, b.y + head + 3);
  cairo_line_to(cr, cx + shaft / 2, b.y + b.h - shaft / 2);
  cairo_arc(cr, cx, b.y + b.h - shaft / 2, shaft / 2, 0, M_PI);
  cairo_line_to(cr, cx - shaft / 2, b.y + head + 3);
  cairo_line_to(cr, b.x + 6, b.y + head + 3);
  cairo_curve_to(cr, b.x + 3, b.y + head + 3, b.x, b.y + head + 2, b.x, b.y + head - 2);
  cairo_curve_to(cr, b.x, b.y + head - 8, cx - 4, b.y, cx, b.y);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void DrawArrow(cairo_t* cr, Box b, bool down, bool lit) {
  auto shape = [&](cairo_t* c) { ArrowPath(c, b, down); };
  SoftShadow(cr, shape, 2, 3, 2, 0.4);
  if (lit) SoftShadow(cr, shape, 0, 0, 3, 0.45, kLitGlow);
  shape(cr);
  FillVertical(cr, b.y, b.y + b.h, lit ? Hex(0xc8f07c) : Hex(0x9bdc5e), lit ? Hex(0x6cbf3e) : Hex(0x4a9a32));
  cairo_new_path(cr);
  // A leaf vein down the arrow keeps it in the garden's style.
  const double cx = b.x + b.w / 2, tipY = down ? b.y + b.h - 12 : b.y + 12,
               endY = down ? b.y + 14 : b.y + b.h - 14;
  cairo_move_to(cr, cx, tipY);
  cairo_line_to(cr, cx, endY);
  for (int i = 1; i <= 3; ++i) {
    const double y = tipY + (endY - tipY) * (0.12 + 0.13 * i), back = down ? -9 : 9;
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx - 9, y + back);
    cairo_move_to(cr, cx, y);
    cairo_line_to(cr, cx + 9, y + back);
  }
  Outline(cr, Hex(0x3f8a2a), 2.2, 0.55);
  cairo_new_path(cr);
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  // A white tint over the left 45% of the box, clipped to the arrow, lights its left side.
  cairo_rectangle(cr, b.x, b.y, b.w * 0.45, b.h);
  SetSource(cr, kWhite, lit ? 0.3 : 0.2);
  cairo_fill(cr);
  cairo_restore(cr);
  if (lit) {
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // A 5 px stroke made while clipped to the shape leaves only its inner 2.5 px, which forms a
    // light rim inside the outline.
    shape(cr);
    Outline(cr, Hex(0xfff6c4), 5, 0.85);
    cairo_restore(cr);
    cairo_new_path(cr);
  }
  shape(cr);
  Outline(cr, kLeafDark, 2.2);
  cairo_new_path(cr);
}

}  // namespace

void GenerateButtons(const Output& out) {
  const LabelledButton buttons[] = {
      {"backToMenu", 197, 45, "Back to Menu", Finish::Wood},
      {"cleanScreen", 192, 45, "Clear Garden", Finish::Wood},
      {"yes", 91, 66, "Yes", Finish::Leaf},
      {"no", 79, 66, "No", Finish::Wood},
      {"cancelDuze", 137, 65, "Cancel", Finish::Wood},
      {"next", 140, 48, "Next", Finish::Leaf},
      {"prev", 134, 48, "Previous", Finish::Leaf},
      {"load", 65, 47, "Load", Finish::Leaf},
      {"cancelMale", 100, 47, "Cancel", Finish::Wood},
      {"view", 68, 47, "View", Finish::Leaf},
      {"ok", 68, 65, "OK", Finish::Leaf},
  };
  // Each labelled button gets its own seed, from 100 to 110. The Rng is rebuilt inside the
  // callback so both frames draw the same grain.
  std::uint64_t seed = 100;
  for (const LabelledButton& b : buttons) {
    SaveStrip(out, std::string("gfx/buttons/") + b.file + ".png", b.w, b.h, [&](cairo_t* cr, bool hover) {
      Rng rng(seed);  // the same grain in both frames
      // The body sits 3 px in from the top left and 4 px in from the right and bottom, leaving
      // room for the shadow.
      const Box body{3, 3, b.w - 7.0, b.h - 7.0};
      DrawButtonBody(cr, rng, body, b.finish, hover);
      // Buttons taller than 60 px allow lettering up to 30; the others allow up to 24.
      DrawButtonLabel(cr, out, b.label, body, b.finish, b.h > 60 ? 30 : 24);
    });
    ++seed;
  }
  SaveStrip(out, "gfx/buttons/up.png", 76, 108, [](cairo_t* cr, bool hover) {
    DrawArrow(cr, {4, 3, 66, 99}, false, hover);
  });
  SaveStrip(out, "gfx/buttons/down.png", 76, 106, [](cairo_t* cr, bool hover) {
    DrawArrow(cr, {4, 3, 66, 97}, true, hover);
  });
}

}  // namespace ui
