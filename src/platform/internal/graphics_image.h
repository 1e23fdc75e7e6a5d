// What a picture handle holds: the frames' CPU pixels (for collisions and re-uploads), the
// bounds of their visible pixels, their textures (one for each sampling a frame was drawn
// with) and their solid-pixel masks (made on the first collision test). A loaded picture knows
// its size and frame count at once; its pixels come from a decoding job, which whatever needs
// them first finishes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/internal/graphics_bitmask.h"
#include "platform/internal/graphics_texture.h"

namespace platform_internal {
class PictureDecode;
}  // namespace platform_internal

struct ImageData {
  struct Frame {
    PixmapData pixels;
    // The smallest rectangle holding every pixel that is not fully transparent; empty for none.
    SDL_Rect visible{0, 0, 0, 0};
    platform_internal::CachedTexture linearTexture;
    platform_internal::CachedTexture nearestTexture;
    std::unique_ptr<platform_internal::BitMask> mask;
  };

  std::string path;
  int width = 0;
  int height = 0;
  int flags = 0;
  float handleX = 0;
  float handleY = 0;
  // As many as the picture has from the start; their pixels wait in `decoding` until needed.
  std::vector<Frame> frames;
  std::shared_ptr<platform_internal::PictureDecode> decoding;
};

namespace platform_internal {

// nullptr for none or a frame out of range.
ImageData::Frame* FindFrame(const Image& image, int frame);
// Both wait for the picture's pixels. A filtered picture is sampled linearly unless it is drawn
// unscaled on whole pixels (`onPixelGrid`): there linear sampling gives each texel's own
// colour, which nearest sampling gives too, at a fraction of a software renderer's cost.
SDL_Texture* FrameTexture(ImageData& image, ImageData::Frame& frame, bool onPixelGrid);
const BitMask& FrameMask(ImageData& image, ImageData::Frame& frame);
// The part of the frame a draw must cover when fully transparent pixels leave the canvas as it
// was: the visible pixels and a ring of one transparent pixel around them, so that neither
// linear sampling nor a quad's edge rounded the other way can lose a visible pixel's share.
// Call after FrameTexture.
SDL_Rect DrawnPart(const ImageData& image, const ImageData::Frame& frame);

}  // namespace platform_internal
