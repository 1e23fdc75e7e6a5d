// The program's text is 8-bit, one byte per character (Latin-1); the window system speaks
// UTF-8. Conversions between the two for input.cpp and system.cpp.
#pragma once

#include <string>

namespace platform_internal {

inline std::string Latin1ToUtf8(const std::string& text) {
  std::string utf8;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

// The Latin-1 characters of UTF-8 text; characters beyond Latin-1 are dropped.
inline std::string Utf8ToLatin1(const std::string& text) {
  std::string latin1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      latin1 += text[i];
    } else if ((byte == 0xC2 || byte == 0xC3) && i + 1 < text.size() &&
               (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      latin1 += static_cast<char>(((byte & 0x03) << 6) | (text[i + 1] & 0x3F));
      ++i;
    }
    // Any other byte belongs to a longer character and is skipped.
  }
  return latin1;
}

}  // namespace platform_internal
