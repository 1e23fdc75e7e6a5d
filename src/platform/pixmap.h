// Pixmaps: pictures in CPU memory, 8-bit RGBA rows from the top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"

struct PixmapData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};
// nullptr is "none".
using Pixmap = std::shared_ptr<PixmapData>;

// PNG or JPEG file; nullptr when missing or undecodable.
Pixmap LoadPixmap(const std::string& path);

// The rectangle of the back buffer, canvas pixels, as the last drawing left it (nothing
// needs to be flipped).
Pixmap GrabPixmap(int x, int y, int width, int height);

// A copy scaled to width x height with bilinear resampling.
Pixmap ResizePixmap(const Pixmap& pixmap, int width, int height);

// Writes an RGBA PNG at zlib level `compression` (0..9), replacing any file (as WriteFile
// and CloseStream do). False on failure.
bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression = 5);
// Writes the PNG into a stream opened by WriteFile; the caller closes it. False on failure.
bool SavePixmapPNG(const Pixmap& pixmap, const Stream& stream, int compression = 5);
