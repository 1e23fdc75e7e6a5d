#include "scenes/start_screen.h"

namespace scenes {

void GenerateStartScreen(const Output&) {}

}  // namespace scenes
