// Small picture and sound files that unit tests write for themselves into a private temporary
// folder, so that no test depends on the generated assets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// A fresh temporary folder, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a file inside the folder; its parent folders are created.
  std::string File(const std::string& relative) const;

 private:
  std::string path_;
};

// Makes the folder the current directory while the object lives.
class ScopedChdir {
 public:
  explicit ScopedChdir(const std::string& path);
  ~ScopedChdir();
  ScopedChdir(const ScopedChdir&) = delete;
  ScopedChdir& operator=(const ScopedChdir&) = delete;

 private:
  std::string previous_;
};

// A width x height RGBA PNG, white, with the alpha that `alpha(x, y)` gives for each pixel.
void WritePng(const std::string& path, int width, int height,
              const std::function<std::uint8_t(int x, int y)>& alpha);
// A fully opaque PNG.
void WriteOpaquePng(const std::string& path, int width, int height);

// A short 16-bit mono WAV tone the audio module can load (whatever extension the name has).
void WriteWav(const std::string& path);
// A file of bytes no decoder accepts.
void WriteJunk(const std::string& path);
