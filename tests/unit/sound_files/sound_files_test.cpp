// The sounds of the bundle as the game loads them at start-up: every effect, music track and
// ambience clip is there under its exact name, is an intact Ogg Vorbis stream, and lasts as its
// use needs (short effects, long music loops, ambience clips of a few seconds).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct StreamInfo {
  bool intact = false;  // every page is well formed and passes its checksum
  int channels = 0;
  double seconds = 0;
};

std::uint32_t OggCrc(const std::uint8_t* data, std::size_t size) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
  return crc;
}

std::uint64_t LittleEndian(const std::uint8_t* at, int bytes) {
  std::uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// Walks the Ogg pages; the first holds the Vorbis identification header (channels, rate), the
// last one's granule position is the stream's length in samples.
StreamInfo ReadStream(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  StreamInfo info;
  std::size_t at = 0;
  std::uint64_t rate = 0, samples = 0;
  bool lastPage = false;
  while (at < bytes.size()) {
    if (bytes.size() - at < 27 || std::string(bytes.begin() + at, bytes.begin() + at + 4) != "OggS")
      return info;
    const std::size_t segments = bytes[at + 26];
    if (bytes.size() - at < 27 + segments) return info;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += bytes[at + 27 + i];
    const std::size_t size = 27 + segments + body;
    if (bytes.size() - at < size) return info;
    std::vector<std::uint8_t> page(bytes.begin() + at, bytes.begin() + at + size);
    const std::uint32_t stored = static_cast<std::uint32_t>(LittleEndian(&page[22], 4));
    std::fill(page.begin() + 22, page.begin() + 26, 0);
    if (OggCrc(page.data(), page.size()) != stored) return info;
    const std::uint8_t* packet = &page[27 + segments];
    if (at == 0) {
      if (body < 16 || std::string(packet, packet + 7) != "\x01vorbis") return info;
      info.channels = packet[11];
      rate = LittleEndian(packet + 12, 4);
    }
    samples = LittleEndian(&page[6], 8);
    lastPage = (page[5] & 4) != 0;
    at += size;
  }
  info.intact = lastPage && rate > 0;
  if (info.intact) info.seconds = static_cast<double>(samples) / rate;
  return info;
}

struct SoundCase {
  const char* file;  // under the bundle's contents folder
  double shortest, longest;
  int channels;  // 0: mono or stereo
};

constexpr SoundCase kSounds[] = {
    {"sfx/droga.ogg", 0.1, 1.2, 0},     {"sfx/fontanna1.ogg", 0.1, 1.2, 0},
    {"sfx/fontanna2.ogg", 0.1, 1.2, 0}, {"sfx/fontanna3.ogg", 0.1, 1.2, 0},
    {"sfx/krasnal.ogg", 0.1, 1.2, 0},   {"sfx/krzaczki.ogg", 0.1, 1.2, 0},
    {"sfx/krzew.ogg", 0.1, 1.2, 0},     {"sfx/kwiatki.ogg", 0.1, 0.4, 0},
    {"sfx/przycisk.ogg", 0.05, 0.3, 0}, {"sfx/thumb.ogg", 0.1, 1.2, 0},
    {"sfx/trawa.ogg", 0.1, 1.2, 0},     {"sfx/usowanie.ogg", 0.1, 1.2, 0},
    {"sfx/intr.ogg", 2, 4, 0},          {"sfx/music1.ogg", 45, 90, 2},
    {"sfx/music2.ogg", 45, 90, 2},      {"sfx/music3.ogg", 45, 90, 2},
};

TEST(SoundFiles, EveryRegisteredSoundIsAnIntactStreamOfFittingLength) {
  for (const SoundCase& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    const StreamInfo info = ReadStream(fs::path(BundleDir()) / sound.file);
    EXPECT_TRUE(info.intact);
    EXPECT_GE(info.seconds, sound.shortest);
    EXPECT_LE(info.seconds, sound.longest);
    if (sound.channels) {
      EXPECT_EQ(info.channels, sound.channels);
    }
  }
}

// A pack loads only the files of its folder whose extension is exactly "ogg": a clip under any
// other name would be passed over in silence, so the folder holds nothing else.
TEST(SoundFiles, EveryAmbienceFolderHoldsAFewShortClipsAndNothingElse) {
  for (const char* folder : {"parki", "market", "plaza", "wioska", "plac"}) {
    SCOPED_TRACE(folder);
    int clips = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(BundleDir()) / "sfx" / folder)) {
      SCOPED_TRACE(entry.path().filename().string());
      EXPECT_EQ(entry.path().extension().string(), ".ogg");
      const StreamInfo info = ReadStream(entry.path());
      EXPECT_TRUE(info.intact);
      EXPECT_GE(info.seconds, 2);
      EXPECT_LE(info.seconds, 6);
      ++clips;
    }
    EXPECT_GE(clips, 3);
    EXPECT_LE(clips, 5);
  }
}

TEST(SoundFiles, ReadStreamRejectsDamage) {
  const fs::path source = fs::path(BundleDir()) / "sfx/przycisk.ogg";
  std::ifstream in(source, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const TempDir dir;
  const auto damaged = [&](const std::string& content) {
    return !ReadStream(dir.Write("damaged.ogg", content)).intact;
  };
  EXPECT_FALSE(damaged(bytes));
  std::string flipped = bytes;
  flipped[bytes.size() / 2] ^= 0x10;
  EXPECT_TRUE(damaged(flipped));
  EXPECT_TRUE(damaged(bytes.substr(0, bytes.size() - 10)));
}

}  // namespace
