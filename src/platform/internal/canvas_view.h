// Between the display (display.cpp, draw.cpp) and the event side (input.cpp, testing):
// where the 1024x768 canvas sits in the window, and saving the frame being drawn.
#pragma once

#include <string>

#include "platform/pixmap.h"

struct SDL_Window;

namespace platform_internal {

// The open display's window, nullptr when none is open.
SDL_Window* CurrentWindow();

// Window pixel <-> canvas pixel, through the letterbox that shows the canvas scaled with its
// aspect kept. Without a display both are the identity.
void WindowToCanvas(int windowX, int windowY, int& canvasX, int& canvasY);
void CanvasToWindow(int canvasX, int canvasY, int& windowX, int& windowY);

// Writes the frame drawn so far as a PNG. Flip runs the test script's captures before it
// shows the frame: once shown, what the window's back buffer holds is the driver's.
bool SaveCanvasPNG(const std::string& path);

// The window's own pixels as the last Flip showed them (the letterboxed canvas in a window of
// another size), opaque; nullptr without a display.
Pixmap GrabWindow();

}  // namespace platform_internal
