// The three grass variants of every scene: fresh spring, deep summer and golden late summer.
// Only the lawn, the far meadows and the foliage change between them.
#pragma once

#include "common/canvas.h"

namespace scenes {

struct Season {
  Rgb grass;        // the lawn's middle tone
  Rgb grassLight;   // sunlit blades and mown stripes
  Rgb grassDark;    // blades in shade and the grass roots
  Rgb grassDry;     // odd dry or yellowing blades mixed in
  double dryShare;  // share of blades drawn in grassDry
  Rgb grassPatch;   // the colour of the large soft patches
  Rgb meadowFar;    // the far, hazy hills and fields
  Rgb leaf;         // foliage middle tone
  Rgb leafLight;
  Rgb leafDark;
  Rgb leafTint;      // leaves turning: mixed into some foliage clumps
  double tintShare;  // share of clumps in leafTint
  Rgb blossom;       // flowers dotted over some trees and over the lawn
  double blossomShare;
};

// Variant 0, 1 and 2 (the files 1.jpg, 2.jpg and 3.jpg).
const Season& SeasonOf(int variant);

}  // namespace scenes
