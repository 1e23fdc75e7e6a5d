// The one display: a fixed 1024x768 canvas shown in a window or full screen (scaled to the
// screen with its aspect kept). All coordinates the program sees are canvas pixels.
#pragma once

#include <memory>

struct GraphicsData;
// An open display; nullptr is "none".
using GraphicsHandle = std::shared_ptr<GraphicsData>;

enum class GraphicsDriver { GLMax2D };
GraphicsDriver GLMax2DDriver();
void SetGraphicsDriver(GraphicsDriver driver, int flags);

// Opens the display: depth 0 a window titled with the application title, depth 16, 24 or 32
// full screen. Opening resets every drawing state (blend, alpha, colour, scale, viewport,
// image font, clear colour). A full-screen request that cannot be met ends the program with
// the runtime error "Unable to set display mode".
GraphicsHandle Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
void CloseGraphics(const GraphicsHandle& graphics);
void EndGraphics(); // closes whatever display is open
bool IsFullScreen(); // true while the open display is full screen

// The display's mode list. depth is bits per pixel.
int CountGraphicsModes();
void GetGraphicsMode(int index, int& width, int& height, int& depth, int& hertz);

int GraphicsWidth();  // 1024 while a display is open
int GraphicsHeight(); // 768 while a display is open

// Shows the back buffer. sync -1: hold 60 frames a second (vertical blank in full screen
// when the display runs at 60 Hz, else a timed wait); sync 1: wait for the vertical blank
// (paced to the display's refresh where the driver cannot wait); 0: no wait.
void Flip(int sync = -1);
