#include <SDL.h>

#include <utility>

#include "platform/internal/graphics_texture.h"

namespace platform_internal {

CachedTexture::CachedTexture(CachedTexture&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), generation_(other.generation_) {}

CachedTexture::~CachedTexture() {
  // A texture of an older generation went with its renderer; after SDL shut down there is
  // no renderer to ask.
  if (texture_ && generation_ == RendererGeneration() && ActiveRenderer()) SDL_DestroyTexture(texture_);
}

SDL_Texture* CachedTexture::Get(const PixmapData& pixels, bool linear) {
  SDL_Renderer* renderer = ActiveRenderer();
  if (!renderer || pixels.width <= 0 || pixels.height <= 0) return nullptr;
  if (texture_ && generation_ == RendererGeneration()) return texture_;
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, pixels.width,
                               pixels.height);
  generation_ = RendererGeneration();
  if (!texture_) return nullptr;
  SDL_UpdateTexture(texture_, nullptr, pixels.rgba.data(), pixels.width * 4);
  SDL_SetTextureScaleMode(texture_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture_;
}

}  // namespace platform_internal
