#pragma once
// Chooses the interface language once per process, looks up translated terms and saves
// the choice at quit.
#include <string>

#include "engine/core/StaticResets.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/tasks/Task.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingleton.h"

class LocalizationMgr : public SceneSingleton<LocalizationMgr> {
 public:
  const char* TypeName() const override { return "LocalizationMgr"; }
  static constexpr const char* saveLanguageKey = "LanguageName";
  static inline LanguageName currentLanguageName = LanguageName::c_chs;

  // Start-up task 3.
  engine::tasks::Task<void> InitLanguage();
  void CheckSystemLanguage(bool isFirst);
  void ApplyLanguage(LanguageName language);
  std::string GetLanguage(const std::string& key) const;
  void SaveLanguage();
  // Loads the terms from the read-only data folder.
  void OnInit() override;

  static LanguageName MapSystemLanguage(engine::SystemLanguage language);

 protected:
  void OnApplicationQuit() override { SaveLanguage(); }
};
ENGINE_RESET_FOR_TESTS(LocalizationMgr, engine::ResetOrder::State, [] { LocalizationMgr::currentLanguageName = LanguageName::c_chs; });
