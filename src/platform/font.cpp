/*
 * Loads fonts through FreeType into a pre-rendered atlas and draws text from it. MakeFont opens a
 * face, sets its pixel size and reads its metrics. RenderGlyphs then renders each drawable Latin-1
 * code into a coverage bitmap, and Pack lays those out in one RGBA picture. DrawText takes the
 * font from the shared drawing state, or the built-in font when none is set. It blits each glyph's
 * atlas cell from a cached texture, moving a pen in unscaled font pixels that are multiplied by
 * the current scale.
 */
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <array>
#include <vector>

#include "platform/internal/graphics_draw_log.h"
#include "platform/internal/graphics_state.h"
#include "platform/internal/graphics_texture.h"

// The built-in font's bytes, embedded by the build.
extern "C" const unsigned char pelwyn_builtin_font[];
extern "C" const unsigned char pelwyn_builtin_font_end[];

// Every Latin-1 character is rendered once when the font loads and kept in one atlas picture,
// so text needs no FreeType at drawing time and fonts load before any display exists.
struct ImageFontData {
  // All metrics are in unscaled font pixels. A glyph with an empty cell is not blitted but still
  // moves the pen by its advance.
  struct Glyph {
    SDL_Rect cell{0, 0, 0, 0};  // in the atlas; empty for characters that draw nothing
    int left = 0;               // from the pen position to the bitmap's left edge
    int top = 0;                // from the baseline up to the bitmap's top edge
    int advance = 0;
  };

  std::string name;  // "path@size", "" for the built-in font
  int ascender = 0;
  int lineHeight = 0;
  bool smooth = true;
  // Indexed by byte value. Codes that are not Drawable, or that failed to load, keep an empty cell
  // and zero advance, so they draw nothing and add no width.
  std::array<Glyph, 256> glyphs;
  PixmapData atlas;
  platform_internal::CachedTexture texture;
};

namespace {

constexpr int kBuiltinSize = 13;
constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 1;  // keeps linear sampling from reaching a neighbouring glyph

struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;
};

bool Drawable(int code) { return (code >= 32 && code < 127) || code >= 160; }

// FreeType metrics are 26.6 fixed point, and adding half of 64 before the shift rounds to the
// nearest pixel: 96 (1.5 px) gives 2, 95 gives 1.
int Pixels(FT_Pos value) { return int((value + 32) >> 6); }

