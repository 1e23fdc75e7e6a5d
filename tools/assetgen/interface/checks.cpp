/*
 * Reads alpha straight from the canvas's cairo image surface and uses it to verify the contracts
 * declared for each picture. Each check scans the pixels it needs and throws std::runtime_error,
 * naming the picture and usually the failing pixel, at the first failure. CheckSolidShape
 * flood-fills the transparent pixels from the cell border to find enclosed holes. The other checks
 * compare single pixels against exact alpha values.
 */
#include "interface/checks.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ui {

// Flushing first makes pending drawing visible in memory. The top byte of each 32-bit pixel is
// read as alpha, where cairo's ARGB32 format keeps it. x and y must lie inside the surface.
int AlphaAt(const Canvas& canvas, int x, int y) {
  cairo_surface_t* s = canvas.surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s));
  return static_cast<int>(row[x] >> 24);
}

void CheckSolidShape(const Canvas& canvas, int x, int y, int w, int h, double minCover,
                     const std::string& name) {
  // Flood the see-through pixels from the cell's border; any left unreached is a hole.
  std::vector<char> open(static_cast<size_t>(w) * h), reached(open.size());
  int solid = 0;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      open[j * w + i] = AlphaAt(canvas, x + i, y + j) < 128;
      solid += !open[j * w + i];
    }
  std::vector<int> stack;
  // The flood starts from every open pixel on the cell's border.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if ((i == 0 || j == 0 || i == w - 1 || j == h - 1) && open[j * w + i]) {
        reached[j * w + i] = 1;
        stack.push_back(j * w + i);
      }
  // This is a depth-first fill using an explicit stack over the four direct neighbours. Diagonal
  // gaps therefore do not connect open regions.
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    const int i = p % w, j = p / w;
    const int next[4][2] = {{i - 1, j}, {i + 1, j}, {i, j - 1}, {i, j + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
      const int q = n[1] * w + n[0];
      if (open[q] && !reached[q]) {
        reached[q] = 1;
        stack.push_back(q);
      }
    }
  }
  // An open pixel that was never reached is walled in by solid pixels.
  for (size_t p = 0; p < open.size(); ++p)
    if (open[p] && !reached[p])
      throw std::runtime_error(name + ": hole in the hit area at (" + std::to_string(x + p % w) + ", " +
                               std::to_string(y + p / w) + ")");
  // For example, minCover 0.4 on a 197 x 45 cell (8865 pixels) needs at least 3546 solid pixels.
  if (solid < minCover * w * h)
    throw std::runtime_error(name + ": the hit area covers too little of its cell");
}

void CheckOpening(const Canvas& canvas, int x0, int y0, int x1, int y1, const std::string& name) {
  // The scan covers the rectangle plus a one-pixel ring on every side. Inside, alpha must be
  // exactly 0; on the ring, exactly 255. Pixels beyond the ring are not examined.
  for (int y = y0 - 1; y <= y1; ++y)
    for (int x = x0 - 1; x <= x1; ++x) {
      const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
      const int a = AlphaAt(canvas, x, y);
      if (inside ? a != 0 : a != 255)
        throw std::runtime_error(name + ": the opening's edge is wrong at (" + std::to_string(x) + ", " +
                                 std::to_string(y) + ")");
    }
}

void CheckClear(const Canvas& canvas, int x, int y, int w, int h, const std::string& name) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (AlphaAt(canvas, i, j) != 0)
        throw std::runtime_error(name + ": must be clear at (" + std::to_string(i) + ", " +
                                 std::to_string(j) + ")");
}

void CheckTip(const Canvas& canvas, int x, int y, double dx, double dy, const std::string& name) {
  if (AlphaAt(canvas, x, y) < 128) throw std::runtime_error(name + ": the hot spot is not on the picture");
  // Each opaque pixel is projected onto the unit direction (dx, dy). It fails if it lies more than
  // 1.5 px past the hot spot. With direction (-1, -1) and hot spot (2, 2), pixel (0, 1) projects
  // to 3/√2 ≈ 2.12 and fails.
  const double len = std::hypot(dx, dy);
  for (int j = 0; j < canvas.height(); ++j)
    for (int i = 0; i < canvas.width(); ++i)
      if (AlphaAt(canvas, i, j) >= 128 && ((i - x) * dx + (j - y) * dy) / len > 1.5)
        throw std::runtime_error(name + ": the picture reaches beyond its hot spot at (" + std::to_string(i) +
                                 ", " + std::to_string(j) + ")");
}

}  // namespace ui
