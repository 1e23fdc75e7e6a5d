// The named colours of the game's storybook style, as the scenes use them.
#pragma once

#include "common/canvas.h"

namespace scenes {

const Rgb kSkyTop = Hex(0x8fcbf2);
const Rgb kSkyHorizon = Hex(0xe3f3fc);
const Rgb kWall = Hex(0xf3e6c8);
const Rgb kRoof = Hex(0xc8553d);
const Rgb kWood = Hex(0xa8743f);
const Rgb kWoodDark = Hex(0x6e4522);
const Rgb kStone = Hex(0xbdb6a8);
const Rgb kStoneDark = Hex(0x8f887b);
const Rgb kGravel = Hex(0xcbbd9c);
const Rgb kWater = Hex(0x5ab4e0);
const Rgb kIron = Hex(0x3e4d45);
const Rgb kShadow = Hex(0x1c2a12);  // cast shadows, at alpha 0.35-0.45
const Rgb kLeaf = Hex(0x4e9a34);
const Rgb kLeafDark = Hex(0x2f6b25);
const Rgb kGreen = Hex(0x5a9e3a);  // painted shutters and awnings
const Rgb kBlue = Hex(0x5b8fc7);
const Rgb kRed = Hex(0xd9453b);
const Rgb kPink = Hex(0xf08aa0);
const Rgb kOrange = Hex(0xe0883a);
const Rgb kViolet = Hex(0xb07ad0);
const Rgb kYellow = Hex(0xf2c230);  // flower hearts
const Rgb kGold = Hex(0xf0c24a);    // door knobs, sunlit straw
const Rgb kWhite = Hex(0xffffff);

}  // namespace scenes
