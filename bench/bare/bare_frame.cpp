/*
 * Saves and loads the draw log as quoted, space-separated text, one call per line, and replays it
 * through SDL. The BareFrame constructor opens the window and renderer, copies the calls, and
 * pairs each image call with a texture it builds up front. Draw then walks those steps in order
 * and presents at a steady pace. Scene holds all SDL state. Picture textures are cached by image,
 * frame and filtering, and decoded files are kept only while the constructor builds the steps.
 */
#include "bare/bare_frame.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <map>
#include <string>
#include <thread>
#include <tuple>

#include "platform/draw.h"
#include "platform/pixmap.h"

namespace {

// Maps the program's three named blend constants to SDL modes; any other value falls to
// SDL_BLENDMODE_BLEND.
SDL_BlendMode Blend(int blend) {
  switch (blend) {
    case SOLIDBLEND:
      return SDL_BLENDMODE_NONE;
    case LIGHTBLEND:
      return SDL_BLENDMODE_ADD;
    case SHADEBLEND:
      return SDL_BLENDMODE_MOD;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

}  // namespace

bool SaveDrawCalls(const std::vector<testing_hooks::DrawCall>& calls, const std::string& path) {
  std::ofstream file(path);
  // Nine significant digits are enough for any float to read back unchanged.
  file << std::setprecision(9);
  for (const auto& c : calls) {
    // std::quoted escapes inner quotes, so names and texts with spaces, or empty ones, stay one
    // field each.
    file << std::quoted(c.op) << ' ' << std::quoted(c.image) << ' ' << c.frame << ' ' << c.x << ' ' << c.y
         << ' ' << c.width << ' ' << c.height << ' ' << c.scaleX << ' ' << c.scaleY << ' ' << c.left << ' '
         << c.top << ' ' << c.linear << ' ' << c.clipX << ' ' << c.clipY << ' ' << c.clipWidth << ' '
         << c.clipHeight << ' ' << c.alpha << ' ' << c.red << ' ' << c.green << ' ' << c.blue << ' '
         << c.blend << ' ' << std::quoted(c.text) << ' ' << std::quoted(c.font) << '\n';
  }
  // True only if the flush left the stream good, so a failed open or write shows as false.
  return bool(file.flush());
}

std::vector<testing_hooks::DrawCall> LoadDrawCalls(const std::string& path) {
  std::ifstream file(path);
  std::vector<testing_hooks::DrawCall> calls;
  // The field order must match SaveDrawCalls exactly. Reading stops at end of file or at the first
  // line that fails to parse, so a missing file gives no calls and a broken line drops itself and
  // everything after it.
  for (testing_hooks::DrawCall c; file >> std::quoted(c.op) >> std::quoted(c.image) >> c.frame >> c.x >>
                                  c.y >> c.width >> c.height >> c.scaleX >> c.scaleY >> c.left >> c.top >>
                                  c.linear >> c.clipX >> c.clipY >> c.clipWidth >> c.clipHeight >> c.alpha >>
                                  c.red >> c.green >> c.blue >> c.blend >> std::quoted(c.text) >>
                                  std::quoted(c.font);) {
    calls.push_back(c);
  }
  return calls;
}

struct BareFrame::Scene {
  struct Step {
    // Points into calls, so calls must not change size once the steps are built.
    const testing_hooks::DrawCall* call;
    // Null for non-image calls and for pictures that could not be made; Image then skips the step.
    SDL_Texture* texture = nullptr;
  };

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<testing_hooks::DrawCall> calls;
  std::vector<Step> steps;
  // Keyed by path, frame and filtering, because the scale mode belongs to the texture. Null
  // results are cached too, so a failed picture is not tried again.
  std::map<std::tuple<std::string, int, bool>, SDL_Texture*> textures;
  // Decoded files shared by every frame of one picture; the constructor empties this once the
  // steps are built.
  std::map<std::string, Pixmap> files;
  SDL_Texture* glyph = nullptr;                 // stands in for every character of a text
  std::chrono::steady_clock::time_point due{};  // when the next frame may be shown

  // Returns null if SDL cannot make the texture. The pitch lets a cell be read straight out of a
  // wider file.
  SDL_Texture* Upload(int width, int height, const std::uint8_t* rgba, int pitch, bool linear) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture, nullptr, rgba, pitch);
    SDL_SetTextureScaleMode(texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
  }

  // The frame's cell of the picture file, cells taken left to right, then top to bottom; a
  // picture made by the program (no file) is an opaque block of its size.
  SDL_Texture* PictureTexture(const testing_hooks::DrawCall& call) {
    const bool linear = call.linear;
    auto key = std::make_tuple(call.image, call.frame, linear);
    if (auto found = textures.find(key); found != textures.end()) return found->second;
    // The drawn size with the scale undone: width 64 at scaleX -2 gives a 32-pixel cell, with the
    // sign dropped for mirrored draws.
    const int cellW = int(std::lround(std::abs(call.width / call.scaleX)));
    const int cellH = int(std::lround(std::abs(call.height / call.scaleY)));
    SDL_Texture* texture = nullptr;
    // On first use operator[] inserts a default Pixmap, which LoadPixmap then fills.
    Pixmap& file = files[call.image];
    if (!file && !call.image.empty()) file = LoadPixmap(call.image);
    if (file && cellW > 0 && cellH > 0 && file->width >= cellW) {
      const int perRow = file->width / cellW;
      // Example: a 256-wide file with 64-wide cells holds 4 per row, so frame 5 starts at x 64,
      // one cell down.
      const int x = call.frame % perRow * cellW, y = call.frame / perRow * cellH;
      // A frame past the file's last row leaves the texture null.
      if (y + cellH <= file->height) {
        // Byte offset of the cell's top-left pixel at 4 bytes a pixel, with the full file row as
        // the pitch.
        texture = Upload(cellW, cellH, &file->rgba[(std::size_t(y) * file->width + x) * 4], file->width * 4,
                         linear);
      }
    } else if (cellW > 0 && cellH > 0) {
      std::vector<std::uint8_t> block(std::size_t(cellW) * cellH * 4, 160);
      texture = Upload(cellW, cellH, block.data(), cellW * 4, linear);
    }
    textures[key] = texture;
    return texture;
  }

  void Clip(const testing_hooks::DrawCall& call) {
    const SDL_Rect clip{call.clipX, call.clipY, call.clipWidth, call.clipHeight};
    // The renderer keeps the last clip, so each call sets its own before drawing.
    SDL_RenderSetClipRect(renderer, &clip);
  }

  void Modulate(SDL_Texture* texture, const testing_hooks::DrawCall& call) {
    SDL_SetTextureColorMod(texture, Uint8(call.red), Uint8(call.green), Uint8(call.blue));
    // Alpha runs from 0 to 1 and is scaled to 0..255; 0.5 gives 128.
    SDL_SetTextureAlphaMod(texture, Uint8(std::lround(call.alpha * 255)));
    SDL_SetTextureBlendMode(texture, Blend(call.blend));
  }

  void Image(const Step& step) {
    const auto& call = *step.call;
    if (!step.texture) return;
    Clip(call);
    Modulate(step.texture, call);
    // A negative width or height starts the rectangle at the smaller edge: left 100 with width -50
    // gives x 50 and width 50.
    const SDL_FRect to{std::min(call.left, call.left + call.width),
                       std::min(call.top, call.top + call.height), std::abs(call.width),
                       std::abs(call.height)};
    SDL_RenderCopyF(renderer, step.texture, nullptr, &to);
  }

  // One quad for each character but blanks, about the size of the font's glyphs.
  void Text(const testing_hooks::DrawCall& call) {
    if (call.text.empty()) return;
    Clip(call);
    Modulate(glyph, call);
    // Equal share of the width per character: width 100 over 5 characters gives 20, a 16-wide quad
    // starting 15% down and 70% of the height tall.
    const float advance = call.width / float(call.text.size());
    for (std::size_t i = 0; i < call.text.size(); ++i) {
      if (call.text[i] == ' ') continue;
      const SDL_FRect to{call.x + advance * float(i), call.y + call.height * 0.15f, advance * 0.8f,
                         call.height * 0.7f};
      SDL_RenderCopyF(renderer, glyph, nullptr, &to);
    }
  }

  void Rect(const testing_hooks::DrawCall& call) {
    Clip(call);
    // Rect calls carry an unscaled size, so the scale is applied here and then normalised as in
    // Image.
    const float w = call.width * call.scaleX, h = call.height * call.scaleY;
    const SDL_FRect rect{std::min(call.x, call.x + w), std::min(call.y, call.y + h), std::abs(w),
                         std::abs(h)};
    SDL_SetRenderDrawBlendMode(renderer, Blend(call.blend));
    SDL_SetRenderDrawColor(renderer, Uint8(call.red), Uint8(call.green), Uint8(call.blue),
                           Uint8(std::lround(call.alpha * 255)));
    SDL_RenderFillRectF(renderer, &rect);
  }

  void Cls(const testing_hooks::DrawCall& call) {
    // Drops any clip left by an earlier call, so the whole window is cleared.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, Uint8(call.red), Uint8(call.green), Uint8(call.blue), 255);
    SDL_RenderClear(renderer);
  }

  // As the game's Flip(-1) holds 60 frames a second against a due time that does not drift.
  void PresentPaced() {
    // One sixtieth of a second.
    constexpr auto kPeriod = std::chrono::microseconds(16667);
    const auto now = std::chrono::steady_clock::now();
    // A zero due time marks the first frame. Falling more than three periods behind restarts the
    // schedule instead of presenting a burst of frames to catch up.
    if (due.time_since_epoch().count() == 0 || now - due > 3 * kPeriod) due = now;
    std::this_thread::sleep_until(due);
    SDL_RenderPresent(renderer);
    // Adding to due rather than to now keeps the sleep's overshoot from building up.
    due += kPeriod;
  }
};

// Each early return leaves the scene partly made; Ready reports whether the renderer and glyph
// exist.
BareFrame::BareFrame(const std::vector<testing_hooks::DrawCall>& calls) : scene_(std::make_unique<Scene>()) {
  Scene& scene = *scene_;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  scene.window = SDL_CreateWindow("bare", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
  if (!scene.window) return;
  // SDL reads these hints when it creates the renderer, so they must be set before
  // SDL_CreateRenderer.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  scene.renderer = SDL_CreateRenderer(scene.window, -1, 0);
  if (!scene.renderer) return;
  // An opaque white glyph that Modulate tints to each text's colour.
  std::vector<std::uint8_t> glyph(16 * 16 * 4, 255);
  scene.glyph = scene.Upload(16, 16, glyph.data(), 16 * 4, true);
  // Copied before the steps are built, so their pointers refer to the scene's own vector.
  scene.calls = calls;
  for (const auto& call : scene.calls) {
    scene.steps.push_back({&call, call.op == "image" ? scene.PictureTexture(call) : nullptr});
  }
  // Textures are already uploaded, so the decoded pixels are freed before any drawing.
  scene.files.clear();
}

BareFrame::~BareFrame() {
  // The renderer takes its textures along.
  if (scene_->renderer) SDL_DestroyRenderer(scene_->renderer);
  if (scene_->window) SDL_DestroyWindow(scene_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool BareFrame::Ready() const { return scene_->renderer && scene_->glyph; }

std::string BareFrame::RendererName() const {
  SDL_RendererInfo info{};
  // Empty when there is no renderer or SDL cannot describe it.
  if (!scene_->renderer || SDL_GetRendererInfo(scene_->renderer, &info) != 0) return "";
  std::string name = info.name;
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // rfind at position 0 tests whether the name starts with "opengl".
  if (name.rfind("opengl", 0) == 0) {
    // Fetched through SDL at run time; if the function or its string is null, SDL's name is
    // returned alone.
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
      if (const unsigned char* gl = getString(kGlRenderer))
        name += " / " + std::string(reinterpret_cast<const char*>(gl));
    }
  }
  return name;
}

void BareFrame::Draw() {
  Scene& scene = *scene_;
  // A real loop takes its window's events every frame.
  for (SDL_Event event; SDL_PollEvent(&event);) {
  }
  // Each op is compared by name; an op matching none of the four draws nothing.
  for (const auto& step : scene.steps) {
    const std::string& op = step.call->op;
    if (op == "image") scene.Image(step);
    if (op == "text") scene.Text(*step.call);
    if (op == "rect") scene.Rect(*step.call);
    if (op == "cls") scene.Cls(*step.call);
  }
  scene.PresentPaced();
}
