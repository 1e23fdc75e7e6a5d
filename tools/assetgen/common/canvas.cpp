/*
 * Implements the generator's drawing surface and small shared helpers. A Canvas owns a cairo
 * ARGB32 image surface and its context for its whole life. It writes them out as PNG through
 * cairo, or as JPEG through libjpeg with alpha dropped. The colour helpers convert and blend 0..1
 * RGB values, and Rng steps a seeded 64-bit state and permutes it into 32-bit outputs. FontFace
 * loads the font once through FreeType and keeps the cairo face in a function-local static.
 */
#include "common/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

std::string Output::Path(const std::string& relative) const {
  std::filesystem::path p = std::filesystem::path(root) / relative;
  // Missing parent folders are created, so callers can write to the returned path at once.
  // std::filesystem throws if that fails.
  std::filesystem::create_directories(p.parent_path());
  return p.string();
}

// Members are initialised in declaration order, so surface_ exists before cr_ is created on it.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  // The context is destroyed before the surface it draws on.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::SavePng(const std::string& path) const {
  // Flushing makes pending drawing reach the pixel data before it is written out.
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void Canvas::SaveJpeg(const std::string& path, int quality) const {
  cairo_surface_flush(surface_);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  // With libjpeg's standard error handler, a compression error ends the program instead of
  // returning.
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = width_;
  info.image_height = height_;
  // Three RGB components per pixel: the surface's alpha channel is not written.
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  // Rows are addressed by cairo's stride, which may be larger than width * 4.
  int stride = cairo_image_surface_get_stride(surface_);
  std::vector<unsigned char> row(width_ * 3);
  while (info.next_scanline < info.image_height) {
    // Each pixel is read as a native 32-bit word, so the shifts below pick out red, green and blue
    // whatever the byte order.
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
    for (int x = 0; x < width_; ++x) { // premultiplied ARGB over black is the RGB itself
      row[x * 3 + 0] = (src[x] >> 16) & 0xff;
      row[x * 3 + 1] = (src[x] >> 8) & 0xff;
      row[x * 3 + 2] = src[x] & 0xff;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

// Example: 0xFF8000 gives (1, 128/255 ≈ 0.502, 0).
Rgb Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// A t of 0 gives a and a t of 1 gives b. t is not clamped, so values outside 0..1 extrapolate.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// An amount of 0.25 moves each channel a quarter of the way to white; Darker does the same towards
// black.
Rgb Lighter(Rgb c, double amount) { return Mix(c, {1, 1, 1}, amount); }
Rgb Darker(Rgb c, double amount) { return Mix(c, {0, 0, 0}, amount); }

void SetSource(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

std::uint32_t Rng::Next() {
  // PCG-style step: fixed arithmetic, identical everywhere.
  state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
  // The output mixes the high state bits with a shift and xor. It then rotates by the top five
  // bits of the state.
  std::uint32_t xorshifted = static_cast<std::uint32_t>(((state_ >> 18u) ^ state_) >> 27u);
  std::uint32_t rot = static_cast<std::uint32_t>(state_ >> 59u);
  // Masking with 31 keeps the left shift below 32 when rot is 0, where shifting a 32-bit value by
  // 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

// Dividing by 2^32 keeps the fraction below 1, so high itself is never returned.
double Rng::Uniform(double low, double high) { return low + (high - low) * (Next() / 4294967296.0); }

// Example: Int(1, 6) returns Next() % 6 + 1, which is one of 1 to 6.
int Rng::Int(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1)); }

cairo_font_face_t* FontFace(const Output& out) {
  static cairo_font_face_t* face = nullptr;
  // After the first successful load, the same face is returned and out.fontPath is no longer read.
  if (face) return face;
  static FT_Library library;
  FT_Face ftFace;
  // On failure face stays null, so the next call tries to load again.
  if (FT_Init_FreeType(&library) || FT_New_Face(library, out.fontPath.c_str(), 0, &ftFace))
    throw std::runtime_error("cannot load font " + out.fontPath);
  face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
  return face;
}
