// The garden's drawable objects. Each is drawn into its own box: (0,0) is the box's top-left
// corner and, for upright objects, the ground line is the box's bottom edge. Brush pictures and
// palette icons both draw from these, so an icon shows exactly the brush it selects.
#pragma once

#include <functional>
#include <vector>

#include "common/canvas.h"

namespace garden {

// Where an upright object touches the ground: an ellipse in box coordinates.
struct Footprint {
  double cx, cy, rx, ry;
};

struct Art {
  double width = 0, height = 0;
  std::function<void(cairo_t*)> draw;
  bool upright = true;  // false: a ground piece, flat on the lawn
  Footprint foot{};
};

// A footprint centred under the object: `share` of the width, a band of `band` of the height.
Footprint BaseFootprint(double width, double height, double cx, double share, double band);

// Palette colours of the game's style.
namespace colour {
inline const Rgb kLeaf = Hex(0x4e9a34), kLeafLight = Hex(0x6fbf3f), kLeafDark = Hex(0x2f6b25);
inline const Rgb kStone = Hex(0xbdb6a8), kStoneDark = Hex(0x8f887b), kGravel = Hex(0xcbbd9c);
inline const Rgb kWood = Hex(0xa8743f), kWoodDark = Hex(0x6e4522), kWater = Hex(0x5ab4e0);
inline const Rgb kRed = Hex(0xd9453b), kTerracotta = Hex(0xc8553d), kCream = Hex(0xf7eed6);
inline const Rgb kSpringGrass = Hex(0x8ccf4d), kSummerGrass = Hex(0x5da83a), kGoldGrass = Hex(0xb9b25a);
inline const Rgb kShadow = Hex(0x1c2a12), kSkin = Hex(0xf4c29a), kBeard = Hex(0xf6f4ee);
}  // namespace colour

// Fountains.
Art TieredFountain();
Art ShellFountain();
Art FishFountain();
// Gnomes.
Art LanternGnome();
Art FishingGnome();
Art WheelbarrowGnome();
Art WavingGnome();
// Trees and shrubs.
Art Conifer();
Art FruitTree();
Art BlossomTree();
Art Birch();
Art LemonTree();
Art MugoPine();
Art RedShrub();
Art Hydrangea();
Art Lilac();
Art RoseBush();
Art LavenderBush();
Art Sunflowers();
Art WhiteFlowers();
// Flowers.
enum class Bloom { kTulip, kDaisy, kPoppy, kBluebell, kDaffodil, kIris, kPeony };
Art SingleFlower(Bloom bloom, Rgb petals, unsigned seed);
Art Bouquet(int variant);
// Ground pieces; `turned` swaps width and height (the piece turned a quarter).
Art Pebbles(int variant, bool turned);
Art Slabs(int variant, bool turned);
Art PathPiece(int variant, bool turned);
Art StonyPath(bool turned);
// A heap of stones with slabs leaning on it, drawn in a 163 x 153 box (the palette's ground group).
Art StoneHeap();
// A cart loaded with turf, for the grass choice of the palette: 0 a wheelbarrow, 1 a wagon,
// 2 a handcart; the turf pieces take the colours in turn.
Art TurfCart(int style, std::vector<Rgb> turf);

}  // namespace garden
