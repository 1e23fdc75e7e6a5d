// Pictures: a load reads the file and checks its header and integrity at once (size and
// frames are known from then on) and decodes the pixels on a worker thread; drawing and
// collision tests wait for them. The CPU pixels are kept for collision tests and uploaded to
// the GPU lazily on first draw, so pictures may be loaded before any display is open and
// survive a display being reopened.
#pragma once

#include <memory>
#include <string>

struct ImageData;
// A picture handle. nullptr is "none": a picture that did not load. None is never drawn,
// measures 0 by 0 and has no opaque pixel in any collision test.
using Image = std::shared_ptr<ImageData>;

// Image flags; they add up. -1 means the default, MASKEDIMAGE | FILTEREDIMAGE.
constexpr int MASKEDIMAGE = 1;     // in a picture without alpha, black becomes transparent
constexpr int FILTEREDIMAGE = 2;   // linear sampling when drawn scaled or off-pixel
constexpr int MIPMAPPEDIMAGE = 4;  // accepted; sampled as filtered

// PNG or JPEG picture with one frame, handle at its top-left corner. nullptr when the file
// is missing, no PNG or JPEG, more than 8192 pixels on a side, or cut short or damaged (a PNG
// chunk whose checksum fails, a JPEG without its end). Damage no check at load can see leaves
// the picture fully transparent at its header's size.
Image LoadImage(const std::string& path, int flags = -1);

// A strip of equal cells cellW x cellH taken left to right, then top to bottom, starting at
// cell `first`. nullptr when the picture holds fewer than first + count cells, or is too large
// as for LoadImage.
Image LoadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags = -1);

// A fully transparent picture (width or height may be 0: it then draws nothing).
Image CreateImage(int width, int height, int frames = 1, int flags = -1);

// Handle: the picture's point that DrawImage puts on the given position and scales about.
void MidHandleImage(const Image& image);  // (width / 2, height / 2) as floats
void SetImageHandle(const Image& image, float x, float y);

int ImageWidth(const Image& image);   // width of one frame; 0 for none
int ImageHeight(const Image& image);  // height of one frame; 0 for none
int ImageFrames(const Image& image);  // 0 for none

// The path the picture was loaded from ("" for created pictures); used by logs and tests.
const std::string& ImagePath(const Image& image);
