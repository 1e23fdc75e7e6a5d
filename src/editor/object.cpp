#include "editor/object.h"

#include <algorithm>
#include <limits>

#include "editor/palette.h"
#include "platform/collision.h"
#include "platform/draw.h"

namespace {

// A garden file may hold any centre; the corner then saturates at the Int range instead of
// wrapping around to the other side of the canvas.
int SaturatedInt(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::shared_ptr<TObject> TObject::Create(int cx, int cy, const std::shared_ptr<TBrush>& brush) {
  auto object = std::make_shared<TObject>();
  object->brush = brush;
  object->x = SaturatedInt(std::int64_t{cx} - object->Width() / 2);
  object->y = SaturatedInt(std::int64_t{cy} - object->Height() / 2);
  return object;
}

int TObject::Width() const { return ImageWidth(brush->image); }
int TObject::Height() const { return ImageHeight(brush->image); }
std::int64_t TObject::Bottom() const { return std::int64_t{y} + Height(); }
std::int64_t TObject::CentreX() const { return std::int64_t{x} + Width() / 2; }
std::int64_t TObject::CentreY() const { return std::int64_t{y} + Height() / 2; }

int TObject::paintObject(int shadow) const {
  SetBlend(ALPHABLEND);
  SetAlpha(1);
  DrawImage(shadow == 0 ? brush->image : brush->shadowImage, static_cast<float>(x), static_cast<float>(y), 0);
  return 0;
}

std::int64_t TObject::CompareObjects(const TObject& a, const TObject& b) { return a.Bottom() - b.Bottom(); }

int TObject::CollideWithCursor(int cursorX, int cursorY) const {
  const std::int64_t mx = cursorX;
  const std::int64_t my = cursorY;
  // The picture's left column and top row never count.
  if (!(mx > x && mx < std::int64_t{x} + Width() && my > y && my < Bottom())) return 0;
  ResetCollisions(0);
  CollideImage(brush->image, static_cast<float>(x), static_cast<float>(y), 0, 0, 1);
  return CollideRect(static_cast<float>(mx), static_cast<float>(my), 1, 1, 1, 0) ? 1 : 0;
}
