// Looking at the generated bundle: a contact sheet of every picture and a preview of each scene
// with a few objects placed on it, both read back from the files the generator wrote.
#pragma once

#include <string>

#include "common/canvas.h"

// One PNG showing every picture under <bundle>/gfx at its own size on a neutral background,
// each labelled with its path.
void WriteContactSheet(const Output& bundle, const std::string& file);

// <dir>/<scene>.png for each scene: grass variant 1, 2 or 3 with brushes placed the way the
// garden draws them (ground pieces, then every shadow, then upright objects front to back).
void WriteScenePreviews(const Output& bundle, const std::string& dir);
