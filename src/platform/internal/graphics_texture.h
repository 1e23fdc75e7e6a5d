// A GPU copy of CPU pixels, made on first use for the open display's renderer and made
// again after a display was closed and another opened.
#pragma once

#include <SDL.h>

#include "platform/internal/graphics_display.h"
#include "platform/pixmap.h"

namespace platform_internal {

class CachedTexture {
 public:
  CachedTexture() = default;
  CachedTexture(CachedTexture&& other) noexcept;
  CachedTexture& operator=(CachedTexture&&) = delete;
  // Safe at any time: it never touches a renderer that no longer exists.
  ~CachedTexture();

  // The texture for the open display, uploaded from `pixels` when missing; nullptr without a
  // display. `linear` picks linear rather than nearest sampling.
  SDL_Texture* Get(const PixmapData& pixels, bool linear);

 private:
  SDL_Texture* texture_ = nullptr;
  unsigned generation_ = 0;
};

}  // namespace platform_internal
