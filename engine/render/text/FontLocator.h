#pragma once
// Finds a font file the way Linux programs do, through fontconfig: the best installed face that
// covers a language (Chinese by default), preferring a family by name. A path given in the
// settings wins over the lookup.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::render {

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FontFile {
  std::filesystem::path path;
  int faceIndex = 0;   // face inside a collection (.ttc)
  std::string family;  // as fontconfig names it; empty for an override path
};

struct FontQuery {
  std::string language = "zh";                      // fontconfig language tag the face must cover
  std::string preferredFamily = "WenQuanYi Micro Hei";
  std::filesystem::path overridePath;                // non-empty: use this file, no lookup
};

// Throws FontError when the override file does not exist, or no installed face covers the
// language.
FontFile FindFont(const FontQuery& query = {});

}  // namespace engine::render
