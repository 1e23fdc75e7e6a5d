// The ambience packs: a few clips of a few seconds for each place, not yet levelled. The editor
// plays one clip of its scene's pack at random every five seconds or so.
#pragma once

#include <string>
#include <vector>

#include "common/ogg.h"

struct AmbiencePack {
  std::string folder;  // under sfx/
  std::vector<StereoBuffer> clips;
};

AmbiencePack ParkBirds();       // "parki": birdsong, a cuckoo far off
AmbiencePack MarketVoices();    // "market": a murmuring crowd, a bell, a cart
AmbiencePack FountainSquare();  // "plaza": splashing water, pigeons, footsteps
AmbiencePack VillageAnimals();  // "wioska": rooster, cow, sheep, hens, a dog far away
AmbiencePack TownSquare();      // "plac": church bells far away, wind, birds
