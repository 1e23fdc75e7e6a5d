// Picture files: PNG and JPEG (recognised by their signature) with the header checked at once
// from the file's start, their pixels decoded later (on any thread); and PNG writing.
#pragma once

#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform_internal {

struct PictureFile {
  enum class Format { kPng, kJpeg };
  std::string path;
  Format format = Format::kPng;
  std::vector<unsigned char> bytes;  // what was read of the file
  bool whole = false;                // the bytes are the whole file
  int width = 0;
  int height = 0;
  bool hasAlpha = false;  // an alpha channel or a transparent colour (PNG tRNS)
};

// False when the file is missing or its header is not a PNG or JPEG one.
bool ReadPictureHeader(const std::string& path, PictureFile& file);

// The pixels as 8-bit RGBA, reading the rest of the file first; false when the body is
// corrupt or the file no longer has the header's size.
bool DecodePixels(PictureFile& file, PixmapData& pixels);

// Writes 8-bit RGBA; false on any failure.
bool WritePNG(const PixmapData& pixmap, const std::string& path, int compression);

}  // namespace platform_internal
