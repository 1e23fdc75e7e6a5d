#include <png.h>
// libjpeg's header needs stdio's FILE declared first.
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/internal/graphics_files.h"

namespace platform_internal {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

DecodedPicture DecodePNG(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  // The file's own format, before conversion: alpha is set for an alpha channel or tRNS.
  bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  auto pixmap = std::make_shared<PixmapData>();
  pixmap->width = int(image.width);
  pixmap->height = int(image.height);
  pixmap->rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixmap->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  return {pixmap, hasAlpha};
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

// Kept apart from DecodeJPEG so that no object with a destructor lives across the setjmp.
bool ReadJPEG(std::FILE* file, PixmapData& pixmap) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  pixmap.width = int(info.output_width);
  pixmap.height = int(info.output_height);
  pixmap.rgba.resize(std::size_t(pixmap.width) * pixmap.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixmap.rgba.data() + std::size_t(info.output_scanline) * pixmap.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

DecodedPicture DecodeJPEG(std::FILE* file) {
  auto pixmap = std::make_shared<PixmapData>();
  if (!ReadJPEG(file, *pixmap)) return {};
  return {pixmap, false};
}

bool WriteRows(std::FILE* file, const PixmapData& pixmap, int compression) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, png_uint_32(pixmap.width), png_uint_32(pixmap.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixmap.height; ++y) {
    png_write_row(png, pixmap.rgba.data() + std::size_t(y) * pixmap.width * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

DecodedPicture DecodePicture(const std::string& path) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return {};
  unsigned char signature[8] = {};
  std::size_t read = std::fread(signature, 1, sizeof signature, file.get());
  if (read == sizeof signature && png_sig_cmp(signature, 0, sizeof signature) == 0) {
    file.reset();
    return DecodePNG(path);
  }
  if (read >= 3 && signature[0] == 0xFF && signature[1] == 0xD8 && signature[2] == 0xFF) {
    std::rewind(file.get());
    return DecodeJPEG(file.get());
  }
  return {};
}

bool WritePNG(const PixmapData& pixmap, const std::string& path, int compression) {
  if (pixmap.width <= 0 || pixmap.height <= 0 ||
      pixmap.rgba.size() < std::size_t(pixmap.width) * pixmap.height * 4) {
    return false;
  }
  // Written beside the target and renamed over it, so a failure never leaves a broken file.
  std::string temporary = path + ".tmp";
  File file(std::fopen(temporary.c_str(), "wb"));
  bool written = file && WriteRows(file.get(), pixmap, std::clamp(compression, 0, 9));
  // On the disk before the rename, so that a crash never leaves an empty file under the name.
  written = file && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 && written;
  if (file) written = std::fclose(file.release()) == 0 && written;
  std::error_code error;
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace platform_internal
