// Path, text and drawing helpers shared by several screens. None of them keeps state.
#pragma once

#include <string>

#include "platform/font.h"

// The current user's preferences folder ("<home>/Library/Preferences"), without a trailing
// slash; "" when no home folder can be found.
std::string HomeDir();
// The user data folder: saved gardens and the options file.
std::string UserDataDir();

// The text before / after the first occurrence of the one-character separator. A separator
// of any other length never matches: FirstString gives the whole text, SecondString "".
std::string FirstString(const std::string& text, const std::string& sep);
std::string SecondString(const std::string& text, const std::string& sep);

// The text in colour (r, g, b) over a black copy one pixel down-right and a grey copy one
// pixel up-left. align 1: x is the centre, 2: the right edge, otherwise the left edge. A
// given font becomes (and stays) the current one; none keeps the current font. Blend,
// alpha and scale are the caller's; the colour is white afterwards.
int DrawShadowedText(const std::string& text, int x, int y, const ImageFont& font, int align, int r, int g,
                     int b);

// Leaves the display for a 1024x768 window (not kept in `graph`; the caller closes it) and
// hands the address to the default web browser.
int _OpenURL(const std::string& url);
