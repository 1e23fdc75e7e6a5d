// Background scenes: each a folder with three full-screen grass pictures (variants 0 to 2,
// "/1.jpg" to "/3.jpg") and a scene mask ("/mask.png") whose opaque pixels no brush may cover.
// Pictures are read anew at every change and drawn at the canvas origin.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

class TBackground {
 public:
  std::string name;  // the folder path as registered; identifies the scene in garden files
  std::array<std::string, 3> grassPaths;
  std::string maskPath;

  static std::shared_ptr<TBackground> Create(const std::string& name);
};

class TBgManager {
 public:
  Image image;  // the current scene's grass variant `grass`; none when it did not load
  Image mask;   // the current scene mask, placed at 0,0
  std::vector<std::shared_ptr<TBackground>> backgrounds;
  std::shared_ptr<TBackground> current;
  int grass = 0;
  int count = 0;

  // Registers a scene and makes it current at grass variant 0.
  int AddBackground(const std::string& name);
  // Makes the scene registered under exactly this name current at variant 0; others change nothing.
  int LoadBackground(const std::string& name);
  // 1 when it loaded a picture (even one that failed), else 0.
  int SetGrass(int variant, int force);
  // Draws the grass picture; without one the program cannot go on and ends after a notice.
  int DrawBackground();
  // The background chooser: previews the registered scenes from the first one on, with a
  // cover fading over each change. 1 when a scene was chosen (it is current at variant 0),
  // 0 when cancelled (the scene last previewed stays current).
  int Run();

 private:
  void MakeCurrent(const std::shared_ptr<TBackground>& scene);
};
