#include "sound/garden_sound.h"

#include <array>

#include "app/globals.h"
#include "sound/sound_engine.h"

namespace {

struct IdRange {
  int first;
  int last;
  const char* effect;
};

// Tested in order, bounds inclusive. Ids no brush has (17-20, 35-37, 52) fall where they fall:
// 52 lies in the ground-piece range and sounds like one.
constexpr std::array<IdRange, 8> kRanges{{
    {1, 4, "krasnal"},
    {5, 5, "fontanna1"},
    {6, 6, "fontanna2"},
    {7, 7, "fontanna3"},
    {8, 16, "krzaczek"},
    {21, 30, "kwiatek"},
    {31, 34, "krzew"},
    {38, 58, "droga"},
}};

}  // namespace

int PlayGardenSound(int brushId) {
  for (const IdRange& range : kRanges) {
    if (brushId >= range.first && brushId <= range.last) {
      soundEngine->PlaySfx(range.effect);
      break;
    }
  }
  return 0;
}
