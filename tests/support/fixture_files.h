// Picture strips with chosen transparency and short sounds that unit tests write for
// themselves, so that no test depends on the generated assets.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

// A width x height white RGBA PNG with the alpha `alpha(x, y)` gives for each pixel (parent
// folders created).
void WriteAlphaPng(const std::string& path, int width, int height,
                   const std::function<std::uint8_t(int x, int y)>& alpha);

// A 16-bit mono WAV tone, a tenth of a second unless told otherwise, which the audio module
// loads whatever extension the name has (parent folders created). The tone sounds for its
// first `toneSeconds` (all of it by default); silence follows.
void WriteWav(const std::string& path, double seconds = 0.1,
              double toneSeconds = std::numeric_limits<double>::infinity());
