#include "platform/display.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/internal/canvas_view.h"
#include "platform/internal/frame_clock.h"
#include "platform/internal/graphics_display.h"
#include "platform/internal/graphics_state.h"
#include "platform/pixmap.h"
#include "platform/system.h"
#include "platform/testing.h"

struct GraphicsData {
  unsigned generation = 0;
};

namespace {

// Plain values only: they must stay readable while static objects are destroyed at exit.
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* canvas = nullptr;  // made only while the window does not show the canvas 1:1
SDL_Texture* target = nullptr;  // where the frame is drawn: the canvas, or nullptr for the window
unsigned generation = 0;
int canvasWidth = 0;
int canvasHeight = 0;
int frameRate = 60;    // the rate Flip(-1) holds
int refreshRate = 60;  // the display's, 60 when it does not say
bool fullScreen = false;
bool vsyncOn = false;
bool canvasLinear = false;  // the canvas is sampled linearly when shown
double dueMs = -1;          // when the next paced frame may be shown; -1: not yet paced

std::vector<testing_hooks::GraphicsMode> modeOverride;
bool modesOverridden = false;

void EnsureVideo() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) SDL_InitSubSystem(SDL_INIT_VIDEO);
}

// Where the canvas sits in an area of the given size: scaled with its aspect kept, centred.
struct Letterbox {
  float x, y, w, h;
};

Letterbox Fit(int areaW, int areaH) {
  if (areaW <= 0 || areaH <= 0 || canvasWidth <= 0) {
    return {0, 0, float(canvasWidth), float(canvasHeight)};
  }
  float scale = std::min(float(areaW) / canvasWidth, float(areaH) / canvasHeight);
  float w = canvasWidth * scale, h = canvasHeight * scale;
  return {(areaW - w) / 2, (areaH - h) / 2, w, h};
}

Letterbox WindowLetterbox() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return Fit(w, h);
}

bool WindowFitsCanvas() {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  return outW == canvasWidth && outH == canvasHeight;
}

// A window of the canvas's size is drawn into directly: a software renderer then spends no
// full-screen copy per frame. Another size (full screen on a larger desktop) draws into the
// canvas, which each flip shows letterboxed. False when the canvas is needed and cannot be made.
bool ChooseTarget() {
  SDL_Texture* wanted = nullptr;
  if (!WindowFitsCanvas()) {
    if (!canvas) {
      canvas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvasWidth,
                                 canvasHeight);
      if (!canvas) return false;
      // The canvas is copied whole into the window, so its own alpha never shows.
      SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);
      canvasLinear = true;
    }
    wanted = canvas;
  }
  // Binding resets the renderer's clip rectangle, so the viewport is applied again.
  if (wanted != target) {
    SDL_SetRenderTarget(renderer, wanted);
    target = wanted;
    platform_internal::ApplyViewport();
  }
  return true;
}

SDL_Window* CreateWindow(int width, int height) {
  return SDL_CreateWindow(AppTitle().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_OPENGL);
}

// Made at the desktop's size from the start: without a window manager to enlarge it (a bare
// X server) the window still covers the screen as SDL believes it does.
SDL_Window* CreateFullScreenWindow() {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) return nullptr;
  return SDL_CreateWindow(AppTitle().c_str(), 0, 0, desktop.w, desktop.h,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// OpenGL first; when it cannot be made SDL goes on through its other drivers down to the
// software one. Naming a driver turns SDL's batching of draw calls off unless asked for.
SDL_Renderer* CreateRenderer() {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
}

void Forget() {
  window = nullptr;
  renderer = nullptr;
  canvas = nullptr;
  target = nullptr;
  fullScreen = false;
  vsyncOn = false;
  ++generation;
}

void CloseDisplay() {
  if (!window) return;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_DestroyRenderer(renderer);  // takes every texture made for it along
    SDL_DestroyWindow(window);
  }
  Forget();
}

