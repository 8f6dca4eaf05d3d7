/*
 * Maps language values to their member names through a table indexed by the value, so the table
 * must keep the enum's order.
 */
#include "game/core/Enums.h"

namespace {
constexpr std::string_view kLanguageNames[] = {
    "c_chs",   "c_english", "c_cht",        "c_japanese",  "c_korean", "c_portuguese", "c_russian",
    "c_spanish", "c_thai",  "c_vietnamese", "c_indonesia", "c_french", "c_german",     "None",
};
}  // namespace

std::string_view LanguageNameToString(LanguageName language) {
  const auto v = static_cast<std::int32_t>(language);
  // The check guards the index: 13 gives "None", while 14 or -1 gives an empty view.
  return IsDefinedLanguageName(v) ? kLanguageNames[v] : std::string_view();
}

bool IsDefinedLanguageName(std::int32_t value) { return value >= 0 && value <= 13; }
