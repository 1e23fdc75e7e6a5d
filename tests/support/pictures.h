// Tiny pictures written by the tests themselves, so unit tests never need the real bundle.
#pragma once

#include <string>

#include "platform/pixmap.h"

struct Rgba {
  int r = 255, g = 255, b = 255, a = 255;
};

// A width x height PNG of one colour at path (parent folders created).
void WriteSolidPng(const std::string& path, int width, int height, Rgba colour = {});

// The colour of one pixel of a pixmap.
Rgba PixelAt(const Pixmap& pixmap, int x, int y);