// Linear sampling only where the canvas is shown scaled or off the pixel grid: a copy pixel for
// pixel looks the same with the nearest pixel, which a software renderer draws twice as fast.
void SetCanvasSampling(const Letterbox& box) {
  const bool linear = box.w != float(canvasWidth) || box.h != float(canvasHeight) ||
                      box.x != std::floor(box.x) || box.y != std::floor(box.y);
  if (linear == canvasLinear) return;
  SDL_SetTextureScaleMode(canvas, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  canvasLinear = linear;
}

void SetVSync(bool on) {
  if (on == vsyncOn) return;
  SDL_RenderSetVSync(renderer, on ? 1 : 0);
  vsyncOn = on;
}

void SleepUntil(double clockMs) {
  for (double left = clockMs - platform_internal::ClockMs(); left > 0;
       left = clockMs - platform_internal::ClockMs()) {
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(left));
  }
}

// Shows the frame, holding `period` between frames against a due time that does not drift.
// With the vertical blank on, the wait ends a little early and the blank does the rest; where
// the driver cannot wait for it (a virtual framebuffer), the timed wait alone paces the frames.
void PresentPaced(double period, bool blank) {
  double now = platform_internal::ClockMs();
  if (dueMs < 0 || now - dueMs > 3 * period) dueMs = now;  // first frame, or far behind
  SleepUntil(dueMs - (blank ? period / 4 : 0));
  SDL_RenderPresent(renderer);
  dueMs += period;
}

// The canvas, letterboxed on black, into the window.
void ShowCanvas() {
  SDL_SetRenderTarget(renderer, nullptr);
  target = nullptr;
  SDL_RenderSetClipRect(renderer, nullptr);  // left from frames drawn straight into the window
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer, &outW, &outH);
  Letterbox box = Fit(outW, outH);
  SetCanvasSampling(box);
  SDL_FRect destination{box.x, box.y, box.w, box.h};
  SDL_RenderCopyF(renderer, canvas, nullptr, &destination);
}

void Present(int sync) {
  if (target) ShowCanvas();

  bool paced = sync != 0 && !platform_internal::VirtualClockOn();
  bool blank = paced && (sync > 0 || (fullScreen && refreshRate == frameRate));
  SetVSync(blank);
  if (paced) {
    PresentPaced(1000.0 / (sync > 0 || blank ? refreshRate : frameRate), blank);
  } else {
    SDL_RenderPresent(renderer);
  }
  ChooseTarget();
}

}  // namespace

GraphicsDriver GLMax2DDriver() { return GraphicsDriver::GLMax2D; }

// There is one driver: SDL's renderer, which prefers OpenGL.
void SetGraphicsDriver(GraphicsDriver, int) {}

GraphicsHandle Graphics(int width, int height, int depth, int hertz, int) {
  CloseDisplay();
  EnsureVideo();
  window = depth != 0 ? CreateFullScreenWindow() : CreateWindow(width, height);
  if (window) renderer = CreateRenderer();
  canvasWidth = width;
  canvasHeight = height;
  platform_internal::ResetDrawState(width, height);
  if (!renderer || !ChooseTarget()) {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    Forget();
    RuntimeError("Unable to set display mode");
  }
  platform_internal::ApplyViewport();
  ++generation;
  fullScreen = depth != 0;
  frameRate = hertz > 0 ? hertz : 60;
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window);
  refreshRate = (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0)
                    ? mode.refresh_rate
                    : 60;
  dueMs = -1;
  SDL_RenderSetVSync(renderer, 0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  return std::make_shared<GraphicsData>(GraphicsData{generation});
}

void CloseGraphics(const GraphicsHandle& graphics) {
  if (graphics && graphics->generation == generation) CloseDisplay();
}

void EndGraphics() { CloseDisplay(); }

bool IsFullScreen() { return platform_internal::ActiveRenderer() && fullScreen; }

