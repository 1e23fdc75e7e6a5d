/*
 * Writes small test assets: a white PNG whose per-pixel alpha comes from a callback, built on the
 * pixmap helpers of pictures, and a 16-bit mono PCM WAV of a 440 Hz tone followed by silence,
 * written field by field in little-endian order.
 */
#include "support/fixture_files.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "support/pictures.h"

namespace fs = std::filesystem;

void WriteAlphaPng(const std::string& path, int width, int height,
                   const std::function<std::uint8_t(int x, int y)>& alpha) {
  const Pixmap pixmap = SolidPixmap(width, height);
  for (int y = 0; y < height; ++y) {
    // Only alpha comes from the callback; red, green and blue stay 255.
    for (int x = 0; x < width; ++x) SetPixel(pixmap, x, y, {255, 255, 255, alpha(x, y)});
  }
  WritePng(path, pixmap);
}

namespace {

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  // Writes the lowest `bytes` bytes, least significant first; e.g. 0x1234 with bytes 2 gives 0x34,
  // then 0x12.
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void WriteWav(const std::string& path, double seconds, double toneSeconds) {
  constexpr std::uint32_t kRate = 22050;
  // Truncated toward zero: 0.1 s gives 2205 samples.
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts everything after this field: 36 header bytes plus two bytes per sample.
  PutLittleEndian(out, 36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, kRate, 4);
  PutLittleEndian(out, kRate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // With the default infinite toneSeconds every sample has level 8000; otherwise samples from
    // toneSeconds * kRate on are zero.
    const double level = i < toneSeconds * kRate ? 8000.0 : 0.0;
    const double sample = level * std::sin(2.0 * M_PI * 440.0 * i / kRate);
    // Truncated to a signed 16-bit value, then taken as unsigned so its two's-complement bytes are
    // written.
    PutLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
  }
}
