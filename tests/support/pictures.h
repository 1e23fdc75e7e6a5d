// Tiny pictures made by the tests themselves, so unit tests never need the real bundle, and
// the colours of pixels read back.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/pixmap.h"

struct Rgba {
  int r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& colour);

// Each channel within `tolerance` of the expected value.
::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 2);

// A pixmap of one colour.
Pixmap SolidPixmap(int width, int height, Rgba colour = {});
void SetPixel(const Pixmap& pixmap, int x, int y, Rgba colour);
Rgba PixelAt(const Pixmap& pixmap, int x, int y);

// Writes the pixmap as an RGBA PNG at path (parent folders created) and returns the path.
std::string WritePng(const std::string& path, const Pixmap& pixmap);
// A width x height PNG of one colour.
void WriteSolidPng(const std::string& path, int width, int height, Rgba colour = {});
