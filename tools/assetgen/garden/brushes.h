// Brush files: the picture <base>.png, the collision mask <base>-col.png and, for upright
// objects, the shadow <base>-sh.png, all three of one size and drawn at one top-left corner.
#pragma once

#include <string>

#include "garden/art.h"

namespace garden {

// Writes the files of one brush; `base` is relative to the bundle contents folder.
void WriteBrush(const Output& out, const std::string& base, const Art& art);

}  // namespace garden
