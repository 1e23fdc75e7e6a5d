// One bit per pixel of a picture frame: set where the pixel is solid (alpha at least one
// half). Rows are padded to whole 64-bit words; bits past the width are always clear.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixmap.h"

namespace platform_internal {

class BitMask {
 public:
  explicit BitMask(const PixmapData& pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Any solid pixel in columns x0..x1 and rows y0..y1 (inclusive, clipped to the mask).
  bool AnyIn(int x0, int y0, int x1, int y1) const;
  // Any solid pixel (i, j) of this mask whose partner (i - dx, j - dy) in `other` is solid.
  bool OverlapsShifted(const BitMask& other, int dx, int dy) const;

 private:
  std::uint64_t Word(int y, int k) const;
  // 64 bits of row y starting at column x; columns outside the mask read as clear.
  std::uint64_t Window(int y, int x) const;

  int width_ = 0;
  int height_ = 0;
  int words_ = 0;
  std::vector<std::uint64_t> bits_;
};

}  // namespace platform_internal
