#include "scenes/season.h"

namespace scenes {

const Season& SeasonOf(int variant) {
  static const Season kSeasons[3] = {
      // Spring: fresh light greens, blossom on the trees and daisies in the grass.
      {Hex(0x8ccf4d), Hex(0xb9e678), Hex(0x5b9e33), Hex(0xd4e88a), 0.03, Hex(0xc4e88a), Hex(0xa9d98a),
       Hex(0x6fbf3f), Hex(0xa5dd63), Hex(0x3f8a2c), Hex(0xc9e87a), 0.25, Hex(0xf7cdd8), 0.35},
      // Summer: deep saturated greens, a few clover flowers.
      {Hex(0x5da83a), Hex(0x86c653), Hex(0x3b7a26), Hex(0xa8c45a), 0.04, Hex(0x3f8a2c), Hex(0x8cbf7a),
       Hex(0x4e9a34), Hex(0x78bd48), Hex(0x2f6b25), Hex(0x3f8a2c), 0.2, Hex(0xffffff), 0.08},
      // Late summer: golden grass with green patches, foliage turning amber.
      {Hex(0xb9b25a), Hex(0xdcd383), Hex(0x8a8a3a), Hex(0xe6cf7c), 0.25, Hex(0x8fa846), Hex(0xc9c99a),
       Hex(0x6f9a35), Hex(0xa7bf52), Hex(0x3f6b25), Hex(0xd9a13e), 0.35, Hex(0xf0c24a), 0.06},
  };
  return kSeasons[variant];
}

}  // namespace scenes
