/*
 * Reads one bundle picture back into a cairo image surface, choosing the decoder by file name. A
 * `.jpg` path goes through libjpeg, whose fatal errors are turned into a long jump back into
 * `ReadJpeg` so it can release everything and return nullptr. Any other path goes to cairo's PNG
 * reader.
 */
#include "preview/picture_file.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// `base` must stay the first member, so the `err` pointer libjpeg holds can be cast back to
// `JpegError` in `OnJpegError`.
struct JpegError {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// This replaces libjpeg's default fatal-error exit with a jump back to the `setjmp` in `ReadJpeg`.
void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

cairo_surface_t* ReadJpeg(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  jpeg_decompress_struct info{};
  JpegError err{};
  info.err = jpeg_std_error(&err.base);
  err.base.error_exit = OnJpegError;
  cairo_surface_t* surface = nullptr;
  // `setjmp` returns 0 on the first pass and nonzero after `OnJpegError` jumps; `surface` is
  // non-null only if the failure came after it was created.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Asking for RGB output makes every scanline 3 bytes per pixel, greyscale sources included.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, info.output_width, info.output_height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<unsigned char> row(info.output_width * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    const unsigned y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    // Each pixel is packed into one 32-bit word, so bytes (0x12, 0x34, 0x56) become 0xff123456.
    auto* out = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (unsigned x = 0; x < info.output_width; ++x)
      out[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  // The pixels were written directly, so cairo must be told before the surface is used.
  cairo_surface_mark_dirty(surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return surface;
}

} // namespace

cairo_surface_t* ReadPicture(const std::string& path) {
  // The match is exact and case-sensitive, so `.JPG` or `.jpeg` go to the PNG reader and come back
  // as nullptr.
  if (path.size() > 4 && path.substr(path.size() - 4) == ".jpg") return ReadJpeg(path);
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  // cairo returns an error surface rather than null, so its status is checked and the error
  // surface is destroyed.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) return surface;
  cairo_surface_destroy(surface);
  return nullptr;
}
