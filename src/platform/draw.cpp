/*
 * Holds the one drawing state (blend, alpha, colour, scale, viewport, clear colour) and draws
 * through SDL's renderer with it. The setters only record values; ApplyViewport pushes the
 * viewport to the renderer as its clip rectangle, and it has to run again after anything that
 * changes that clip. The draw calls log themselves when drawLogOn is set before they look for a
 * renderer, so they are logged even with no display open. Blit applies the current colour, alpha
 * and blend to the texture before each copy.
 */
#include "platform/draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/internal/graphics_display.h"
#include "platform/internal/graphics_draw_log.h"
#include "platform/internal/graphics_image.h"
#include "platform/internal/graphics_state.h"
#include "platform/internal/system_switches.h"

namespace {

using platform_internal::State;

// Any value besides the three named modes blends by alpha.
SDL_BlendMode SdlBlend(int blend) {
  switch (blend) {
    case SOLIDBLEND:
      return SDL_BLENDMODE_NONE;
    case LIGHTBLEND:
      return SDL_BLENDMODE_ADD;
    case SHADEBLEND:
      return SDL_BLENDMODE_MOD;
    default:
      return SDL_BLENDMODE_BLEND;  // ALPHABLEND and MASKBLEND
  }
}

// Maps alpha 0..1 to a byte, rounding to nearest: 0.5 gives lround(127.5) = 128.
Uint8 AlphaByte() { return Uint8(std::lround(State().alpha * 255)); }

// Where a fully transparent pixel leaves the canvas as it was (its alpha weighs its colour to
// nothing), a picture need only be drawn where it is visible. A solid copy writes transparent
// pixels too, and a shading multiplies the canvas by their colour whatever their alpha.
bool TransparentLeavesCanvas() {
  const int blend = State().blend;
  return blend == ALPHABLEND || blend == MASKBLEND || blend == LIGHTBLEND;
}

// The whole canvas pixels inside the viewport that the frame's `part` covers when the frame
// lands at (left, top); empty when none.
SDL_Rect CoveredPixels(const SDL_Rect& part, float left, float top) {
  const auto& state = State();
  // A negative scale puts x1 before x0, hence the min and max below.
  const float x0 = left + part.x * state.scaleX, x1 = left + (part.x + part.w) * state.scaleX;
  const float y0 = top + part.y * state.scaleY, y1 = top + (part.y + part.h) * state.scaleY;
  const SDL_Rect& viewport = state.viewport;
  // Widened to whole pixels that are only partly covered: x from 10.3 to 20.6 gives columns 10 up
  // to 21, a width of 11.
  const float clipLeft = std::max(float(viewport.x), std::floor(std::min(x0, x1)));
  const float clipTop = std::max(float(viewport.y), std::floor(std::min(y0, y1)));
  const float clipRight = std::min(float(viewport.x + viewport.w), std::ceil(std::max(x0, x1)));
  const float clipBottom = std::min(float(viewport.y + viewport.h), std::ceil(std::max(y0, y1)));
  // A part of width zero has nothing drawn, so the result is empty.
  if (part.w == 0 || !(clipLeft < clipRight && clipTop < clipBottom)) return {0, 0, 0, 0};
  return {int(clipLeft), int(clipTop), int(clipRight - clipLeft), int(clipBottom - clipTop)};
}

bool ViewportEmpty() { return State().viewport.w <= 0 || State().viewport.h <= 0; }

}  // namespace

namespace platform_internal {

DrawState& State() {
  static DrawState state;
  return state;
}

void ResetDrawState(int canvasWidth, int canvasHeight) {
  // Defaults first, then the viewport covers the whole canvas.
  State() = DrawState{};
  State().viewport = {0, 0, canvasWidth, canvasHeight};
}

void ApplyViewport() {
  // Without a renderer only the stored state changes.
  if (SDL_Renderer* renderer = ActiveRenderer()) SDL_RenderSetClipRect(renderer, &State().viewport);
}

void Blit(SDL_Texture* texture, const SDL_Rect* source, float x, float y, float w, float h) {
  SDL_Renderer* renderer = ActiveRenderer();
  if (!renderer || !texture || ViewportEmpty()) return;
  const DrawState& state = State();
  SDL_SetTextureColorMod(texture, Uint8(state.red), Uint8(state.green), Uint8(state.blue));
  SDL_SetTextureAlphaMod(texture, AlphaByte());
  SDL_SetTextureBlendMode(texture, SdlBlend(state.blend));
  if (w >= 0 && h >= 0) {
    SDL_FRect destination{x, y, w, h};
    SDL_RenderCopyF(renderer, texture, source, &destination);
    return;
  }
  // A negative width or height (from a negative scale) draws mirrored: x = 100 with w = -32 covers
  // 68 to 100, flipped horizontally.
  int flip = (w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (h < 0 ? SDL_FLIP_VERTICAL : 0);
  SDL_FRect destination{std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h)};
  SDL_RenderCopyExF(renderer, texture, source, &destination, 0, nullptr, SDL_RendererFlip(flip));
}

}  // namespace platform_internal

void SetBlend(int mode) { State().blend = mode; }
// Clamped here, so GetAlpha returns the clamped value.
void SetAlpha(float alpha) { State().alpha = std::clamp(alpha, 0.0f, 1.0f); }
float GetAlpha() { return State().alpha; }

