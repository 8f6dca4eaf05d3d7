/*
 * Works out the user's language from a locale string: the override if one is set, otherwise the
 * environment. FromLocale normalises the string, splits it into language and remainder, and uses
 * the remainder only to tell the Chinese scripts apart. Unknown means there was no usable locale,
 * while Other means a language without its own enumerator.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
// Empty means no override, so setting an empty string restores the environment lookup.
std::string gOverride;

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

void SystemLanguageInfo::SetLocaleOverride(const std::string& locale) { gOverride = locale; }

SystemLanguage SystemLanguageInfo::Current() {
  if (!gOverride.empty()) return FromLocale(gOverride);
  // The first variable that is set and not empty decides alone: LC_ALL=C gives Unknown even when
  // LANG names a language.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return FromLocale(v);
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageInfo::FromLocale(const std::string& localeIn) {
  // As an example, "zh-Hant-TW.UTF-8" becomes "zh_hant_tw", which splits into "zh" and "hant_tw".
  std::string locale = Lower(localeIn);
  locale = locale.substr(0, locale.find_first_of(".@"));  // drop the encoding and modifier
  std::replace(locale.begin(), locale.end(), '-', '_');
  if (locale.empty() || locale == "c" || locale == "posix") return SystemLanguage::Unknown;
  const std::string lang = locale.substr(0, locale.find('_'));
  // Without an underscore lang is the whole string, and substr at size + 1 would throw
  // std::out_of_range.
  const std::string rest = locale.size() > lang.size() ? locale.substr(lang.size() + 1) : "";
  if (lang == "zh") {
    if (rest.empty()) return SystemLanguage::Chinese;
    // The script tag may stand anywhere in the remainder, but a region must be all of it: "zh_hk"
    // is Traditional, while "zh_Hans_HK" goes on to Simplified.
    if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
  }
  struct Entry {
    const char* code;
    SystemLanguage language;
  };
  // Codes are compared whole and in lower case, so "eng" matches nothing and becomes Other. "in"
  // and "iw" are the older codes for Indonesian and Hebrew.
  static const Entry table[] = {
      {"en", SystemLanguage::English},    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
      {"th", SystemLanguage::Thai},       {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian},
      {"in", SystemLanguage::Indonesian}, {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
  };
  for (const auto& e : table)
    if (lang == e.code) return e.language;
  return SystemLanguage::Other;
}

std::string SystemLanguageInfo::Name(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown: return "Unknown";
    case SystemLanguage::Chinese: return "Chinese";
    case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
    case SystemLanguage::English: return "English";
    case SystemLanguage::Japanese: return "Japanese";
    case SystemLanguage::Korean: return "Korean";
    case SystemLanguage::Portuguese: return "Portuguese";
    case SystemLanguage::Russian: return "Russian";
    case SystemLanguage::Spanish: return "Spanish";
    case SystemLanguage::Thai: return "Thai";
    case SystemLanguage::Vietnamese: return "Vietnamese";
    case SystemLanguage::Indonesian: return "Indonesian";
    case SystemLanguage::French: return "French";
    case SystemLanguage::German: return "German";
    case SystemLanguage::Hebrew: return "Hebrew";
    case SystemLanguage::Other: return "Other";
  }
  // Reached only for a value outside the cases above, such as one cast from an integer.
  return "Unknown";
}

}  // namespace engine
