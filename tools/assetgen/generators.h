// The generators, one per family of assets. Each writes its files under Output::root.
#pragma once

#include "common/canvas.h"

void GenerateGardenObjects(const Output& out); // gfx/brushes, gfx/icons
void GenerateScenes(const Output& out);        // gfx/backgrounds, the start screen's sky, scenery and clouds
void GenerateInterface(const Output& out);     // buttons, frames, texts, pointers, loader, start-screen
                                               // panel, title and buttons, logo, options, credits
void GenerateSounds(const Output& out);        // sfx/
void CopyFont(const Output& out, const std::string& licensePath); // gfx/fonts/comic.ttf and licence
