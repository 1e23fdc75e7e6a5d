// The sticky 2D drawing state, shared by the drawing, text and display code.
#pragma once

#include <SDL.h>

#include "platform/draw.h"
#include "platform/font.h"

namespace platform_internal {

struct DrawState {
  int blend = SOLIDBLEND;
  float alpha = 1;
  int red = 255, green = 255, blue = 255;
  float scaleX = 1, scaleY = 1;
  SDL_Rect viewport{0, 0, 0, 0};
  int clsRed = 0, clsGreen = 0, clsBlue = 0;
  ImageFont font;  // nullptr: the built-in font
};

DrawState& State();

// Back to the state of a freshly opened canvas of the given size.
void ResetDrawState(int canvasWidth, int canvasHeight);
// Applies the viewport as the renderer's clip rectangle (after the canvas was re-bound).
void ApplyViewport();

// Draws `source` of the texture into the canvas rectangle (x, y, w, h) with the current
// colour, alpha and blend; a negative w or h mirrors the picture.
void Blit(SDL_Texture* texture, const SDL_Rect* source, float x, float y, float w, float h);

}  // namespace platform_internal
