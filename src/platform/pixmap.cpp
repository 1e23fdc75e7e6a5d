/*
 * Pixmaps in CPU memory: loading goes through the picture-file reader and decoder, grabbing reads
 * the back buffer through the display's ReadCanvas, resizing resamples bilinearly, and saving
 * hands the pixels to the PNG writer through a file stream. Each function returns a new PixmapData
 * and leaves its input unchanged.
 */
#include "platform/pixmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/internal/graphics_display.h"
#include "platform/internal/graphics_files.h"
#include "platform/internal/system_files.h"

Pixmap LoadPixmap(const std::string& path) {
  platform_internal::PictureFile file;
  auto pixmap = std::make_shared<PixmapData>();
  // Both steps must pass: the read checks the file whole at load, and the decode fails when the
  // pixels differ from the header's size.
  if (!platform_internal::ReadPictureFile(path, file) || !platform_internal::DecodePixels(file, *pixmap)) {
    return nullptr;
  }
  return pixmap;
}

Pixmap GrabPixmap(int x, int y, int width, int height) {
  if (!platform_internal::ActiveRenderer() || width <= 0 || height <= 0) return nullptr;
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = width;
  pixmap->height = height;
  pixmap->rgba.assign(std::size_t(width) * height * 4, 0);
  // Only the part on the canvas is read; the rest stays transparent black.
  SDL_Rect wanted{x, y, width, height}, canvas{0, 0, GraphicsWidth(), GraphicsHeight()}, part;
  // A rectangle wholly off the canvas still gives a pixmap, all transparent black; only a failed
  // read gives nullptr.
  if (!SDL_IntersectRect(&wanted, &canvas, &part)) return pixmap;
  std::vector<std::uint8_t> rows(std::size_t(part.w) * part.h * 4);
  if (!platform_internal::ReadCanvas(part, rows.data())) return nullptr;
  for (int row = 0; row < part.h; ++row) {
    // The part's offset inside the pixmap: grabbing from x = -10 gives part.x = 0, which lands at
    // column 10.
    std::uint8_t* target = &pixmap->rgba[(std::size_t(part.y - y + row) * width + (part.x - x)) * 4];
    std::copy_n(&rows[std::size_t(row) * part.w * 4], part.w * 4, target);
    // The screen is opaque whatever alpha the drawing left in the canvas.
    for (int column = 0; column < part.w; ++column) target[column * 4 + 3] = 255;
  }
  return pixmap;
}

Pixmap ResizePixmap(const Pixmap& pixmap, int width, int height) {
  if (!pixmap || pixmap->width <= 0 || pixmap->height <= 0 || width <= 0 || height <= 0) return nullptr;
  auto result = std::make_shared<PixmapData>();
  result->width = width;
  result->height = height;
  result->rgba.resize(std::size_t(width) * height * 4);
  const int sourceW = pixmap->width, sourceH = pixmap->height;
  auto texel = [&](int sx, int sy, int channel) {
    return float(pixmap->rgba[(std::size_t(sy) * sourceW + sx) * 4 + channel]);
  };
  for (int y = 0; y < height; ++y) {
    // Pixel centres map onto pixel centres.
    float fy = std::clamp((y + 0.5f) * sourceH / height - 0.5f, 0.0f, float(sourceH - 1));
    // At the last row or column the neighbour is the pixel itself, and there the weight towards it
    // is zero after clamping.
    int y0 = int(fy), y1 = std::min(y0 + 1, sourceH - 1);
    float wy = fy - y0;
    for (int x = 0; x < width; ++x) {
      float fx = std::clamp((x + 0.5f) * sourceW / width - 0.5f, 0.0f, float(sourceW - 1));
      int x0 = int(fx), x1 = std::min(x0 + 1, sourceW - 1);
      float wx = fx - x0;
      for (int channel = 0; channel < 4; ++channel) {
        float top = texel(x0, y0, channel) * (1 - wx) + texel(x1, y0, channel) * wx;
        float bottom = texel(x0, y1, channel) * (1 - wx) + texel(x1, y1, channel) * wx;
        result->rgba[(std::size_t(y) * width + x) * 4 + channel] =
            std::uint8_t(std::lround(top * (1 - wy) + bottom * wy));
      }
    }
  }
  return result;
}

bool SavePixmapPNG(const Pixmap& pixmap, const Stream& stream, int compression) {
  return pixmap && platform_internal::WritePNG(*pixmap, platform_internal::StreamFile(stream), compression);
}

bool SavePixmapPNG(const Pixmap& pixmap, const std::string& path, int compression) {
  const Stream stream = WriteFile(path);
  // The result is true only when the PNG was written and the stream then closed without error.
  return SavePixmapPNG(pixmap, stream, compression) && CloseStream(stream);
}
