// Pictures are decoded off the main thread: a load checks the file at once and whatever needs
// the pixels (drawing, collisions) gets them, decoded or not yet.
#include <filesystem>
#include <random>

#include "platform/collision.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "support/decoding.h"
#include "support/display.h"
#include "support/pictures.h"
#include "support/temp_dir.h"

namespace {

// 16x8: black left, white right (see pictures_test.cpp).
const std::vector<unsigned char> kBlackWhiteJpeg = {
#include "black_white_jpg.inc"
};

// Clears earlier collision state, enters the frame at 0,0, then asks whether a rectangle the size
// of the whole picture meets it. Any solid pixel makes the result true, so the call needs the
// decoded pixels.
bool AnySolid(const Image& image, int frame = 0) {
  ResetCollisions();
  CollideImage(image, 0, 0, frame, 0, 1);
  return CollideRect(0, 0, float(ImageWidth(image)), float(ImageHeight(image)), 1, 0);
}

class Loading : public DisplayTest {
 protected:
  // A strip of `cells` 8x8 cells, cell n red n * 30, opaque.
  std::string Strip(const std::string& name, int cells) {
    // Example: cell 3 spans x 24..31 and has red 90.
    auto sheet = SolidPixmap(8 * cells, 8, {0, 0, 0, 255});
    for (int cell = 0; cell < cells; ++cell) {
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) SetPixel(sheet, cell * 8 + x, y, {cell * 30, 0, 0, 255});
      }
    }
    return WritePng(scratch_ / name, sheet);
  }

  int DrawnRed(const Image& image, int frame) {
    SetBlend(SOLIDBLEND);
    DrawImage(image, 0, 0, frame);
    // Pixel 4,4 is inside the first 8x8 cell drawn at 0,0. Solid blend makes the canvas red equal
    // the frame's own red.
    return CanvasPixel(4, 4).r;
  }

  TempDir scratch_;
};

TEST_F(Loading, PictureNeededBeforeAWorkerReachedItIsDecodedByTheCaller) {
  const std::string path = Strip("strip.png", 4);
  // While decoding is paused no worker decodes, so the draws and the collision check below must
  // decode on this thread.
  DecodingPaused paused;
  Image strip = LoadAnimImage(path, 8, 8, 1, 3, 0);
  Image forMask = LoadImage(path, 0);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(ImageWidth(strip), 8);
  EXPECT_EQ(ImageFrames(strip), 3);
  EXPECT_EQ(ImageWidth(forMask), 32);
  // The strip starts at cell 1, so frames 0..2 are cells 1..3 with red 30, 60 and 90.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(DrawnRed(strip, frame), (frame + 1) * 30);
  EXPECT_TRUE(AnySolid(forMask));
}

TEST_F(Loading, PictureDroppedBeforeItsDecodingCostsNoDecoding) {
  const std::string path = Strip("strip.png", 2);
  // Waiting first settles decodes still in flight, so the baseline count cannot move during the
  // test.
  testing_hooks::WaitForDecoding();
  const long before = testing_hooks::DecodesRun();
  {
    DecodingPaused paused;
    // These pictures are dropped at once while paused, so only the held one should be decoded when
    // decoding resumes.
    for (int i = 0; i < 20; ++i) EXPECT_NE(LoadImage(path), nullptr);
    Image kept = LoadImage(path);
    testing_hooks::PauseDecoding(false);
    testing_hooks::WaitForDecoding();
    EXPECT_EQ(testing_hooks::DecodesRun(), before + 1) << "only the picture still held is decoded";
    EXPECT_EQ(DrawnRed(kept, 0), 0);
  }
}

TEST_F(Loading, ManyLoadsOfOneFileAtOnceAllGetTheirPixels) {
  const std::string path = Strip("strip.png", 5);
  std::vector<Image> strips;
  // Each load starts at cell i % 5 and takes one frame. Example: load 7 starts at cell 2, so it
  // draws red 60.
  for (int i = 0; i < 64; ++i) strips.push_back(LoadAnimImage(path, 8, 8, i % 5, 1, -1));
  for (int i = 0; i < 64; ++i) {
    ASSERT_NE(strips[i], nullptr);
    EXPECT_EQ(DrawnRed(strips[i], 0), i % 5 * 30) << "load " << i;
  }
}

std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  const std::string bytes = ReadAll(path);
  return {bytes.begin(), bytes.end()};
}

