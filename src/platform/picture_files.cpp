#include <png.h>
// libjpeg's header needs stdio's FILE declared first.
#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/internal/decode_jobs.h"
#include "platform/internal/graphics_files.h"

namespace platform_internal {

namespace {

bool BeginPNG(const PictureFile& file, png_image& image) {
  image = png_image{};
  image.version = PNG_IMAGE_VERSION;
  return png_image_begin_read_from_memory(&image, file.bytes.data(), file.bytes.size()) != 0;
}

bool ReadPNGHeader(PictureFile& file) {
  png_image image;
  if (!BeginPNG(file, image)) return false;
  file.width = int(image.width);
  file.height = int(image.height);
  // The file's own format, before conversion: alpha is set for an alpha channel or tRNS.
  file.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png_image_free(&image);
  return true;
}

bool DecodePNG(const PictureFile& file, PixmapData& pixels) {
  png_image image;
  if (!BeginPNG(file, image)) return false;
  image.format = PNG_FORMAT_RGBA;
  pixels.width = int(image.width);
  pixels.height = int(image.height);
  pixels.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return true;
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }

// Warnings (damage libjpeg works around) are counted, not printed.
void JpegMessage(j_common_ptr info, int level) {
  if (level < 0) ++info->err->num_warnings;
}

// Reads the header and, when `pixels` is given, the whole picture. Kept free of objects with
// destructors, which must not live across the setjmp.
bool ReadJPEG(const PictureFile& file, int& width, int& height, PixmapData* pixels) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, file.bytes.data(), static_cast<unsigned long>(file.bytes.size()));
  jpeg_read_header(&info, TRUE);
  width = int(info.image_width);
  height = int(info.image_height);
  if (pixels) {
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    pixels->rgba.resize(std::size_t(info.output_width) * info.output_height * 4);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = pixels->rgba.data() + std::size_t(info.output_scanline) * info.output_width * 4;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
         bytes[3];
}

// Every chunk from the header to IEND whole and with its checksum right, so that a file cut
// short or damaged anywhere fails at its load. What follows IEND is ignored, as decoders do.
bool PngChunksIntact(const std::vector<unsigned char>& bytes) {
  bool pixels = false;
  for (std::size_t at = 8; bytes.size() - at >= 12;) {
    const std::uint32_t length = BigEndian32(&bytes[at]);
    if (length > bytes.size() - at - 12) return false;
    const unsigned char* type = &bytes[at + 4];
    if (crc32(0, type, 4 + length) != BigEndian32(type + 4 + length)) return false;
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    if (at == 8 && name != "IHDR") return false;
    if (name == "IEND") return pixels;
    pixels = pixels || name == "IDAT";
    at += 12 + length;
  }
  return false;
}

// Where the compressed data that starts at `at` ends: at the next marker (0xFF followed by
// neither a stuffed 0 nor a restart marker), or at the end of the file.
std::size_t EndOfScan(const std::vector<unsigned char>& bytes, std::size_t at) {
  for (;;) {
    const void* found = std::memchr(bytes.data() + at, 0xFF, bytes.size() - at);
    if (!found) return bytes.size();
    at = std::size_t(static_cast<const unsigned char*>(found) - bytes.data()) + 1;
    if (at == bytes.size()) return at;
    if (bytes[at] != 0 && (bytes[at] < 0xD0 || bytes[at] > 0xD7)) return at - 1;
  }
}

// The segments from the start of the picture to its end marker, each whole: a file cut short
// fails at its load. Damage inside the compressed data is libjpeg's to work around.
bool JpegSegmentsIntact(const std::vector<unsigned char>& bytes) {
  std::size_t at = 2;
  while (at + 2 <= bytes.size()) {
    const unsigned marker = bytes[at + 1];
    if (bytes[at] != 0xFF || marker == 0xFF) {  // stray or fill bytes before a marker
      ++at;
      continue;
    }
    at += 2;
    if (marker == 0xD9) return true;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers without a segment
    if (bytes.size() - at < 2) return false;
    const std::size_t length = std::size_t(bytes[at]) << 8 | bytes[at + 1];
    if (length < 2 || length > bytes.size() - at) return false;
    at += length;
    if (marker == 0xDA) at = EndOfScan(bytes, at);
  }
  return false;
}

bool ReadHeader(PictureFile& file) {
  const auto& bytes = file.bytes;
  if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
    file.format = PictureFile::Format::kPng;
    return PngChunksIntact(bytes) && ReadPNGHeader(file);
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    file.format = PictureFile::Format::kJpeg;
    file.hasAlpha = false;
    return JpegSegmentsIntact(bytes) && ReadJPEG(file, file.width, file.height, nullptr);
  }
  return false;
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

bool ReadPictureFile(const std::string& path, PictureFile& file) {
  return ReadFileBytes(path, file.bytes) && ReadHeader(file);
}

bool DecodePixels(const PictureFile& file, PixmapData& pixels) {
  const bool decoded = file.format == PictureFile::Format::kPng
                           ? DecodePNG(file, pixels)
                           : ReadJPEG(file, pixels.width, pixels.height, &pixels);
  return decoded && pixels.width == file.width && pixels.height == file.height;
}

bool WritePNG(const PixmapData& pixmap, std::FILE* file, int compression) {
  if (!file || pixmap.width <= 0 || pixmap.height <= 0 ||
      pixmap.rgba.size() < std::size_t(pixmap.width) * pixmap.height * 4) {
    return false;
  }
  return WriteRows(file, pixmap, std::clamp(compression, 0, 9)) && std::fflush(file) == 0 &&
         !std::ferror(file);
}

}  // namespace platform_internal
