#pragma once
// The system language, read from the locale (LC_ALL, LC_MESSAGES, LANG).
#include <string>

namespace engine {

enum class SystemLanguage {
  Unknown,
  Chinese,  // no script or region given
  ChineseSimplified,
  ChineseTraditional,
  English,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Vietnamese,
  Indonesian,
  French,
  German,
  Hebrew,
  Other,
};

class SystemLanguageInfo {
 public:
  static SystemLanguage Current();
  // Maps a locale name such as "zh_CN.UTF-8", "zh-Hant", "pt_BR" or "C".
  static SystemLanguage FromLocale(const std::string& locale);
  static std::string Name(SystemLanguage language);
  // Tests force a locale name; empty restores the environment.
  static void SetLocaleOverride(const std::string& locale);
};

}  // namespace engine
