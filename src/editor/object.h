// One brush placed in the garden: the palette's brush (shared, never copied) and the canvas
// position of the top-left corner of its picture. Objects never move; a brush picture that
// did not load counts as 0 by 0 pixels.
#pragma once

#include <cstdint>
#include <memory>

class TBrush;

class TObject {
 public:
  int x = 0;  // left edge of the brush picture
  int y = 0;  // top edge of the brush picture
  std::shared_ptr<TBrush> brush;

  // Centred on (cx, cy): the corner is the centre less half the picture, halves truncated.
  static std::shared_ptr<TObject> Create(int cx, int cy, const std::shared_ptr<TBrush>& brush);
  // The picture (shadow 0) or the shadow picture, with alpha blending at alpha 1.
  int paintObject(int shadow) const;
  // Negative when a's bottom edge is above b's, 0 on the same row, positive below.
  static std::int64_t CompareObjects(const TObject& a, const TObject& b);
  // 1 when the shovel's point (the mouse position the frame read) is strictly inside the
  // picture's box over a pixel of alpha >= 1/2.
  int CollideWithCursor(int cursorX, int cursorY) const;

  int Width() const;
  int Height() const;
  std::int64_t Bottom() const;  // y + height, without overflow for any stored corner
  // The centre that the garden file stores: corner plus the same truncated halves.
  std::int64_t CentreX() const;
  std::int64_t CentreY() const;
};
