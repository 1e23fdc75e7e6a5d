// What a picture handle holds: the frames' CPU pixels (for collisions and re-uploads), their
// textures and their solid-pixel masks (made on the first collision test).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/internal/graphics_bitmask.h"
#include "platform/internal/graphics_texture.h"

struct ImageData {
  struct Frame {
    PixmapData pixels;
    platform_internal::CachedTexture texture;
    std::unique_ptr<platform_internal::BitMask> mask;
  };

  std::string path;
  int width = 0;
  int height = 0;
  int flags = 0;
  float handleX = 0;
  float handleY = 0;
  std::vector<Frame> frames;
};

namespace platform_internal {

// nullptr for none or a frame out of range.
ImageData::Frame* FindFrame(const Image& image, int frame);
SDL_Texture* FrameTexture(const ImageData& image, ImageData::Frame& frame);
const BitMask& FrameMask(ImageData::Frame& frame);

}  // namespace platform_internal