int CountGraphicsModes() {
  if (modesOverridden) return int(modeOverride.size());
  EnsureVideo();
  return std::max(SDL_GetNumDisplayModes(0), 0);
}

void GetGraphicsMode(int index, int& width, int& height, int& depth, int& hertz) {
  width = height = depth = hertz = 0;
  if (modesOverridden) {
    if (index < 0 || index >= int(modeOverride.size())) return;
    const auto& mode = modeOverride[index];
    width = mode.width, height = mode.height, depth = mode.depth, hertz = mode.hertz;
    return;
  }
  EnsureVideo();
  SDL_DisplayMode mode{};
  if (SDL_GetDisplayMode(0, index, &mode) != 0) return;
  width = mode.w, height = mode.h, depth = int(SDL_BITSPERPIXEL(mode.format)), hertz = mode.refresh_rate;
}

int GraphicsWidth() { return platform_internal::ActiveRenderer() ? canvasWidth : 0; }
int GraphicsHeight() { return platform_internal::ActiveRenderer() ? canvasHeight : 0; }

void Flip(int sync) {
  // Counted, with the test script's commands of the next frame run, before the frame is
  // shown: a capture reads it from the back buffer, whose contents are the driver's after it.
  platform_internal::AfterFlip();
  if (platform_internal::ActiveRenderer()) Present(sync);
}

namespace testing_hooks {

void SetGraphicsModes(const std::vector<GraphicsMode>& modes) {
  modeOverride = modes;
  modesOverridden = true;
}

}  // namespace testing_hooks

namespace platform_internal {

SDL_Renderer* ActiveRenderer() {
  // After SDL was shut down the window and renderer are gone without our knowing.
  if (renderer && !SDL_WasInit(SDL_INIT_VIDEO)) Forget();
  return renderer;
}

unsigned RendererGeneration() { return generation; }

bool ReadCanvas(const SDL_Rect& rect, void* rgba) {
  if (!ActiveRenderer()) return false;
  return SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ABGR8888, rgba, rect.w * 4) == 0;
}

SDL_Window* CurrentWindow() { return ActiveRenderer() ? window : nullptr; }

void WindowToCanvas(int windowX, int windowY, int& canvasX, int& canvasY) {
  if (!CurrentWindow()) {
    canvasX = windowX, canvasY = windowY;
    return;
  }
  Letterbox box = WindowLetterbox();
  canvasX = int(std::floor((windowX - box.x) * canvasWidth / box.w));
  canvasY = int(std::floor((windowY - box.y) * canvasHeight / box.h));
}

void CanvasToWindow(int canvasX, int canvasY, int& windowX, int& windowY) {
  if (!CurrentWindow()) {
    windowX = canvasX, windowY = canvasY;
    return;
  }
  // The centre of the canvas pixel, so that mapping back gives the same pixel.
  Letterbox box = WindowLetterbox();
  windowX = int(std::floor(box.x + (canvasX + 0.5f) * box.w / canvasWidth));
  windowY = int(std::floor(box.y + (canvasY + 0.5f) * box.h / canvasHeight));
}

Pixmap GrabWindow() {
  if (!ActiveRenderer()) return nullptr;
  auto pixmap = std::make_shared<PixmapData>();
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_GetRendererOutputSize(renderer, &pixmap->width, &pixmap->height);
  pixmap->rgba.resize(std::size_t(pixmap->width) * pixmap->height * 4);
  const bool read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixmap->rgba.data(),
                                         pixmap->width * 4) == 0;
  SDL_SetRenderTarget(renderer, target);
  ApplyViewport();
  if (!read) return nullptr;
  for (std::size_t i = 3; i < pixmap->rgba.size(); i += 4) pixmap->rgba[i] = 255;
  return pixmap;
}

bool SaveCanvasPNG(const std::string& path) {
  return SavePixmapPNG(GrabPixmap(0, 0, canvasWidth, canvasHeight), path);
}

}  // namespace platform_internal
