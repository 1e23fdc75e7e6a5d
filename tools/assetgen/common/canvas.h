// Drawing surfaces of the generator: a cairo ARGB surface written out as PNG (with alpha)
// or JPEG (opaque), plus the small shared helpers every generator uses.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

// Where the generated bundle goes and what it is made from.
struct Output {
  std::string root;     // the bundle contents folder
  std::string fontPath; // the one TrueType/OpenType font
  // root + "/" + relative, with every missing parent folder created.
  std::string Path(const std::string& relative) const;
};

class Canvas {
public:
  Canvas(int width, int height); // fully transparent
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void SavePng(const std::string& path) const;
  void SaveJpeg(const std::string& path, int quality = 90) const; // alpha dropped over black

private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Colours as 0..1 floats.
struct Rgb {
  double r, g, b;
};
Rgb Hex(std::uint32_t rgb); // 0xRRGGBB
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double amount); // towards white
Rgb Darker(Rgb c, double amount);  // towards black
void SetSource(cairo_t* cr, Rgb c, double alpha = 1.0);

// A small deterministic random generator (same numbers on every machine and build).
class Rng {
public:
  explicit Rng(std::uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  std::uint32_t Next();
  double Uniform(double low, double high); // low <= x < high
  int Int(int low, int high);              // both included

private:
  std::uint64_t state_;
};

// The program's font as a cairo font face (loaded once from Output::fontPath).
cairo_font_face_t* FontFace(const Output& out);
