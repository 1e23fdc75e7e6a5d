// Shared by the graphics tests: an open 1024x768 display, a scratch folder, tiny pictures
// written on the fly and canvas pixels read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/draw.h"
#include "platform/pixmap.h"
#include "support/paths.h"

using Rgba = std::array<int, 4>;

// The font the game ships, as the asset generator made it.
inline std::string BundleFont() { return BundleDir() + "/gfx/fonts/comic.ttf"; }

// A pixmap filled with one colour.
inline Pixmap SolidPixmap(int width, int height, Rgba colour) {
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = width;
  pixmap->height = height;
  for (int i = 0; i < width * height; ++i) {
    for (int channel : colour) pixmap->rgba.push_back(std::uint8_t(channel));
  }
  return pixmap;
}

inline void SetPixel(const Pixmap& pixmap, int x, int y, Rgba colour) {
  for (int c = 0; c < 4; ++c)
    pixmap->rgba[(std::size_t(y) * pixmap->width + x) * 4 + c] = std::uint8_t(colour[c]);
}

inline Rgba PixelOf(const Pixmap& pixmap, int x, int y) {
  const auto* p = &pixmap->rgba[(std::size_t(y) * pixmap->width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Each channel within `tolerance` of the expected value.
inline ::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2) {
  for (int c = 0; c < 4; ++c) {
    if (std::abs(actual[c] - expected[c]) > tolerance) {
      return ::testing::AssertionFailure() << "got (" << actual[0] << "," << actual[1] << "," << actual[2]
                                           << "," << actual[3] << ") expected (" << expected[0] << ","
                                           << expected[1] << "," << expected[2] << "," << expected[3] << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("pelwyn-gfx-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

  // Saves the pixmap as an RGBA PNG and returns its path.
  std::string Png(const std::string& name, const Pixmap& pixmap) const {
    std::string path = File(name);
    EXPECT_TRUE(SavePixmapPNG(pixmap, path, 1));
    return path;
  }
  std::string Bytes(const std::string& name, const std::vector<unsigned char>& bytes) const;

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

// Opens a window-sized canvas for each test and closes it afterwards.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { graphics_ = Graphics(1024, 768, 0, 60, 0); }
  void TearDown() override { EndGraphics(); }

  static Rgba CanvasPixel(int x, int y) { return PixelOf(GrabPixmap(x, y, 1, 1), 0, 0); }

  GraphicsHandle graphics_;
  ScratchFolder scratch_;
};
