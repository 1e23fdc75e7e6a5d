// What the drawing code needs from the open display: its renderer and the frame it draws.
#pragma once

#include <SDL.h>

namespace platform_internal {

// The open display's renderer, nullptr when none is open (also after SDL was shut down).
SDL_Renderer* ActiveRenderer();
// Changes whenever a renderer is created or destroyed; textures of an older generation are gone.
unsigned RendererGeneration();

// Reads pixels of the frame being drawn as RGBA bytes, rows from the top; `rect` lies inside
// the canvas.
bool ReadCanvas(const SDL_Rect& rect, void* rgba);

}  // namespace platform_internal
