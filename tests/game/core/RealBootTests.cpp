// The whole boot on the real data folder, with every component kind of the game registered.
#include <algorithm>

#include "../core/GameTestFixture.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/app/GameRunner.h"
#include "game/core/CheckNetWork.h"
#include "game/core/DataManager.h"
#include "game/core/SoundManager.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIHomePanel.h"
#include "engine/panels/PanelManager.h"

namespace {
// Collects log lines while it lives. The sink points at this object, so the destructor must take
// it away before the lines are gone; the app outlives the capture and may still log during
// TearDown.
struct LogCapture {
  std::vector<std::string> lines;
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogCapture() { engine::Log::SetSink(nullptr); }
  bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
  int CountStartingWith(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
};
}  // namespace

class BootTest : public GameTest {
 protected:
  // The base comes first, as it resets the game statics and creates the app; the remaining
  // component kinds and the screens are added on top of that.
  void SetUp() override {
    GameTest::SetUp();
    GameRunner::RegisterComponents();
    ScreensSetup::Install();
  }
};

TEST_F(BootTest, TheRealBootReadsDataAppliesLanguageAndStartsTheWatchdogOnce) {
  LogCapture log;
  // This flag is static and outlives the app, so it is switched off again once the frames have
  // run.
  Main::IsDebug = true;
  app->CreateObject("Main").AddComponent<Main>();
  // A second boot component in the same run; the count of one data-reading line below shows that
  // it did not boot again.
  app->CreateObject("Main again").AddComponent<Main>();
  app->RunFrames(30);
  Main::IsDebug = false;
  EXPECT_TRUE(log.Has("初始化任务总数6"));
  long last = -1;
  for (int task = 1; task <= 6; ++task) {
    const std::string prefix = "已完成任务：" + std::to_string(task) + "/6";
    long at = -1;
    // rfind with position 0 tests only the start of the line. The loop does not stop at a match,
    // so the last one counts.
    for (std::size_t i = 0; i < log.lines.size(); ++i)
      if (log.lines[i].rfind(prefix, 0) == 0) at = static_cast<long>(i);
    // A task without a line keeps -1 and fails here too, because the first comparison is already
    // against -1.
    EXPECT_GT(at, last) << "task " << task << " finishes after the one before";
    last = at;
  }
  EXPECT_EQ(app->activeScene().name(), "Animation") << "the home scene replaced the boot scene";
  auto* home = engine::panels::PanelManager::Get().Get<UIHomePanel>();
  // Stops the test before the null panel would be used on the next line.
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->isShown());
  EXPECT_TRUE(SoundManager::Instance().IsBGMPlayingWith("背景音乐"));
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "读取数据"), 1) << "a second boot component starts nothing";
  ASSERT_NE(DataManager::InstanceNotAutoCreate(), nullptr);
  EXPECT_NE(DataManager::Instance().data, nullptr);
  EXPECT_EQ(LocalizationMgr::currentLanguageName, LanguageName::c_english);
  ASSERT_NE(CheckNetWork::InstanceNotAutoCreate(), nullptr);
  EXPECT_TRUE(CheckNetWork::Instance().isStartCheck);

  app->Shutdown();
  // Looked for after Shutdown, which is the point by which the player's data must have been saved.
  EXPECT_TRUE(engine::SaveStore::HasKey("Data"));
  EXPECT_EQ(engine::SaveStore::Load("LanguageName"), static_cast<int>(LanguageName::c_english));
}

TEST_F(BootTest, AfterTheBootTheSoundManagerPlaysPromptsFromThePackage) {
  app->CreateObject("Main").AddComponent<Main>();
  app->RunFrames(30);
  // A boot that did not finish ends the test with its own error, instead of a row of sound
  // failures that hide the cause.
  ASSERT_TRUE(Main::bootDone) << Main::bootError;
  SoundManager& sm = SoundManager::Instance();
  EXPECT_TRUE(sm.PlaySound2D("开始考试，请起步", 1.0f));
  EXPECT_TRUE(sm.IsSoundPlaying("开始考试，请起步"));
  EXPECT_TRUE(sm.PlayBGM("背景音乐", 1.0f, 1.0f));
  EXPECT_TRUE(sm.IsBGMPlaying());
  // An unknown clip is answered with false, not with an exception.
  EXPECT_FALSE(sm.PlaySound2D("no such clip", 1.0f));
  // The other music is still playing at this point, so the check below also shows that the new
  // clip took its place.
  Main::Test();
  EXPECT_TRUE(sm.IsBGMPlayingWith("bgm"));
}
