// Image fonts rendered through FreeType, anti-aliased. Text is 8-bit: each byte is one
// character (Latin-1).
#pragma once

#include <memory>
#include <string>

struct ImageFontData;
// A font handle; nullptr is "none", which selects the built-in font when made current.
using ImageFont = std::shared_ptr<ImageFontData>;

constexpr int BOLDFONT = 1;
constexpr int ITALICFONT = 2;
constexpr int SMOOTHFONT = 4;

// A TrueType or OpenType font at `size` pixels. nullptr when the file cannot be loaded.
ImageFont LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);

// Makes the font current; nullptr selects the built-in font.
void SetImageFont(const ImageFont& font);
ImageFont GetImageFont();

// Draws text with its top-left corner at (x, y) in the current font, colour, alpha and scale.
void DrawText(const std::string& text, float x, float y);
int TextWidth(const std::string& text);  // unscaled pixels in the current font
int TextHeight(const std::string& text); // the current font's line height
