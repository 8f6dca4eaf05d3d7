/*
 * Turns UTF-8 bytes into code points in one forward pass: the lead byte gives the length, the
 * following bytes add six bits each, and bad input yields replacement characters.
 */
#include "engine/render/text/Utf8.h"

namespace engine::render {

std::vector<char32_t> DecodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  // Each step uses at least one byte and adds one code point, so this room is enough.
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char b = s[i];
    int length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      length = 2, cp = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      length = 3, cp = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      length = 4, cp = b & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacementCharacter);
      ++i;
      continue;
    }
    bool ok = i + static_cast<std::size_t>(length) <= n;
    for (int k = 1; ok && k < length; ++k) {
      const unsigned char c = s[i + static_cast<std::size_t>(k)];
      if ((c & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacementCharacter);
      // Skips one byte, not the whole length, so a valid character after a broken lead byte is
      // still read.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace engine::render
