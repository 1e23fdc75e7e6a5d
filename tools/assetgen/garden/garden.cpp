// The garden objects: every brush (picture, collision mask, shadow) and every palette icon.
#include <string>

#include "garden/art.h"
#include "garden/brushes.h"
#include "garden/group_icons.h"
#include "garden/icons.h"
#include "generators.h"

namespace garden {
namespace {

struct BrushRow {
  const char* base;  // under gfx/brushes/
  std::function<Art()> make;
};

// Converts the packed 0xRRGGBB petal colour with Hex and passes the bloom kind and seed straight
// to SingleFlower, so each flower row in kBrushes needs only a bloom, a number and a seed.
Art Flower(Bloom bloom, std::uint32_t petals, unsigned seed) {
  return SingleFlower(bloom, Hex(petals), seed);
}

// Each row is written in this order by GenerateGardenObjects, and kItems looks rows up by base
// name. BrushArt takes the first match, so base names must stay unique. The lambdas fix the
// variant arguments; for example, "kamyki2alt" builds Pebbles(1, true).
const BrushRow kBrushes[] = {
    {"fontanna3", TieredFountain},
    {"fontanna1", ShellFountain},
    {"fontanna2", FishFountain},
    {"krasnal3", LanternGnome},
    {"krasnal1", WavingGnome},
    {"krasnal2", FishingGnome},
    {"krasnal4", WheelbarrowGnome},
    {"drzewko6", Conifer},
    {"drzewko1", FruitTree},
    {"drzewko22", BlossomTree},
    {"drzewko5", Birch},
    {"krzew czerw1", RedShrub},
    {"krzew4", Hydrangea},
    {"drzewko4", LemonTree},
    {"drzewko3", MugoPine},
    {"krzew3", Lilac},
    {"kamyki1", [] { return Pebbles(0, false); }},
    {"kamyki2", [] { return Pebbles(1, false); }},
    {"kamyki3", [] { return Pebbles(2, false); }},
    {"kamyki1alt", [] { return Pebbles(0, true); }},
    {"kamyki2alt", [] { return Pebbles(1, true); }},
    {"kamyki3alt", [] { return Pebbles(2, true); }},
    {"1psk", [] { return Slabs(0, false); }},
    {"2psk", [] { return Slabs(1, false); }},
    {"3psk", [] { return Slabs(2, false); }},
    {"4psk", [] { return Slabs(3, false); }},
    {"1pskalt", [] { return Slabs(0, true); }},
    {"2pskalt", [] { return Slabs(1, true); }},
    {"3pskalt", [] { return Slabs(2, true); }},
    {"4pskalt", [] { return Slabs(3, true); }},
    {"1drozkibrush1", [] { return PathPiece(0, false); }},
    {"2drozkibrush1", [] { return PathPiece(1, false); }},
    {"1drozkibrush1alt", [] { return PathPiece(0, true); }},
    {"2drozkibrush1alt", [] { return PathPiece(1, true); }},
    {"kamienista", [] { return StonyPath(false); }},
    {"kamienistaalt", [] { return StonyPath(true); }},
    {"bukiet1", [] { return Bouquet(0); }},
    {"bukiet3", [] { return Bouquet(2); }},
    {"bukiet2", [] { return Bouquet(1); }},
    {"kwiat13", [] { return Flower(Bloom::kIris, 0x8a63d8, 913); }},
    {"kwiat12", [] { return Flower(Bloom::kPeony, 0xf28cb5, 912); }},
    {"kwiat3", [] { return Flower(Bloom::kDaisy, 0xfdfcf6, 903); }},
    {"kwiat1", [] { return Flower(Bloom::kTulip, 0xd9453b, 901); }},
    {"kwiat4", [] { return Flower(Bloom::kPoppy, 0xee5a2f, 904); }},
    {"kwiat9", [] { return Flower(Bloom::kBluebell, 0x5f7fe8, 909); }},
    {"kwiat8", [] { return Flower(Bloom::kDaffodil, 0xf5d33b, 908); }},
    {"krzew2", RoseBush},
    {"krzew1", LavenderBush},
    {"slonek", Sunflowers},
    {"biale_kwiaty", WhiteFlowers},
};

// A palette item that shows a brush, by the brush's base name.
struct ItemRow {
  // The ".png" extension is appended in GenerateGardenObjects. Icon names form their own
  // namespace: icon "fontanna1" shows brush "fontanna3", so matching names in the two tables mean
  // nothing.
  const char* file;  // under gfx/icons/
  // The icon size in pixels, used both as the strip size and as the box that Fitted scales the
  // brush art into.
  int w, h;
  // Must equal some kBrushes base, or BrushArt silently returns a default Art for this icon.
  const char* brush;
};

const ItemRow kItems[] = {
    {"fontanna1", 184, 144, "fontanna3"}, {"fontanna2", 133, 125, "fontanna1"},
    {"fontanna3", 130, 120, "fontanna2"}, {"krasnal1", 62, 75, "krasnal3"},
    {"krasnal2", 65, 75, "krasnal1"},     {"krasnal3", 68, 77, "krasnal2"},
    {"krasnal4", 79, 80, "krasnal4"},     {"krzaczek1", 79, 111, "drzewko6"},
    {"krzaczek2", 81, 106, "drzewko1"},   {"krzaczek3", 83, 94, "drzewko22"},
    {"krzaczek4", 78, 88, "drzewko5"},    {"krzaczek5", 112, 100, "krzew czerw1"},
    {"krzaczek6", 82, 93, "krzew4"},      {"krzaczek7", 92, 93, "drzewko4"},
    {"krzaczek8", 108, 77, "drzewko3"},   {"krzaczek9", 104, 104, "krzew3"},
    {"kupa1", 120, 76, "1drozkibrush1"},  {"kupa2", 130, 96, "1psk"},
    {"kupa3", 121, 101, "kamyki1"},       {"kupa4", 144, 137, "kamienista"},
    {"kwiatek1", 74, 74, "bukiet1"},      {"kwiatek2", 85, 83, "bukiet3"},
    {"kwiatek3", 85, 80, "bukiet2"},      {"kwiatek4", 67, 72, "kwiat13"},
    {"kwiatek5", 63, 68, "kwiat12"},      {"kwiatek6", 37, 46, "kwiat3"},
    {"kwiatek7", 46, 43, "kwiat1"},       {"kwiatek8", 47, 49, "kwiat4"},
    {"kwiatek9", 36, 46, "kwiat9"},       {"kwiatek10", 38, 50, "kwiat8"},
    {"kwiat1", 130, 102, "krzew2"},       {"kwiat2", 87, 80, "krzew1"},
    {"kwiat3", 122, 135, "slonek"},       {"kwiat4", 131, 97, "biale_kwiaty"},
};

// Linear search of kBrushes that builds fresh art by calling make. An unknown name yields a
// value-initialized Art rather than an error.
Art BrushArt(const std::string& base) {
  for (const BrushRow& row : kBrushes)
    if (base == row.base) return row.make();
  return {};
}

}  // namespace
}  // namespace garden

// Writes every brush, then every icon, then the group icons. Icons rebuild their brush through
// BrushArt instead of reusing the art written above, so a brush's make runs once for the brush and
// once for each icon that names it.
void GenerateGardenObjects(const Output& out) {
  using namespace garden;
  // The brush path has no extension; WriteBrush receives only the base under gfx/brushes/.
  for (const BrushRow& row : kBrushes) WriteBrush(out, std::string("gfx/brushes/") + row.base, row.make());
  for (const ItemRow& item : kItems)
    WriteIconStrip(out, std::string("gfx/icons/") + item.file + ".png", item.w, item.h,
                   Fitted(BrushArt(item.brush), item.w, item.h));
  WriteGroupIcons(out);
}
