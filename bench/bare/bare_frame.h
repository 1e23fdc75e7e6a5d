// A bare SDL loop for the frame benchmarks: its own 1024x768 window and renderer, made as the
// platform makes its own, drawing a frame the game drew, call for call, straight into the
// window. It reads the frame from the platform's draw log; it knows nothing of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"

class BareFrame {
 public:
  // Loads every picture the calls draw from its file, as the game holds one texture per frame
  // of a picture.
  explicit BareFrame(const std::vector<testing_hooks::DrawCall>& calls);
  ~BareFrame();
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;

  bool Ready() const;
  // SDL's renderer and, for OpenGL, the GL renderer under it (for example Mesa's llvmpipe).
  std::string RendererName() const;
  // Draws the calls in order and presents, without waiting for the vertical blank.
  void Draw();

 private:
  struct Scene;
  std::unique_ptr<Scene> scene_;
};
