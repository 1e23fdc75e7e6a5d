// The start screen's sky (drawn enlarged 2 x 1.5 and loaded masked, so it holds no pure
// black), the scenery in front of it and the three cloud pictures.
#pragma once

#include "common/canvas.h"

namespace scenes {

void GenerateStartScreen(const Output& out);

}  // namespace scenes
