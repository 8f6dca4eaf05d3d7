// The whole boot on the real data folder, with every component kind of the game registered.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../core/GameTestFixture.h"
#include "engine/core/EventLog.h"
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
// Log lines, with scene events among them as "event scene NAME" in the order they came.
struct LogCapture {
  // Log lines and scene events share this one list, so comparing two indexes tells which came
  // first; separate lists would lose that order.
  std::vector<std::string> lines;
  // Id from AddListener, kept because the destructor needs it to unregister; -1 until the
  // constructor has run.
  int listener = -1;
  // Both callbacks capture this, so the object has to stay where it was constructed: a copy or
  // move would leave them writing to the old address.
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    listener = engine::EventLog::AddListener([this](const nlohmann::json& e) {
      if (e.value("event", "") == "scene") lines.push_back("event scene " + e.value("name", ""));
    });
  }
  // Both hooks are taken off before lines is destroyed; anything logged later would otherwise be
  // written into a dead vector.
  ~LogCapture() {
    engine::EventLog::RemoveListener(listener);
    engine::Log::SetSink(nullptr);
  }
  bool Has(const std::string& s) const { return std::find(lines.begin(), lines.end(), s) != lines.end(); }
  // rfind with position 0 can match only at the very start, so a prefix found later in a line does
  // not count.
  int CountStartingWith(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // The first line starting with `prefix`, -1 when none.
  long IndexOf(const std::string& prefix) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
    return -1;
  }
};
}  // namespace

class BootTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    GameRunner::RegisterComponents();
    ScreensSetup::Install();
  }
};

// Boots with two Main components to show that a single chain of six tasks runs, then checks each
// task's place in the log and what the boot leaves behind.
TEST_F(BootTest, TheRealBootReadsDataAppliesLanguageAndStartsTheWatchdogOnce) {
  LogCapture log;
  Main::IsDebug = true;
  app->CreateObject("Main").AddComponent<Main>();
  app->CreateObject("Main again").AddComponent<Main>();
  app->RunFrames(30);
  // The flag is static, so it is cleared here, ahead of the first ASSERT that could leave the test
  // early with it still on.
  Main::IsDebug = false;
  // The whole chain, in order: each task with a line it logs (or an event it causes) while it
  // runs. Every task must start after the one before has completed and complete before the
  // next one starts.
  const std::vector<std::pair<std::string, std::string>> chain = {
      {"DataManager.InitData", "读取数据"},
      {"ConfigModel.InitConfig", "开始初始化配置表"},
      {"LocalizationMgr.InitLanguage", "开始初始化多语言"},
      {"InitializePackage.Init", "开始初始化ab资源"},
      {"Main.InitGameGo", "当前车辆模型=>"},
      {"Main.LoadScene", "event scene Animation"},
  };
  const std::string total = std::to_string(chain.size());
  EXPECT_TRUE(log.Has("初始化任务总数" + total));
  EXPECT_EQ(log.CountStartingWith("已完成任务："), static_cast<int>(chain.size()));
  EXPECT_TRUE(Main::bootDone) << Main::bootError;
  // Starts below index 0, so the first task may log on the very first line.
  long previousDone = -1;
  for (std::size_t i = 0; i < chain.size(); ++i) {
    SCOPED_TRACE(chain[i].first);
    const long started = log.IndexOf(chain[i].second);
    // The counter in the line is one-based: i = 0 looks for 1/6 and i = 5 for 6/6.
    const long done = log.IndexOf("已完成任务：" + std::to_string(i + 1) + "/" + total);
    ASSERT_GE(started, 0) << "the task ran";
    ASSERT_GE(done, 0) << "the task completed";
    EXPECT_GT(started, previousDone) << "it started after the task before it completed";
    EXPECT_LT(started, done);
    previousDone = done;
  }
  EXPECT_EQ(app->activeScene().name(), "Animation") << "the home scene replaced the boot scene";
  auto* home = engine::panels::PanelManager::Get().Get<UIHomePanel>();
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->isShown());
  EXPECT_TRUE(SoundManager::Instance().IsBGMPlayingWith("背景音乐"));
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "读取数据"), 1) << "a second boot component starts nothing";
  ASSERT_NE(DataManager::InstanceNotAutoCreate(), nullptr);
  EXPECT_NE(DataManager::Instance().data, nullptr);
  EXPECT_EQ(LocalizationMgr::currentLanguageName, LanguageName::c_english);
  ASSERT_NE(CheckNetWork::InstanceNotAutoCreate(), nullptr);
  EXPECT_TRUE(CheckNetWork::Instance().isStartCheck);

  // The store is read after Shutdown, so these checks cover what has been saved by the time the
  // app has ended.
  app->Shutdown();
  EXPECT_TRUE(engine::SaveStore::HasKey("Data"));
  EXPECT_EQ(engine::SaveStore::Load("LanguageName"), static_cast<int>(LanguageName::c_english));
}

TEST_F(BootTest, AfterTheBootTheSoundManagerPlaysPromptsFromThePackage) {
  app->CreateObject("Main").AddComponent<Main>();
  app->RunFrames(30);
  ASSERT_TRUE(Main::bootDone) << Main::bootError;
  SoundManager& sm = SoundManager::Instance();
  EXPECT_TRUE(sm.PlaySound2D("开始考试，请起步", 1.0f));
  EXPECT_TRUE(sm.IsSoundPlaying("开始考试，请起步"));
  EXPECT_TRUE(sm.PlayBGM("背景音乐", 1.0f, 1.0f));
  EXPECT_TRUE(sm.IsBGMPlaying());
  EXPECT_FALSE(sm.PlaySound2D("no such clip", 1.0f));
  // Test is expected to leave bgm as the playing music in place of the track started above.
  Main::Test();
  EXPECT_TRUE(sm.IsBGMPlayingWith("bgm"));
}
