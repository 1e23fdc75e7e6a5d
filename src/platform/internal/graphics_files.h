// Picture files: PNG and JPEG decoding (recognised by their signature) and PNG writing.
#pragma once

#include <string>

#include "platform/pixmap.h"

namespace platform_internal {

struct DecodedPicture {
  Pixmap pixmap;          // nullptr when the file is missing or cannot be decoded
  bool hasAlpha = false;  // an alpha channel or a transparent colour (PNG tRNS)
};
DecodedPicture DecodePicture(const std::string& path);

// Writes 8-bit RGBA; false on any failure.
bool WritePNG(const PixmapData& pixmap, const std::string& path, int compression);

}  // namespace platform_internal
