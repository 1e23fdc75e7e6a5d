// A garden scene: what lies behind the lawn, the lawn's outline, and what stands on the lawn.
// Everything outside the lawn and everything in the front layer is off limits to brushes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "scenes/season.h"

namespace scenes {

struct Scene {
  std::string folder;                                      // under gfx/backgrounds/
  double lawnBackY;                                        // the lawn's far edge, where its grass is smallest
  std::uint64_t seed;                                      // the lawn's blades and flowers
  std::function<void(cairo_t*, const Season&)> paintBack;  // sky, far land, buildings
  std::function<void(cairo_t*)> addLawn;                   // the lawn as a path
  std::function<void(cairo_t*)> paintShadows;              // shadows cast on the lawn, filled with the source
  std::function<void(cairo_t*, const Season&)> paintFront;  // what stands on the lawn's edges
};

Scene Village();  // wiocha
Scene Plaza();    // plaza
Scene Park();     // park

}  // namespace scenes
