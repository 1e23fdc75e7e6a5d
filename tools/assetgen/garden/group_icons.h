// The palette's group icons (a cluster at the right edge of the screen), the cart items of the
// grass choice and the two picture-only planters of the small flowers.
#pragma once

#include "common/canvas.h"

namespace garden {

void WriteGroupIcons(const Output& out);

}  // namespace garden
