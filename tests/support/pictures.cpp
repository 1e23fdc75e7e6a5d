#include "support/pictures.h"

#include <filesystem>
#include <stdexcept>

void WriteSolidPng(const std::string& path, int width, int height, Rgba colour) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = width;
  pixmap->height = height;
  pixmap->rgba.resize(size_t(width) * height * 4);
  for (size_t i = 0; i < pixmap->rgba.size(); i += 4) {
    pixmap->rgba[i] = std::uint8_t(colour.r);
    pixmap->rgba[i + 1] = std::uint8_t(colour.g);
    pixmap->rgba[i + 2] = std::uint8_t(colour.b);
    pixmap->rgba[i + 3] = std::uint8_t(colour.a);
  }
  if (!SavePixmapPNG(pixmap, path)) throw std::runtime_error("cannot write " + path);
}

Rgba PixelAt(const Pixmap& pixmap, int x, int y) {
  const std::uint8_t* p = &pixmap->rgba[(size_t(y) * pixmap->width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}
