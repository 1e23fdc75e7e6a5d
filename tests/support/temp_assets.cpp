/*
 * Gives tests a self-removing temporary folder and a scoped change of the current directory. It
 * also has writers for small asset files: white PNGs with per-pixel alpha, a tenth of a second of
 * 16-bit mono 440 Hz WAV, and a file of plain text bytes. Each writer creates missing parent
 * folders first.
 */
#include "support/temp_assets.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/pixmap.h"

namespace fs = std::filesystem;

TempDir::TempDir() {
  // mkdtemp rewrites the trailing XXXXXX in place, so a writable buffer is passed; it creates a
  // uniquely named folder or returns null.
  std::string pattern = (fs::temp_directory_path() / "pelwyn-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps removal failures, a folder already gone among them, from
  // throwing out of the destructor.
  fs::remove_all(path_, ignored);
}

std::string TempDir::File(const std::string& relative) const {
  // relative may name subfolders; they are all created, but the file itself is not.
  const fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  return file.string();
}

// The previous directory is recorded before the change so the destructor can return to it; an
// unusable path throws from the constructor.
ScopedChdir::ScopedChdir(const std::string& path) : previous_(fs::current_path().string()) {
  fs::current_path(path);
}

ScopedChdir::~ScopedChdir() { fs::current_path(previous_); }

void WritePng(const std::string& path, int width, int height,
              const std::function<std::uint8_t(int x, int y)>& alpha) {
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = width;
  pixmap->height = height;
  // Every byte starts at 255, so colour stays white and only each pixel's alpha byte, at offset 3,
  // is overwritten.
  pixmap->rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      pixmap->rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = alpha(x, y);
  }
  fs::create_directories(fs::path(path).parent_path());
  if (!SavePixmapPNG(pixmap, path, 1)) throw std::runtime_error("cannot write " + path);
}

void WriteOpaquePng(const std::string& path, int width, int height) {
  WritePng(path, width, height, [](int, int) -> std::uint8_t { return 255; });
}

namespace {

void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void WriteWav(const std::string& path) {
  constexpr std::uint32_t kRate = 22050;
  constexpr std::uint32_t kSamples = 2205;  // a tenth of a second
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size counts the 36 header bytes after it plus two bytes per sample: 36 + 4410 = 4446.
  PutLE(out, 36 + kSamples * 2, 4);
  out.write("WAVEfmt ", 8);
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, kRate, 4);
  PutLE(out, kRate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out.write("data", 4);
  PutLE(out, kSamples * 2, 4);
  for (std::uint32_t i = 0; i < kSamples; ++i) {
    // Amplitude 8000 lies within the int16 range; the value goes to int16, then uint16, so its
    // two's-complement bytes are written.
    const double sample = 8000.0 * std::sin(2.0 * M_PI * 440.0 * i / kRate);
    PutLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
  }
}

void WriteJunk(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  // The temporary stream writes and closes within this statement.
  std::ofstream(path, std::ios::binary) << "not a picture or a sound";
}
