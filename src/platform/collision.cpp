#include "platform/collision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/internal/graphics_image.h"
#include "platform/internal/graphics_state.h"

namespace {

using platform_internal::BitMask;

// A half-open span [from, to) on one axis.
struct Span {
  double from, to;
};

bool Meet(Span a, Span b) { return a.from < b.to && b.from < a.to; }

// A frame placed as DrawImage places it, or a plain rectangle (no mask). Pixel i of a frame
// covers [origin + i * scale, origin + (i + 1) * scale) on each axis.
struct Shape {
  Image image;  // keeps the mask alive while the shape sits in a layer
  const BitMask* mask = nullptr;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double width = 0, height = 0;  // of a rectangle

  Span Across() const { return mask ? Cover(x, scaleX, mask->Width()) : Span{x, x + width}; }
  Span Down() const { return mask ? Cover(y, scaleY, mask->Height()) : Span{y, y + height}; }

  static Span Cover(double origin, double scale, int count) {
    double end = origin + count * scale;
    return {std::min(origin, end), std::max(origin, end)};
  }
};

// The pixel indices 0..count-1 along an axis whose footprint meets `span` with positive length.
bool PixelRange(double origin, double scale, int count, Span span, int& first, int& last) {
  if (scale == 0 || count <= 0) return false;
  double lo = (span.from - origin) / scale, hi = (span.to - origin) / scale;
  if (scale < 0) std::swap(lo, hi);
  lo = std::clamp(lo, -1.0, count + 1.0), hi = std::clamp(hi, -1.0, count + 1.0);
  first = std::max(int(std::floor(lo)), 0);
  last = std::min(int(std::ceil(hi)) - 1, count - 1);
  return first <= last;
}

bool FrameMeetsRect(const Shape& frame, Span across, Span down) {
  int x0, x1, y0, y1;
  return PixelRange(frame.x, frame.scaleX, frame.mask->Width(), across, x0, x1) &&
         PixelRange(frame.y, frame.scaleY, frame.mask->Height(), down, y0, y1) &&
         frame.mask->AnyIn(x0, y0, x1, y1);
}

// Integer pixel offsets from frame a to frame b that put some pixel of a on a pixel of b:
// one when the distance is whole, the two around it otherwise.
std::vector<int> Offsets(double distance) {
  double below = std::floor(distance);
  if (below == distance) return {int(below)};
  return {int(below), int(below) + 1};
}

bool FramesMeet(const Shape& a, const Shape& b) {
  if (!Meet(a.Across(), b.Across()) || !Meet(a.Down(), b.Down())) return false;
  if (a.scaleX == 1 && a.scaleY == 1 && b.scaleX == 1 && b.scaleY == 1) {
    // The common case (everything the game tests is unscaled): whole words of the masks at once.
    for (int dx : Offsets(b.x - a.x)) {
      for (int dy : Offsets(b.y - a.y)) {
        if (a.mask->OverlapsShifted(*b.mask, dx, dy)) return true;
      }
    }
    return false;
  }
  // Scaled: each solid pixel of a within b's box, as a rectangle against b.
  int x0, x1, y0, y1;
  if (!PixelRange(a.x, a.scaleX, a.mask->Width(), b.Across(), x0, x1) ||
      !PixelRange(a.y, a.scaleY, a.mask->Height(), b.Down(), y0, y1)) {
    return false;
  }
  for (int j = y0; j <= y1; ++j) {
    Span down = Shape::Cover(a.y + j * a.scaleY, a.scaleY, 1);
    for (int i = x0; i <= x1; ++i) {
      if (a.mask->AnyIn(i, j, i, j) &&
          FrameMeetsRect(b, Shape::Cover(a.x + i * a.scaleX, a.scaleX, 1), down)) {
        return true;
      }
    }
  }
  return false;
}

bool ShapesMeet(const Shape& a, const Shape& b) {
  if (a.mask && b.mask) return FramesMeet(a, b);
  if (a.mask) return FrameMeetsRect(a, b.Across(), b.Down());
  if (b.mask) return FrameMeetsRect(b, a.Across(), a.Down());
  return Meet(a.Across(), b.Across()) && Meet(a.Down(), b.Down());
}

// False for none or a missing frame, which touch nothing.
bool PlaceFrame(const Image& image, float x, float y, int frame, Shape& shape) {
  ImageData::Frame* cell = platform_internal::FindFrame(image, frame);
  if (!cell) return false;
  const auto& state = platform_internal::State();
  shape.image = image;
  shape.mask = &platform_internal::FrameMask(*image, *cell);
  shape.scaleX = state.scaleX;
  shape.scaleY = state.scaleY;
  shape.x = x - double(image->handleX) * state.scaleX;
  shape.y = y - double(image->handleY) * state.scaleY;
  return true;
}

constexpr int kLayers = 32;
std::array<std::vector<Shape>, kLayers>& Layers() {
  static std::array<std::vector<Shape>, kLayers> layers;
  return layers;
}

bool HitsLayers(const Shape& shape, int collideMask) {
  for (int layer = 0; layer < kLayers; ++layer) {
    if (!(unsigned(collideMask) >> layer & 1)) continue;
    for (const Shape& other : Layers()[layer]) {
      if (ShapesMeet(shape, other)) return true;
    }
  }
  return false;
}

void WriteLayers(const Shape& shape, int writeMask) {
  for (int layer = 0; layer < kLayers; ++layer) {
    if (unsigned(writeMask) >> layer & 1) Layers()[layer].push_back(shape);
  }
}

bool TestAndWrite(const Shape& shape, int collideMask, int writeMask) {
  bool hit = HitsLayers(shape, collideMask);
  WriteLayers(shape, writeMask);
  return hit;
}

}  // namespace

void ResetCollisions(int mask) {
  for (int layer = 0; layer < kLayers; ++layer) {
    if (mask == 0 || (unsigned(mask) >> layer & 1)) Layers()[layer].clear();
  }
}

bool CollideImage(const Image& image, float x, float y, int frame, int collideMask, int writeMask) {
  Shape shape;
  return PlaceFrame(image, x, y, frame, shape) && TestAndWrite(shape, collideMask, writeMask);
}

bool CollideRect(float x, float y, float width, float height, int collideMask, int writeMask) {
  Shape shape;
  shape.x = std::min(x, x + width);
  shape.y = std::min(y, y + height);
  shape.width = std::abs(width);
  shape.height = std::abs(height);
  return TestAndWrite(shape, collideMask, writeMask);
}

bool ImagesCollide(const Image& image1, float x1, float y1, int frame1, const Image& image2, float x2,
                   float y2, int frame2) {
  Shape first, second;
  return PlaceFrame(image1, x1, y1, frame1, first) && PlaceFrame(image2, x2, y2, frame2, second) &&
         FramesMeet(first, second);
}
