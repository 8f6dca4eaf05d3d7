/*
 * Checks how the interface language is chosen and how terms are looked up in it. A locale name is
 * mapped to a language, a saved choice is weighed against that system language, and terms come
 * from the chosen language's column. The boot tests run the manager's real start-up task on the
 * app's frames.
 */
#include <fstream>

#include "GameTestFixture.h"
#include "engine/locale/LocalizationStore.h"
#include "engine/store/SaveStore.h"
#include "engine/tasks/Scheduler.h"

using engine::SystemLanguage;
using engine::SystemLanguageInfo;

TEST(Language, LocaleNamesMapToTheInterfaceLanguages) {
  const struct {
    const char* locale;
    LanguageName expected;
  } cases[] = {
      {"id_ID.UTF-8", LanguageName::c_indonesia}, {"he_IL.UTF-8", LanguageName::c_english},
      {"en_GB.UTF-8", LanguageName::c_english},   {"zh_CN.UTF-8", LanguageName::c_chs},
      {"zh", LanguageName::c_chs},                {"zh_TW.UTF-8", LanguageName::c_cht},
      {"zh-Hant-HK", LanguageName::c_cht},        {"zh_SG", LanguageName::c_chs},
      {"ja_JP", LanguageName::c_japanese},        {"ko_KR", LanguageName::c_korean},
      {"pt_BR.UTF-8", LanguageName::c_portuguese}, {"ru_RU", LanguageName::c_russian},
      {"es_ES", LanguageName::c_spanish},         {"th_TH", LanguageName::c_thai},
      {"vi_VN", LanguageName::c_vietnamese},      {"fr_FR@euro", LanguageName::c_french},
      {"de_DE.UTF-8", LanguageName::c_german},    {"C", LanguageName::c_english},
      {"", LanguageName::c_english},
  };
  // Chinese needs more than the language code: TW and Hant give c_cht, while plain zh and SG give
  // c_chs. Hebrew, "C" and an empty name end up as English.
  for (const auto& c : cases)
    EXPECT_EQ(LocalizationMgr::MapSystemLanguage(SystemLanguageInfo::FromLocale(c.locale)), c.expected) << c.locale;
}

class LanguageTest : public GameTest {
 protected:
  // Forget starts the task without waiting for it, and the six frames let it run to its end.
  // Calling this again in one test repeats the choice with whatever is saved by then.
  LanguageName Boot() {
    engine::tasks::Scheduler::Get().Forget(LocalizationMgr::Instance().InitLanguage());
    app->RunFrames(6);
    return LocalizationMgr::currentLanguageName;
  }
};

TEST_F(LanguageTest, SavedChoiceWinsNoneBecomesEnglishAndJunkFallsBackToTheSystem) {
  // A system language other than English is needed here, to tell falling back to the system from
  // falling back to English.
  SystemLanguageInfo::SetLocaleOverride("id_ID.UTF-8");
  EXPECT_EQ(Boot(), LanguageName::c_indonesia);

  engine::SaveStore::Save("LanguageName", static_cast<int>(LanguageName::c_german));
  EXPECT_EQ(Boot(), LanguageName::c_german);

  // A saved None is not the same as nothing saved: it gives English, not the system language.
  engine::SaveStore::Save("LanguageName", static_cast<int>(LanguageName::None));
  EXPECT_EQ(Boot(), LanguageName::c_english);

  // 99 lies outside the 13 languages, whose numbers run from 0 to 12, so it must not be cast and
  // used.
  engine::SaveStore::Save("LanguageName", 99);
  EXPECT_EQ(Boot(), LanguageName::c_indonesia);
  std::ofstream(folder / "LanguageName.json") << "{broken";
  EXPECT_EQ(Boot(), LanguageName::c_indonesia);
}

TEST_F(LanguageTest, TermsComeFromTheCurrentColumnAndMissingKeysComeBackAsThemselves) {
  LocalizationMgr& mgr = LocalizationMgr::Instance();  // loads the shipped terms
  auto& store = engine::LocalizationStore::Shared();
  // Has to come after the manager is created, since that loads the shipped terms into the same
  // shared store. Only two columns remain, so German has none.
  store.LoadText(R"({"languages":["c_chs","c_english"],"terms":{"Retry":["重试","Retry"]}})", "terms.json");
  mgr.ApplyLanguage(LanguageName::c_english);
  EXPECT_EQ(mgr.GetLanguage("Retry"), "Retry");
  EXPECT_EQ(store.currentLanguage(), "c_english");
  mgr.ApplyLanguage(LanguageName::c_chs);
  EXPECT_EQ(mgr.GetLanguage("Retry"), "重试");
  EXPECT_EQ(mgr.GetLanguage("NoSuchKey"), "NoSuchKey");
  mgr.ApplyLanguage(LanguageName::c_german);  // the store has no such column
  EXPECT_EQ(store.currentLanguage(), "c_chs") << "the store keeps its language";
  EXPECT_EQ(LocalizationMgr::currentLanguageName, LanguageName::c_german);
  // A known key without text in the chosen language gives an empty string, unlike the unknown key
  // above, which comes back as itself.
  EXPECT_EQ(mgr.GetLanguage("Retry"), "");
}

TEST_F(LanguageTest, TheShippedTermsHaveAllThirteenColumns) {
  auto& store = engine::LocalizationStore::Shared();
  store.LoadFile(testsupport::BuiltDataFolder() / "Locale" / "terms.json");
  ASSERT_EQ(store.languages().size(), 13u);
  // The position of a column must equal the number of its language. The saved choice is that
  // number too, so reordering the languages would change what existing saves mean.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(store.languages()[i], LanguageNameToString(static_cast<LanguageName>(i)));
}
