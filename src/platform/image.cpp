#include "platform/image.h"

#include <SDL.h>

#include <algorithm>

#include "platform/internal/decode_jobs.h"
#include "platform/internal/graphics_files.h"
#include "platform/internal/graphics_image.h"

namespace platform_internal {

// Decodes a picture file and cuts its cells into frames, on a worker thread. The frames stay
// empty when the pixels cannot be decoded after all.
class PictureDecode : public DecodeJob {
 public:
  PictureDecode(PictureFile file, int cellW, int cellH, int first, int count, int flags)
      : file_(std::move(file)), cellW_(cellW), cellH_(cellH), first_(first), count_(count), flags_(flags) {}

  std::vector<PixmapData> frames;
  std::vector<SDL_Rect> visible;  // each frame's visible bounds

 private:
  void Run() override;

  PictureFile file_;
  int cellW_, cellH_, first_, count_, flags_;
};

}  // namespace platform_internal

namespace {

using platform_internal::PictureFile;

int ResolveFlags(int flags) { return flags == -1 ? MASKEDIMAGE | FILTEREDIMAGE : flags; }

// In a picture without alpha, pure black is the mask colour.
void MaskBlack(PixmapData& pixels) {
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
    if (pixels.rgba[i] == 0 && pixels.rgba[i + 1] == 0 && pixels.rgba[i + 2] == 0) pixels.rgba[i + 3] = 0;
  }
}

// Gives fully transparent pixels the colour of a visible neighbour, so that linear sampling
// at a picture's edges does not blend in the dark colour hidden under transparency. In place:
// only transparent pixels change, and only visible ones are read from.
void BleedEdges(PixmapData& pixels) {
  const int w = pixels.width, h = pixels.height;
  std::uint8_t* rgba = pixels.rgba.data();
  auto at = [w](int x, int y) { return (std::size_t(y) * w + x) * 4; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (rgba[at(x, y) + 3] != 0) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || rgba[at(nx, ny) + 3] == 0) continue;
          std::copy_n(&rgba[at(nx, ny)], 3, &rgba[at(x, y)]);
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

SDL_Rect VisibleBounds(const PixmapData& pixels) {
  int left = pixels.width, top = pixels.height, right = -1, bottom = -1;
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t* row = &pixels.rgba[std::size_t(y) * pixels.width * 4];
    for (int x = 0; x < pixels.width; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = y;
    }
  }
  return right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

PixmapData Transparent(int width, int height) {
  PixmapData pixels;
  pixels.width = width;
  pixels.height = height;
  pixels.rgba.assign(std::size_t(width) * height * 4, 0);
  return pixels;
}

Image MakeImage(std::string path, int width, int height, int flags, int frames) {
  auto image = std::make_shared<ImageData>();
  image->path = std::move(path);
  image->width = width;
  image->height = height;
  image->flags = flags;
  image->frames.resize(std::max(frames, 0));
  return image;
}

// Moves the decoded pixels into the frames; a picture whose pixels could not be decoded stays
// a fully transparent one of its size.
void TakeDecodedPixels(ImageData& image) {
  if (!image.decoding) return;
  image.decoding->Finish();
  std::vector<PixmapData>& decoded = image.decoding->frames;
  const bool whole = decoded.size() == image.frames.size();
  for (std::size_t i = 0; i < image.frames.size(); ++i) {
    image.frames[i].pixels = whole ? std::move(decoded[i]) : Transparent(image.width, image.height);
    if (whole) image.frames[i].visible = image.decoding->visible[i];
  }
  image.decoding.reset();
}

}  // namespace

void platform_internal::PictureDecode::Run() {
  PixmapData sheet;
  if (!DecodePixels(file_, sheet)) return;
  file_.bytes = {};
  if ((flags_ & MASKEDIMAGE) && !file_.hasAlpha) MaskBlack(sheet);
  const int columns = sheet.width / cellW_;
  const bool whole = count_ == 1 && cellW_ == sheet.width && cellH_ == sheet.height;
  for (int cell = first_; cell < first_ + count_; ++cell) {
    frames.push_back(whole ? std::move(sheet)
                           : Cell(sheet, cell % columns * cellW_, cell / columns * cellH_, cellW_, cellH_));
    if (flags_ & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) BleedEdges(frames.back());
    visible.push_back(VisibleBounds(frames.back()));
  }
}

namespace {

// No picture of the program comes near this size on a side; a header that claims more (a
// damaged or foreign file) would cost gigabytes and minutes to decode into pixels that no
// texture could hold.
constexpr int kLargestSide = 8192;

// A picture of the file's header, its pixels queued for decoding; nullptr when the file holds
// fewer cells than asked for or is larger than kLargestSide on a side.
Image StartLoading(const std::string& path, PictureFile file, int cellW, int cellH, int first, int count,
                   int flags) {
  if (cellW <= 0 || cellH <= 0 || first < 0 || count <= 0) return nullptr;
  if (file.width > kLargestSide || file.height > kLargestSide) return nullptr;
  if ((file.width / cellW) * (file.height / cellH) < first + count) return nullptr;
  flags = ResolveFlags(flags);
  Image image = MakeImage(path, cellW, cellH, flags, count);
  image->decoding =
      std::make_shared<platform_internal::PictureDecode>(std::move(file), cellW, cellH, first, count, flags);
  platform_internal::QueueDecode(image->decoding);
  return image;
}

}  // namespace

Image LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
  PictureFile file;
  if (!platform_internal::ReadPictureFile(path, file)) return nullptr;
  return StartLoading(path, std::move(file), cellW, cellH, first, count, flags);
}

Image LoadImage(const std::string& path, int flags) {
  PictureFile file;
  if (!platform_internal::ReadPictureFile(path, file)) return nullptr;
  const int width = file.width, height = file.height;
  return StartLoading(path, std::move(file), width, height, 0, 1, flags);
}

Image CreateImage(int width, int height, int frames, int flags) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  Image image = MakeImage("", width, height, ResolveFlags(flags), frames);
  for (auto& frame : image->frames) frame.pixels = Transparent(width, height);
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

SDL_Texture* FrameTexture(ImageData& image, ImageData::Frame& frame, bool onPixelGrid) {
  TakeDecodedPixels(image);
  if ((image.flags & (FILTEREDIMAGE | MIPMAPPEDIMAGE)) != 0 && !onPixelGrid) {
    return frame.linearTexture.Get(frame.pixels, true);
  }
  return frame.nearestTexture.Get(frame.pixels, false);
}

SDL_Rect DrawnPart(const ImageData& image, const ImageData::Frame& frame) {
  const SDL_Rect visible = frame.visible;
  if (visible.w == 0) return visible;
  const int left = std::max(visible.x - 1, 0), top = std::max(visible.y - 1, 0);
  const int right = std::min(visible.x + visible.w + 1, image.width);
  const int bottom = std::min(visible.y + visible.h + 1, image.height);
  return {left, top, right - left, bottom - top};
}

const BitMask& FrameMask(ImageData& image, ImageData::Frame& frame) {
  TakeDecodedPixels(image);
  if (!frame.mask) frame.mask = std::make_unique<BitMask>(frame.pixels);
  return *frame.mask;
}

}  // namespace platform_internal
