/*
 * Provides RGBA pixmap helpers for tests: a one-colour pixmap, setting and reading single pixels,
 * a tolerant colour comparison for gtest, and saving as PNG. Pixels are stored row by row, four
 * bytes each in r, g, b, a order, so every pixel access computes the same byte offset.
 */
#include "support/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

std::ostream& operator<<(std::ostream& out, const Rgba& colour) {
  return out << "(" << colour.r << "," << colour.g << "," << colour.b << "," << colour.a << ")";
}

::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance) {
  // Signed per-channel differences; any one beyond the tolerance fails, e.g. 200 against 203 with
  // tolerance 2.
  const int differences[] = {actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                             actual.a - expected.a};
  for (const int difference : differences) {
    if (std::abs(difference) > tolerance) {
      return ::testing::AssertionFailure() << "got " << actual << " expected " << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

Pixmap SolidPixmap(int width, int height, Rgba colour) {
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = width;
  pixmap->height = height;
  // Four bytes per pixel; the size_t conversion makes the product be computed in size_t rather
  // than int.
  pixmap->rgba.resize(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(pixmap, x, y, colour);
  }
  return pixmap;
}

void SetPixel(const Pixmap& pixmap, int x, int y, Rgba colour) {
  // Offset is (y * width + x) * 4; e.g. (2, 1) in a 3-wide pixmap starts at byte 20. Coordinates
  // must lie inside the pixmap.
  std::uint8_t* p = &pixmap->rgba[(std::size_t(y) * pixmap->width + x) * 4];
  // Each channel is narrowed to one byte.
  p[0] = std::uint8_t(colour.r);
  p[1] = std::uint8_t(colour.g);
  p[2] = std::uint8_t(colour.b);
  p[3] = std::uint8_t(colour.a);
}

Rgba PixelAt(const Pixmap& pixmap, int x, int y) {
  const std::uint8_t* p = &pixmap->rgba[(std::size_t(y) * pixmap->width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::string WritePng(const std::string& path, const Pixmap& pixmap) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // A failed save becomes an exception naming the path.
  if (!SavePixmapPNG(pixmap, path, 1)) throw std::runtime_error("cannot write " + path);
  return path;
}

void WriteSolidPng(const std::string& path, int width, int height, Rgba colour) {
  WritePng(path, SolidPixmap(width, height, colour));
}
