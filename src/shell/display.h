// The program's one display: a 1024x768 canvas at 60 Hz, full screen or in a window.
#pragma once

#include "platform/display.h"

// The open display; written only by RunGraphics.
extern GraphicsHandle graph;

// Opens the display and keeps it in `graph`; reopen non-zero closes `graph` first. Full
// screen takes the first of the depths 32, 24, 16 at which the display lists an 800x600
// mode; with none of them it opens a window instead.
int RunGraphics(int full, int reopen);
