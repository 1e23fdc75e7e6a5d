// Checks of what the game relies on in a picture, run on every generated picture that has
// such a contract; each throws std::runtime_error naming the picture when it does not hold.
#pragma once

#include <string>

#include "common/canvas.h"

namespace ui {

// Alpha (0..255) of pixel (x, y).
int AlphaAt(const Canvas& canvas, int x, int y);

// The cell (x, y, w, h) is a hit area: its pixels of alpha >= 50% form one shape without
// transparent holes, covering at least `minCover` of the cell.
void CheckSolidShape(const Canvas& canvas, int x, int y, int w, int h, double minCover,
                     const std::string& name);

// Exactly the rectangle [x0, x1) x [y0, y1) is fully transparent and every pixel around it
// is fully opaque, so a picture behind shows through that opening and nowhere else.
void CheckOpening(const Canvas& canvas, int x0, int y0, int x1, int y1, const std::string& name);

// The rectangle (x, y, w, h) is fully transparent: something the game draws behind shows there.
void CheckClear(const Canvas& canvas, int x, int y, int w, int h, const std::string& name);

// Pixel (x, y) is opaque and no opaque pixel reaches further in the direction (dx, dy):
// (x, y) is the tip of the picture in that direction.
void CheckTip(const Canvas& canvas, int x, int y, double dx, double dy, const std::string& name);

}  // namespace ui
