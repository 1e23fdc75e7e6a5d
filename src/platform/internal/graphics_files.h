// Picture files: PNG and JPEG (recognised by their signature), read whole with their header
// and integrity checked at once, their pixels decoded later (on any thread); and PNG writing.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/pixmap.h"

namespace platform_internal {

struct PictureFile {
  enum class Format { kPng, kJpeg };
  Format format = Format::kPng;
  std::vector<unsigned char> bytes;  // the whole file
  int width = 0;
  int height = 0;
  bool hasAlpha = false;  // an alpha channel or a transparent colour (PNG tRNS)
};

// False when the file is missing, no PNG or JPEG, or cut short or damaged: a PNG's chunks must
// all be whole with their checksums right, a JPEG's segments must reach its end marker.
bool ReadPictureFile(const std::string& path, PictureFile& file);

// The pixels as 8-bit RGBA; false when they cannot be decoded after all (damage that the
// checks at load cannot see) or differ from the header's size.
bool DecodePixels(const PictureFile& file, PixmapData& pixels);

// Writes 8-bit RGBA into the open file; false on any failure.
bool WritePNG(const PixmapData& pixmap, std::FILE* file, int compression);

}  // namespace platform_internal
