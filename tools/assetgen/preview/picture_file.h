// Reading a bundle picture (PNG or JPEG) back into a cairo surface.
#pragma once

#include <cairo.h>

#include <string>

// A new ARGB surface with the picture, or nullptr when the file cannot be read.
cairo_surface_t* ReadPicture(const std::string& path);