// Computes the CRC-32 that PNG chunks carry, bit by bit. The term 0 - (crc & 1) is all ones when
// the low bit is set, so the polynomial is XORed in only then.
std::uint32_t Crc32(const unsigned char* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// Appends the low `size` bytes of value, most significant first, which is how PNG chunk lengths
// and JPEG segment lengths are stored.
void PutBigEndian(std::vector<unsigned char>& bytes, std::uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A header that reaches far into the file (a long comment before a JPEG's frame, a long text
// chunk before a PNG's pixels) still loads.
TEST_F(Loading, HeaderReachingFarIntoTheFileLoads) {
  auto picture = SolidPixmap(16, 8, {255, 255, 255, 255});
  const std::vector<unsigned char> png = ReadFileBytes(WritePng(scratch_ / "plain.png", picture));
  std::vector<unsigned char> text = {'t', 'E', 'X', 't', 'N', 'o', 't', 'e', 0};
  text.resize(text.size() + 40000, 'x');
  // 33 bytes are the 8-byte signature plus IHDR: 4 bytes of length, 4 of type, 13 of data and 4 of
  // CRC.
  std::vector<unsigned char> longPng(png.begin(), png.begin() + 33);  // signature and IHDR
  // The chunk length counts only the data, not the 4-byte type. The CRC covers type and data
  // together.
  PutBigEndian(longPng, std::uint32_t(text.size() - 4), 4);
  longPng.insert(longPng.end(), text.begin(), text.end());
  PutBigEndian(longPng, Crc32(text.data(), text.size()), 4);
  longPng.insert(longPng.end(), png.begin() + 33, png.end());

  // The JPEG comment length counts its own two bytes, so 40000 − 2 filler bytes follow. The copied
  // JPEG skips its own 2-byte start marker.
  std::vector<unsigned char> longJpeg = {0xFF, 0xD8, 0xFF, 0xFE};  // a comment right after the start
  PutBigEndian(longJpeg, 40000, 2);
  longJpeg.resize(longJpeg.size() + 40000 - 2, 'x');
  longJpeg.insert(longJpeg.end(), kBlackWhiteJpeg.begin() + 2, kBlackWhiteJpeg.end());

  for (const auto& [name, bytes] : {std::pair{"long.png", longPng}, {"long.jpg", longJpeg}}) {
    SCOPED_TRACE(name);
    Image image = LoadImage(scratch_.Write(name, bytes), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(ImageWidth(image), 16);
    EXPECT_EQ(ImageHeight(image), 8);
    SetBlend(SOLIDBLEND);
    DrawImage(image, 0, 0);
    // Pixel 12,3 lies in the white right half of the JPEG and inside the all-white PNG.
    EXPECT_EQ(CanvasPixel(12, 3), (Rgba{255, 255, 255, 255}));
  }
}

// A file cut anywhere (a PNG also between two chunks, a JPEG before its end marker) or
// damaged anywhere does not load, as a picture or as a pixmap.
TEST_F(Loading, CutOrDamagedFileDoesNotLoad) {
  std::mt19937 random(7);
  // Random channels keep the compressed pixel data large, so a cut at two thirds of the file lands
  // inside it. The fixed seed makes every run identical.
  auto noise = SolidPixmap(64, 48, {0, 0, 0, 255});
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) SetPixel(noise, x, y, {int(random() % 256), int(random() % 256), 9, 255});
  }
  const std::vector<unsigned char> png = ReadFileBytes(WritePng(scratch_ / "noise.png", noise));
  const auto cut = [](const std::vector<unsigned char>& bytes, std::size_t keep) {
    return std::vector<unsigned char>(bytes.begin(), bytes.begin() + std::ptrdiff_t(keep));
  };
  const auto flipped = [](std::vector<unsigned char> bytes, std::size_t at) {
    bytes[at] ^= 0x5A;
    return bytes;
  };
  // The IEND chunk is 12 bytes with no data, so size − 12 drops exactly that chunk. Byte 20 lies
  // in the IHDR data, so its CRC no longer matches. The JPEG's last 2 bytes are its end marker.
  const struct {
    const char* label;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"png cut in its pixels", cut(png, png.size() * 2 / 3)},
      {"png without its end chunk", cut(png, png.size() - 12)},
      {"png cut in its end chunk", cut(png, png.size() - 1)},
      {"png damaged in its pixels", flipped(png, png.size() / 2)},
      {"png damaged in its header", flipped(png, 20)},
      {"jpeg cut in its pixels", cut(kBlackWhiteJpeg, kBlackWhiteJpeg.size() - 20)},
      {"jpeg without its end marker", cut(kBlackWhiteJpeg, kBlackWhiteJpeg.size() - 2)},
  };
  for (const auto& c : cases) {
    const std::string path = scratch_.Write("damaged", c.bytes);
    EXPECT_EQ(LoadImage(path), nullptr) << c.label;
    EXPECT_EQ(LoadAnimImage(path, 8, 8, 0, 2), nullptr) << c.label;
    EXPECT_EQ(LoadPixmap(path), nullptr) << c.label;
  }
  // The undamaged files still load, so each failure above comes from the damage alone.
  EXPECT_NE(LoadImage(scratch_.Write("whole.png", png)), nullptr);
  EXPECT_NE(LoadImage(scratch_.Write("whole.jpg", kBlackWhiteJpeg)), nullptr);
}

}  // namespace