// Rows are stepped by pitch, not width, because FreeType may pad rows. A mono bitmap packs 8
// pixels per byte, most significant bit first (x = 10 reads byte 1, bit 5), and becomes 0 or 255.
// A grey bitmap's bytes are taken as they are.
Bitmap Coverage(const FT_Bitmap& bitmap) {
  Bitmap result{int(bitmap.width), int(bitmap.rows), {}};
  result.coverage.resize(std::size_t(result.width) * result.height);
  for (int y = 0; y < result.height; ++y) {
    const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
    for (int x = 0; x < result.width; ++x) {
      bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      result.coverage[std::size_t(y) * result.width + x] =
          mono ? ((row[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0) : row[x];
    }
  }
  return result;
}

// Places the bitmaps on shelves of an atlas kAtlasWidth wide, white with coverage as alpha.
void Pack(ImageFontData& font, const std::array<Bitmap, 256>& bitmaps) {
  // Shelf packing: a bitmap that would pass the right edge starts a new shelf below the tallest
  // bitmap so far. For example, x = 1000 with width 30 gives 1031 > 1024, so x resets to 1 and y
  // moves down by shelf + 1.
  int x = kPadding, y = kPadding, shelf = 0;
  for (int code = 0; code < 256; ++code) {
    const Bitmap& bitmap = bitmaps[code];
    if (bitmap.width == 0 || bitmap.height == 0) continue;
    if (x + bitmap.width + kPadding > kAtlasWidth) x = kPadding, y += shelf + kPadding, shelf = 0;
    font.glyphs[code].cell = {x, y, bitmap.width, bitmap.height};
    x += bitmap.width + kPadding;
    shelf = std::max(shelf, bitmap.height);
  }
  font.atlas.width = kAtlasWidth;
  // The height covers the last shelf plus padding. With no glyphs at all it is 2.
  font.atlas.height = y + shelf + kPadding;
  font.atlas.rgba.assign(std::size_t(font.atlas.width) * font.atlas.height * 4, 255);
  // Every alpha starts at 0, so padding and unused space are transparent wherever sampling reaches
  // them.
  for (std::size_t i = 3; i < font.atlas.rgba.size(); i += 4) font.atlas.rgba[i] = 0;
  for (int code = 0; code < 256; ++code) {
    const SDL_Rect& cell = font.glyphs[code].cell;
    for (int row = 0; row < cell.h; ++row) {
      for (int column = 0; column < cell.w; ++column) {
        font.atlas.rgba[(std::size_t(cell.y + row) * kAtlasWidth + cell.x + column) * 4 + 3] =
            bitmaps[code].coverage[std::size_t(row) * cell.w + column];
      }
    }
  }
}

void RenderGlyphs(FT_Face face, int style, ImageFontData& font) {
  std::array<Bitmap, 256> bitmaps;
  for (int code = 0; code < 256; ++code) {
    if (!Drawable(code) || FT_Load_Char(face, FT_ULong(code), FT_LOAD_DEFAULT) != 0) continue;
    FT_GlyphSlot slot = face->glyph;
    // Applied to the slot before FT_Render_Glyph, so the rendered bitmap carries the synthetic
    // style.
    if (style & BOLDFONT) FT_GlyphSlot_Embolden(slot);
    if (style & ITALICFONT) FT_GlyphSlot_Oblique(slot);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
    auto& glyph = font.glyphs[code];
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = Pixels(slot->advance.x);
    bitmaps[code] = Coverage(slot->bitmap);
  }
  Pack(font, bitmaps);
}

// Opens the face with `open`, renders it at `size` pixels; nullptr on any failure.
template <typename Open>
ImageFont MakeFont(std::string name, int size, int style, Open open) {
  // A size of zero or less fails before FreeType is initialised.
  if (size <= 0) return nullptr;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  ImageFont font;
  FT_Face face = nullptr;
  // On any failure the font stays null, so callers get nullptr.
  if (open(library, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, FT_UInt(size)) == 0) {
    font = std::make_shared<ImageFontData>();
    font->name = std::move(name);
    font->smooth = (style & SMOOTHFONT) != 0;
    font->ascender = Pixels(face->size->metrics.ascender);
    font->lineHeight = Pixels(face->size->metrics.height);
    RenderGlyphs(face, style, *font);
  }
  FT_Done_FreeType(library);  // also closes the face
  return font;
}

ImageFontData& BuiltinFont() {
  // Made once, on first use. It has an empty name, and its size is the distance between the
  // embedded start and end symbols.
  static const ImageFont font = MakeFont("", kBuiltinSize, SMOOTHFONT, [](FT_Library library, FT_Face* face) {
    return FT_New_Memory_Face(library, pelwyn_builtin_font,
                              FT_Long(pelwyn_builtin_font_end - pelwyn_builtin_font), 0, face);
  });
  // All glyphs are empty and the metrics are zero, so TextWidth and TextHeight give 0.
  static ImageFontData missing;  // only if the embedded font could not be read
  return font ? *font : missing;
}

// A null font in the state, such as after SetImageFont(nullptr), falls back to the built-in font.
ImageFontData& CurrentFont() {
  const ImageFont& font = platform_internal::State().font;
  return font ? *font : BuiltinFont();
}

}  // namespace

ImageFont LoadImageFont(const std::string& path, int size, int style) {
  // The name holds the path and size only, e.g. "a.ttf@16", so two styles of the same file and
  // size share a name.
  return MakeFont(path + "@" + std::to_string(size), size, style, [&](FT_Library library, FT_Face* face) {
    return FT_New_Face(library, path.c_str(), 0, face);
  });
}

void SetImageFont(const ImageFont& font) { platform_internal::State().font = font; }
ImageFont GetImageFont() { return platform_internal::State().font; }

void DrawText(const std::string& text, float x, float y) {
  const auto& state = platform_internal::State();
  ImageFontData& font = CurrentFont();
  // Logged before the texture is fetched, so a call is recorded even when nothing is drawn. Width
  // and height are logged scaled.
  if (platform_internal::drawLogOn) {
    auto call = platform_internal::StateDrawCall("text", x, y);
    call.text = text;
    call.font = font.name;
    call.width = TextWidth(text) * state.scaleX;
    call.height = font.lineHeight * state.scaleY;
    platform_internal::LogDrawCall(std::move(call));
  }
  SDL_Texture* texture = font.texture.Get(font.atlas, font.smooth);
  if (!texture) return;
  int pen = 0;
  for (unsigned char code : text) {
    const auto& glyph = font.glyphs[code];
    if (glyph.cell.w > 0) {
      // Vertical placement puts the bitmap's top below y by ascender minus top. For example,
      // ascender 10 and top 7 gives 3 pixels, times scaleY.
      platform_internal::Blit(texture, &glyph.cell, x + (pen + glyph.left) * state.scaleX,
                              y + (font.ascender - glyph.top) * state.scaleY, glyph.cell.w * state.scaleX,
                              glyph.cell.h * state.scaleY);
    }
    pen += glyph.advance;
  }
}

// The sum of advances in unscaled pixels. It ignores the current scale and any ink reaching past
// the last advance.
int TextWidth(const std::string& text) {
  const ImageFontData& font = CurrentFont();
  int width = 0;
  for (unsigned char code : text) width += font.glyphs[code].advance;
  return width;
}

// The text is ignored: the current font's line height is returned for any text, the empty string
// included.
int TextHeight(const std::string&) { return CurrentFont().lineHeight; }
