// A bare SDL loop for the frame benchmarks: its own 1024x768 window and renderer, made as the
// platform makes its own, drawing a frame the game drew, call for call, straight into the
// window, 60 frames a second at most as the game holds them. It reads the frame from the
// platform's draw log, kept in a file between processes; it knows nothing of the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/testing.h"

// The draw log as a text file, one call a line; false (or no calls) when it cannot be written
// (or read).
bool SaveDrawCalls(const std::vector<testing_hooks::DrawCall>& calls, const std::string& path);
std::vector<testing_hooks::DrawCall> LoadDrawCalls(const std::string& path);

class BareFrame {
 public:
  // Starts SDL's video and loads every picture the calls draw from its file (paths from the
  // current folder), as the game holds one texture per frame of a picture.
  explicit BareFrame(const std::vector<testing_hooks::DrawCall>& calls);
  ~BareFrame();
  BareFrame(const BareFrame&) = delete;
  BareFrame& operator=(const BareFrame&) = delete;

  bool Ready() const;
  // SDL's renderer and, for OpenGL, the GL renderer under it (for example Mesa's llvmpipe).
  std::string RendererName() const;
  // Draws the calls in order, each picture whole as a plain loop draws it (the game draws only
  // its visible part), and presents, waiting first until 1/60 s after the last frame was due
  // (no vertical blank).
  void Draw();

 private:
  struct Scene;
  std::unique_ptr<Scene> scene_;
};
