#include "shell/display.h"

GraphicsHandle graph;

namespace {

bool HasMode800x600(int depth) {
  for (int i = 0; i < CountGraphicsModes(); ++i) {
    int width = 0, height = 0, modeDepth = 0, hertz = 0;
    GetGraphicsMode(i, width, height, modeDepth, hertz);
    if (width == 800 && height == 600 && modeDepth == depth) return true;
  }
  return false;
}

// The 800x600 modes only decide the depth; the canvas is always 1024x768.
int FullScreenDepth() {
  for (int depth : {32, 24, 16}) {
    if (HasMode800x600(depth)) return depth;
  }
  return 0;
}

}  // namespace

int RunGraphics(int full, int reopen) {
  if (reopen) CloseGraphics(graph);
  graph = Graphics(1024, 768, full ? FullScreenDepth() : 0, 60, 0);
  return 0;
}
