// The garden's pictures as the game loads them: every brush has its picture, collision mask and
// (for upright objects) shadow of one size; the pieces of a ground cycle share one size and their
// turned counterparts swap width and height; every palette strip holds three cells of exactly the
// size the palette cuts it into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "support/paths.h"

namespace {

// Holds what the first 26 bytes of a PNG say. ok stays false when the file is missing, is shorter
// than 26 bytes, lacks the signature or does not start with an IHDR chunk; the other fields then
// keep their defaults.
struct PngHeader {
  bool ok = false;
  int width = 0, height = 0;
  int colourType = -1;  // 6: RGB with alpha
};

// Reads four bytes most significant first, the order in which PNG stores its integers; bytes 00 00
// 01 2C give 300.
std::uint32_t BigEndian(const unsigned char* at) {
  return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
}

PngHeader ReadHeader(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // 26 bytes reach the colour type: signature 0-7, chunk length 8-11, chunk type 12-15, width
  // 16-19, height 20-23, bit depth 24, colour type 25.
  unsigned char bytes[26] = {};
  PngHeader header;
  if (!file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return header;
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Only the chunk type is compared; the chunk length at bytes 8-11 is not checked.
  if (!std::equal(signature, signature + 8, bytes) || std::string(bytes + 12, bytes + 16) != "IHDR")
    return header;
  header.ok = true;
  header.width = static_cast<int>(BigEndian(bytes + 16));
  header.height = static_cast<int>(BigEndian(bytes + 20));
  header.colourType = bytes[25];
  return header;
}

// Gives the base path without an extension; each check appends ".png", "-col.png", "-sh.png" or
// "alt.png".
std::string Brush(const std::string& base) { return BundleDir() + "/gfx/brushes/" + base; }

struct BrushRow {
  std::string base;
  int kind;  // 1 ground piece, 2 flower, 3 tree or shrub, 4 gnome, 5 fountain
};

// Every row is checked by EveryBrushHasItsFilesAtOneSize, and only whether kind is 1 changes what
// is expected.
const std::vector<BrushRow> kBrushes = {
    {"fontanna3", 5},
    {"fontanna1", 5},
    {"fontanna2", 5},
    {"krasnal3", 4},
    {"krasnal1", 4},
    {"krasnal2", 4},
    {"krasnal4", 4},
    {"drzewko6", 3},
    {"drzewko1", 3},
    {"drzewko22", 3},
    {"drzewko5", 3},
    {"krzew czerw1", 3},
    {"krzew4", 3},
    {"drzewko4", 3},
    {"drzewko3", 3},
    {"krzew3", 3},
    {"kamyki1", 1},
    {"kamyki2", 1},
    {"kamyki3", 1},
    {"kamyki1alt", 1},
    {"kamyki2alt", 1},
    {"kamyki3alt", 1},
    {"1psk", 1},
    {"2psk", 1},
    {"3psk", 1},
    {"4psk", 1},
    {"1pskalt", 1},
    {"2pskalt", 1},
    {"3pskalt", 1},
    {"4pskalt", 1},
    {"1drozkibrush1", 1},
    {"2drozkibrush1", 1},
    {"1drozkibrush1alt", 1},
    {"2drozkibrush1alt", 1},
    {"kamienista", 1},
    {"kamienistaalt", 1},
    {"bukiet1", 2},
    {"bukiet3", 2},
    {"bukiet2", 2},
    {"kwiat13", 2},
    {"kwiat12", 2},
    {"kwiat3", 2},
    {"kwiat1", 2},
    {"kwiat4", 2},
    {"kwiat9", 2},
    {"kwiat8", 2},
    {"krzew2", 3},
    {"krzew1", 3},
    {"slonek", 3},
    {"biale_kwiaty", 3},
};

TEST(GardenPictures, EveryBrushHasItsFilesAtOneSize) {
  for (const BrushRow& row : kBrushes) {
    SCOPED_TRACE(row.base);
    const PngHeader picture = ReadHeader(Brush(row.base) + ".png");
    const PngHeader mask = ReadHeader(Brush(row.base) + "-col.png");
    // An ASSERT inside the loop ends the whole test, so rows after the first missing picture or
    // mask are not checked; SCOPED_TRACE names the row that failed.
    ASSERT_TRUE(picture.ok);
    ASSERT_TRUE(mask.ok);
    EXPECT_EQ(picture.colourType, 6);
    EXPECT_EQ(mask.colourType, 6);
    EXPECT_EQ(mask.width, picture.width);
    EXPECT_EQ(mask.height, picture.height);
    const PngHeader shadow = ReadHeader(Brush(row.base) + "-sh.png");
    // Kind 1 must have no readable shadow file; every other kind needs one at the picture's size.
    if (row.kind == 1) {
      EXPECT_FALSE(shadow.ok) << "ground pieces have no shadow file";
    } else {
      ASSERT_TRUE(shadow.ok);
      EXPECT_EQ(shadow.width, picture.width);
      EXPECT_EQ(shadow.height, picture.height);
    }
  }
}

TEST(GardenPictures, GroundCyclesShareOneSizeAndTurnedPiecesSwapIt) {
  // Each inner list is one cycle; a one-piece cycle such as kamienista only checks its turned
  // counterpart.
  const std::vector<std::vector<std::string>> cycles = {
      {"kamyki1", "kamyki2", "kamyki3"},
      {"1psk", "2psk", "3psk", "4psk"},
      {"1drozkibrush1", "2drozkibrush1"},
      {"kamienista"},
  };
  for (const auto& cycle : cycles) {
    // The cycle's first piece sets the size that every piece of the cycle must share.
    const PngHeader first = ReadHeader(Brush(cycle[0]) + ".png");
    ASSERT_TRUE(first.ok) << cycle[0];
    for (const std::string& base : cycle) {
      SCOPED_TRACE(base);
      const PngHeader piece = ReadHeader(Brush(base) + ".png");
      // The turned counterpart adds "alt" before the extension, e.g. 1psk.png and 1pskalt.png.
      const PngHeader turned = ReadHeader(Brush(base) + "alt.png");
      ASSERT_TRUE(piece.ok);
      ASSERT_TRUE(turned.ok);
      EXPECT_EQ(piece.width, first.width);
      EXPECT_EQ(piece.height, first.height);
      // Turned pieces swap axes: a piece w wide and h high needs a counterpart h wide and w high.
      EXPECT_EQ(turned.width, piece.height);
      EXPECT_EQ(turned.height, piece.width);
    }
  }
}

TEST(GardenPictures, PaletteStripsHoldThreeCellsOfTheirSize) {
  struct Cell {
    std::string file;
    int w, h;
  };
  // w and h are the size of one cell, and a strip must be exactly three cells across; e.g.
  // fontanny, with 137x110 cells, must be 411x110.
  const std::vector<Cell> cells = {
      {"fontanny", 137, 110},  {"krasnale", 121, 94},   {"krzaczki", 87, 80},       {"kupy", 163, 153},
      {"kwiatki", 81, 81},     {"kwiaty", 126, 123},    {"wozki", 175, 114},        {"fontanna1", 184, 144},
      {"fontanna2", 133, 125}, {"fontanna3", 130, 120}, {"krasnal1", 62, 75},       {"krasnal2", 65, 75},
      {"krasnal3", 68, 77},    {"krasnal4", 79, 80},    {"krzaczek1", 79, 111},     {"krzaczek2", 81, 106},
      {"krzaczek3", 83, 94},   {"krzaczek4", 78, 88},   {"krzaczek5", 112, 100},    {"krzaczek6", 82, 93},
      {"krzaczek7", 92, 93},   {"krzaczek8", 108, 77},  {"krzaczek9", 104, 104},    {"kupa1", 120, 76},
      {"kupa2", 130, 96},      {"kupa3", 121, 101},     {"kupa4", 144, 137},        {"kwiatek1", 74, 74},
      {"kwiatek2", 85, 83},    {"kwiatek3", 85, 80},    {"kwiatek4", 67, 72},       {"kwiatek5", 63, 68},
      {"kwiatek6", 37, 46},    {"kwiatek7", 46, 43},    {"kwiatek8", 47, 49},       {"kwiatek9", 36, 46},
      {"kwiatek10", 38, 50},   {"kwiatek6-7", 97, 37},  {"kwiatek8-9-10", 128, 69}, {"kwiat1", 130, 102},
      {"kwiat2", 87, 80},      {"kwiat3", 122, 135},    {"kwiat4", 131, 97},        {"wozek1", 166, 104},
      {"wozek2", 187, 156},    {"wozek3", 162, 159},
  };
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.file);
    // Strips are read from gfx/icons, not from gfx/brushes like the brush pictures.
    const PngHeader strip = ReadHeader(BundleDir() + "/gfx/icons/" + cell.file + ".png");
    ASSERT_TRUE(strip.ok);
    EXPECT_EQ(strip.colourType, 6);
    EXPECT_EQ(strip.width, 3 * cell.w);
    EXPECT_EQ(strip.height, cell.h);
  }
}

}  // namespace
