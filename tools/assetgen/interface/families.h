// One generator per family of interface pictures; GenerateInterface runs them all.
#pragma once

#include "common/canvas.h"

namespace ui {

void GenerateButtons(const Output& out);      // gfx/buttons
void GeneratePanels(const Output& out);       // gfx/frames, gfx/text
void GeneratePointers(const Output& out);     // gfx/coursors
void GenerateLoader(const Output& out);       // gfx/loader
void GenerateLogo(const Output& out);         // gfx/logo
void GenerateOptions(const Output& out);      // gfx/options
void GenerateCredits(const Output& out);      // gfx/credits
void GenerateStartScreen(const Output& out);  // gfx/startscreen: panel, title, buttons
}  // namespace ui
