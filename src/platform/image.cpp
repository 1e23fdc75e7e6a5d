#include "platform/image.h"

#include <algorithm>
#include <array>

#include "platform/internal/graphics_files.h"
#include "platform/internal/graphics_image.h"

namespace {

int ResolveFlags(int flags) { return flags == -1 ? MASKEDIMAGE | FILTEREDIMAGE : flags; }

// In a picture without alpha, pure black is the mask colour.
void MaskBlack(PixmapData& pixels) {
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] == 0 && pixels.rgba[i + 1] == 0 && pixels.rgba[i + 2] == 0) pixels.rgba[i + 3] = 0;
  }
}

// Gives fully transparent pixels the colour of a visible neighbour, so that linear sampling
// at a picture's edges does not blend in the dark colour hidden under transparency.
void BleedEdges(PixmapData& pixels) {
  const int w = pixels.width, h = pixels.height;
  const PixmapData source = pixels;
  auto at = [w](int x, int y) { return (std::size_t(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (source.rgba[at(x, y) + 3] != 0) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || source.rgba[at(nx, ny) + 3] == 0) continue;
          std::copy_n(&source.rgba[at(nx, ny)], 3, &pixels.rgba[at(x, y)]);
          dy = dx = 2;  // first visible neighbour found
        }
      }
    }
  }
}

PixmapData Cell(const PixmapData& sheet, int left, int top, int width, int height) {
  PixmapData cell;
  cell.width = width;
  cell.height = height;
  cell.rgba.resize(std::size_t(width) * height * 4);
  for (int row = 0; row < height; ++row) {
    std::copy_n(&sheet.rgba[(std::size_t(top + row) * sheet.width + left) * 4], std::size_t(width) * 4,
                &cell.rgba[std::size_t(row) * width * 4]);
  }
  return cell;
}

Image MakeImage(std::string path, int width, int height, int flags) {
  auto image = std::make_shared<ImageData>();
  image->path = std::move(path);
  image->width = width;
  image->height = height;
  image->flags = flags;
  return image;
}

// Cuts the cells of a decoded picture into frames; nullptr when it holds too few.
Image CutCells(const std::string& path, platform_internal::DecodedPicture picture, int cellW, int cellH,
               int first, int count, int flags) {
  PixmapData* sheet = picture.pixmap.get();
  if (!sheet || cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
  const int columns = sheet->width / cellW, rows = sheet->height / cellH;
  if (columns * rows < first + count) return nullptr;
  flags = ResolveFlags(flags);
  if ((flags & MASKEDIMAGE) && !picture.hasAlpha) MaskBlack(*sheet);
  Image image = MakeImage(path, cellW, cellH, flags);
  image->frames.reserve(count);
  for (int cell = first; cell < first + count; ++cell) {
    ImageData::Frame frame;
    frame.pixels = Cell(*sheet, cell % columns * cellW, cell / columns * cellH, cellW, cellH);
    if (flags & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) BleedEdges(frame.pixels);
    image->frames.push_back(std::move(frame));
  }
  return image;
}

}  // namespace

Image LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
  return CutCells(path, platform_internal::DecodePicture(path), cellW, cellH, first, count, flags);
}

Image LoadImage(const std::string& path, int flags) {
  auto picture = platform_internal::DecodePicture(path);
  if (!picture.pixmap) return nullptr;
  const int width = picture.pixmap->width, height = picture.pixmap->height;
  return CutCells(path, std::move(picture), width, height, 0, 1, flags);
}

Image CreateImage(int width, int height, int frames, int flags) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  Image image = MakeImage("", width, height, ResolveFlags(flags));
  image->frames.resize(std::max(frames, 0));
  for (auto& frame : image->frames) {
    frame.pixels.width = width;
    frame.pixels.height = height;
    frame.pixels.rgba.assign(std::size_t(width) * height * 4, 0);
  }
  return image;
}

void MidHandleImage(const Image& image) {
  if (image) SetImageHandle(image, image->width / 2.0f, image->height / 2.0f);
}

void SetImageHandle(const Image& image, float x, float y) {
  if (!image) return;
  image->handleX = x;
  image->handleY = y;
}

int ImageWidth(const Image& image) { return image ? image->width : 0; }
int ImageHeight(const Image& image) { return image ? image->height : 0; }
int ImageFrames(const Image& image) { return image ? int(image->frames.size()) : 0; }

const std::string& ImagePath(const Image& image) {
  static const std::string none;
  return image ? image->path : none;
}

namespace platform_internal {

ImageData::Frame* FindFrame(const Image& image, int frame) {
  if (!image || frame < 0 || frame >= int(image->frames.size())) return nullptr;
  return &image->frames[frame];
}

SDL_Texture* FrameTexture(const ImageData& image, ImageData::Frame& frame) {
  return frame.texture.Get(frame.pixels, (image.flags & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0);
}

const BitMask& FrameMask(ImageData::Frame& frame) {
  if (!frame.mask) frame.mask = std::make_unique<BitMask>(frame.pixels);
  return *frame.mask;
}

}  // namespace platform_internal
