/*
 * Builds a one-bit-per-pixel mask from a pixmap's alpha, where alpha of at least 128 counts as
 * solid, packed 64 pixels to a word, row after row. It then answers two questions: whether any bit
 * is set in a rectangle, and whether two masks overlap at an offset. Window reads 64 bits from any
 * column and treats columns outside the mask as clear; both queries build on it.
 */
#include <algorithm>

#include "platform/internal/graphics_bitmask.h"

namespace platform_internal {

namespace {

constexpr int kBits = 64;

}  // namespace

BitMask::BitMask(const PixmapData& pixels)
    : width_(pixels.width), height_(pixels.height), words_((pixels.width + kBits - 1) / kBits) {
  // Each row gets words_ words: a width of 100 gives two, and the second holds 36 pixels with its
  // upper bits clear.
  bits_.resize(std::size_t(words_) * height_);
  // A word at a time, in a register: the scene masks are a million pixels.
  for (int y = 0; y < height_; ++y) {
    for (int k = 0; k < words_; ++k) {
      const std::uint8_t* alpha = &pixels.rgba[(std::size_t(y) * width_ + std::size_t(k) * kBits) * 4 + 3];
      const int count = std::min(kBits, width_ - k * kBits);
      std::uint64_t word = 0;
      // Bit i of word k is pixel k*64+i; each pixel's alpha sits at byte 3 of its RGBA quad, hence
      // the stride of 4.
      for (int bit = 0; bit < count; ++bit) word |= std::uint64_t{alpha[bit * 4] >= 128} << bit;
      bits_[std::size_t(y) * words_ + k] = word;
    }
  }
}

std::uint64_t BitMask::Word(int y, int k) const {
  return (k < 0 || k >= words_) ? 0 : bits_[std::size_t(y) * words_ + k];
}

std::uint64_t BitMask::Window(int y, int x) const {
  if (y < 0 || y >= height_ || x >= width_ || x <= -kBits) return 0;
  // With x from -63 to -1, k is -1: e.g. x = -10 gives offset 54, a clear low word, and Word(y, 0)
  // << 10.
  const int k = x >= 0 ? x / kBits : -1;  // x > -64 here
  const int offset = x - k * kBits;
  std::uint64_t low = Word(y, k) >> offset;
  // Offset 0 needs its own case because shifting a 64-bit value by 64 is undefined.
  return offset == 0 ? low : low | (Word(y, k + 1) << (kBits - offset));
}

bool BitMask::AnyIn(int x0, int y0, int x1, int y1) const {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1), y1 = std::min(y1, height_ - 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; x += kBits) {
      std::uint64_t window = Window(y, x);
      const int span = x1 - x + 1;
      // Drops columns past x1: span 10 keeps only the low 10 bits.
      if (span < kBits) window &= (std::uint64_t{1} << span) - 1;
      if (window) return true;
    }
  }
  return false;
}

bool BitMask::OverlapsShifted(const BitMask& other, int dx, int dy) const {
  const int y0 = std::max(0, dy), y1 = std::min(height_, other.height_ + dy);
  const int x0 = std::max(0, dx), x1 = std::min(width_, other.width_ + dx);
  if (x0 >= x1) return false;
  // Bits of this mask outside the overlap meet columns the other mask reads as clear.
  for (int y = y0; y < y1; ++y) {
    for (int k = x0 / kBits; k <= (x1 - 1) / kBits; ++k) {
      // Column k*64 of this mask is column k*64-dx of the other.
      if (bits_[std::size_t(y) * words_ + k] & other.Window(y - dy, k * kBits - dx)) return true;
    }
  }
  return false;
}

}  // namespace platform_internal
