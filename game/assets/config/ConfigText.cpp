/*
 * Formats floats with std::to_chars, which ignores the locale.
 */
#include "game/assets/config/ConfigText.h"

#include <charconv>

namespace cfg {

std::string FormatFloat(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminator, so result.ptr marks the end.
  return std::string(text, result.ptr);
}

}  // namespace cfg