void SetColor(int red, int green, int blue) {
  State().red = std::clamp(red, 0, 255);
  State().green = std::clamp(green, 0, 255);
  State().blue = std::clamp(blue, 0, 255);
}

void GetColor(int& red, int& green, int& blue) {
  red = State().red, green = State().green, blue = State().blue;
}

// Not clamped: a negative scale mirrors images and rectangles.
void SetScale(float scaleX, float scaleY) { State().scaleX = scaleX, State().scaleY = scaleY; }
void GetScale(float& scaleX, float& scaleY) { scaleX = State().scaleX, scaleY = State().scaleY; }

void SetViewport(int x, int y, int width, int height) {
  // A negative size becomes 0, which ViewportEmpty reads as "draw nothing".
  State().viewport = {x, y, std::max(width, 0), std::max(height, 0)};
  platform_internal::ApplyViewport();
}

void SetClsColor(int red, int green, int blue) {
  State().clsRed = std::clamp(red, 0, 255);
  State().clsGreen = std::clamp(green, 0, 255);
  State().clsBlue = std::clamp(blue, 0, 255);
}

void Cls() {
  const auto& state = State();
  if (platform_internal::drawLogOn) {
    auto call = platform_internal::StateDrawCall("cls", 0, 0);
    call.red = state.clsRed, call.green = state.clsGreen, call.blue = state.clsBlue;
    platform_internal::LogDrawCall(std::move(call));
  }
  SDL_Renderer* renderer = platform_internal::ActiveRenderer();
  if (!renderer) return;
  // Clears the whole target whatever the viewport, then restores the clip.
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, Uint8(state.clsRed), Uint8(state.clsGreen), Uint8(state.clsBlue), 255);
  SDL_RenderClear(renderer);
  platform_internal::ApplyViewport();
}

void DrawImage(const Image& image, float x, float y, int frame) {
  ImageData::Frame* cell = platform_internal::FindFrame(image, frame);
  if (!cell) return;
  const auto& state = State();
  // The handle is scaled with the picture, so the handle point lands on (x, y).
  float left = x - image->handleX * state.scaleX, top = y - image->handleY * state.scaleY;
  float width = image->width * state.scaleX, height = image->height * state.scaleY;
  const bool onPixelGrid =
      state.scaleX == 1 && state.scaleY == 1 && left == std::floor(left) && top == std::floor(top);
  // The on-grid flag goes to FrameTexture, and the log records linear only for filtered or
  // mipmapped pictures drawn off the grid.
  SDL_Texture* texture = platform_internal::FrameTexture(*image, *cell, onPixelGrid);
  // Only the pixels the visible part covers are drawn, through the clip: the picture is still
  // drawn whole, so each of them gets the very colour a full draw gives it.
  const bool trimmed = TransparentLeavesCanvas();
  const SDL_Rect covered =
      trimmed ? CoveredPixels(platform_internal::DrawnPart(*image, *cell), left, top) : state.viewport;
  if (platform_internal::drawLogOn) {
    auto call = platform_internal::StateDrawCall("image", x, y);
    call.image = image->path;
    call.frame = frame;
    call.width = width, call.height = height;
    call.left = left, call.top = top;
    call.linear = (image->flags & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0 && !onPixelGrid;
    call.coverX = covered.x, call.coverY = covered.y, call.coverWidth = covered.w,
    call.coverHeight = covered.h;
    platform_internal::LogDrawCall(std::move(call));
  }
  // Noted even when no display is open, since it comes before the renderer check.
  if (platform_internal::awaitingPicture) platform_internal::NotePictureDrawn(image->path);
  SDL_Renderer* renderer = platform_internal::ActiveRenderer();
  // An empty cover (off screen, outside the viewport or an empty viewport) skips the draw.
  if (!renderer || covered.w <= 0 || covered.h <= 0) return;
  if (trimmed) SDL_RenderSetClipRect(renderer, &covered);
  platform_internal::Blit(texture, nullptr, left, top, width, height);
  // The clip was narrowed to the cover; this puts the viewport clip back.
  if (trimmed) platform_internal::ApplyViewport();
}

void DrawRect(float x, float y, float width, float height) {
  const auto& state = State();
  if (platform_internal::drawLogOn) {
    auto call = platform_internal::StateDrawCall("rect", x, y);
    call.width = width, call.height = height;
    platform_internal::LogDrawCall(std::move(call));
  }
  SDL_Renderer* renderer = platform_internal::ActiveRenderer();
  if (!renderer || ViewportEmpty()) return;
  // The rectangle ignores any handle; scale stretches it from (x, y) outward.
  float w = width * state.scaleX, h = height * state.scaleY;
  // A negative size extends up or left: x = 50 with w = -20 fills 30 to 50.
  SDL_FRect rect{std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h)};
  SDL_SetRenderDrawBlendMode(renderer, SdlBlend(state.blend));
  // The fill takes the current colour and alpha.
  SDL_SetRenderDrawColor(renderer, Uint8(state.red), Uint8(state.green), Uint8(state.blue), AlphaByte());
  SDL_RenderFillRectF(renderer, &rect);
}
