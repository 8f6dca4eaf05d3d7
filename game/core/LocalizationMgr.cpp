/*
 * Settles the interface language at start-up, from the saved choice or else from the system, and
 * hands it to the localisation store. The chosen value is static state: lookups use it as the
 * translation column, and saving writes it as an integer. Exceptions from reading the choice,
 * loading the terms or saving are logged and go no further.
 */
#include "game/core/LocalizationMgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/locale/LocalizationStore.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveStore.h"
#include "engine/tasks/Awaiters.h"

using engine::Log;
using engine::SystemLanguage;

engine::tasks::Task<void> LocalizationMgr::InitLanguage() {
  Log::Warning("开始初始化多语言");
  bool haveSaved = false;
  if (engine::SaveStore::HasKey(saveLanguageKey)) {
    try {
      const auto stored = engine::SaveStore::Load(saveLanguageKey);
      // A stored 13 (None) passes this check and becomes English below; a 14 or a string falls
      // back to the system language.
      if (stored.is_number_integer() && IsDefinedLanguageName(stored.get<std::int32_t>())) {
        currentLanguageName = static_cast<LanguageName>(stored.get<std::int32_t>());
        haveSaved = true;
      } else {
        Log::Error("保存的语言无效，使用系统语言");
      }
    } catch (const std::exception& e) {
      Log::Error(std::string("保存的语言无法读取，使用系统语言: ") + e.what());
    }
  }
  if (!haveSaved) CheckSystemLanguage(true);
  if (currentLanguageName == LanguageName::None) currentLanguageName = LanguageName::c_english;
  ApplyLanguage(currentLanguageName);
  // The language is already applied here; the wait only holds back whoever awaits this task.
  co_await engine::tasks::WaitFrames{5};
}

LanguageName LocalizationMgr::MapSystemLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return LanguageName::c_chs;
    case SystemLanguage::ChineseTraditional: return LanguageName::c_cht;
    case SystemLanguage::Japanese: return LanguageName::c_japanese;
    case SystemLanguage::Korean: return LanguageName::c_korean;
    case SystemLanguage::Portuguese: return LanguageName::c_portuguese;
    case SystemLanguage::Russian: return LanguageName::c_russian;
    case SystemLanguage::Spanish: return LanguageName::c_spanish;
    case SystemLanguage::Thai: return LanguageName::c_thai;
    case SystemLanguage::Vietnamese: return LanguageName::c_vietnamese;
    case SystemLanguage::Indonesian: return LanguageName::c_indonesia;
    case SystemLanguage::French: return LanguageName::c_french;
    case SystemLanguage::German: return LanguageName::c_german;
    // A system language not listed above starts in English, so this mapping never yields None.
    default: return LanguageName::c_english;
  }
}

// Sets only the member; the store hears of it when InitLanguage goes on to ApplyLanguage.
void LocalizationMgr::CheckSystemLanguage(bool /*isFirst*/) {
  const SystemLanguage system = engine::SystemLanguageInfo::Current();
  Log::Info("检测到当前的系统语言是" + engine::SystemLanguageInfo::Name(system));
  currentLanguageName = MapSystemLanguage(system);
}

void LocalizationMgr::ApplyLanguage(LanguageName language) {
  // The store is given the member's name, such as "c_english" for 1, whereas GetLanguage passes
  // the number.
  const std::string name(LanguageNameToString(language));
  Log::Warning("切换语言" + name);
  currentLanguageName = language;
  // A name the store does not know leaves its language as it was.
  engine::LocalizationStore::Shared().SetCurrentLanguage(name);
}

// An unknown key comes back as itself, which keeps it visible on screen; a known term for which
// the store returns no translation gives an empty string.
std::string LocalizationMgr::GetLanguage(const std::string& key) const {
  const auto& store = engine::LocalizationStore::Shared();
  if (!store.HasTerm(key)) {
    Log::Error("多语言未配置key=>" + key);
    return key;
  }
  return store.Translation(key, static_cast<int>(currentLanguageName)).value_or(std::string());
}

// Called once through the singleton's Init. If the load throws, the game goes on, and keys the
// store lacks are shown as they are.
void LocalizationMgr::OnInit() {
  const auto file = engine::DataFolder::ReadOnly() / "Locale" / "terms.json";
  try {
    engine::LocalizationStore::Shared().LoadFile(file);
  } catch (const std::exception& e) {
    Log::Error(std::string("多语言数据无法读取: ") + e.what());
  }
}

// Runs at quit, so a failed write must not escape. The number is what gets stored: renumbering
// LanguageName would change the meaning of choices already saved.
void LocalizationMgr::SaveLanguage() {
  try {
    engine::SaveStore::Save(saveLanguageKey, static_cast<std::int32_t>(currentLanguageName));
  } catch (const std::exception& e) {
    Log::Error(std::string("保存语言失败: ") + e.what());
  }
}
