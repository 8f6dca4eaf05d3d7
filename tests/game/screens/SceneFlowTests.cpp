// The scene flow on the real game: the boot from the build's data folder to the home screen,
// the home buttons' start command into a scene and the end command back home, the refusals,
// a scene that cannot be loaded, the home backdrop and the offline notice.
#include <algorithm>
#include <climits>
#include <condition_variable>
#include <map>
#include <mutex>

#include "ScreensFixture.h"
#include "engine/assets/AssetRuntime.h"
#include "engine/core/EventLog.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/panels/PanelManager.h"
#include "game/flow/AsyncLoadScen.h"
#include "game/core/CarSubject.h"
#include "game/core/CheckNetWork.h"
#include "game/core/SoundManager.h"
#include "game/flow/EndGameComond.h"
#include "game/flow/StartGameComond.h"
#include "game/exam/CarScore.h"
#include "game/screens/HomeSceneMove.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UIGamePanel.h"
#include "game/screens/UIHomePanel.h"
#include "game/screens/UILoadingPanel.h"
#include "game/screens/UIOffLinePanel.h"
#include "game/screens/UITip.h"
#include "engine/ui/Text.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarLightManager.h"
#include "game/vehicle/CarManager.h"
#include "game/assets/BundleStream.h"
#include "tests/game/assets/AssetContent.h"
#include "game/vehicle/cameras/GameCamera.h"

using engine::panels::PanelManager;
using Mode = Enums::CarCurrentSubject;

namespace {

namespace fs = std::filesystem;

// The build's data folder with a package packed from the game's content, one scene left out
// or replaced.
fs::path DataWithScene(const fs::path& root, const std::string& scene, const std::string& replacement = {}) {
  // Copies the content into a scratch pack without the files whose stem is the given scene, then
  // packs it into a fresh data folder. With no replacement the scene is simply absent and its load
  // fails; with one, the given JSON takes its place. The stem filter applies to all four kinds, so
  // a template or panel of the same name would be dropped as well.
  const fs::path content = fs::path(ROADTEST_SOURCE_DIR) / "content";
  const fs::path pack = root / "pack";
  for (const char* kind : {"templates", "panels", "scenes", "atlases"}) {
    if (!fs::exists(content / kind)) continue;
    fs::create_directories(pack / "content" / kind);
    for (const auto& entry : fs::directory_iterator(content / kind))
      if (entry.path().stem() != scene) fs::copy(entry.path(), pack / "content" / kind / entry.path().filename());
  }
  fs::create_directory_symlink(testsupport::BuiltDataFolder().parent_path() / "content-gen" / "clips", pack / "clips");
  const fs::path data = root / "data";
  // Everything except the package is linked from the build, and Pack() below supplies the package
  // that the links leave out.
  testsupport::LinkBuiltDataButPackage(data);
  assettest::ContentFolder folder(pack);
  if (!replacement.empty()) folder.Scene(scene, replacement);
  folder.Pack(data, BundleStream::KEY);
  return data;
}

// Every asset worker kept busy until released, as a disk that stops answering: nothing read
// through the package (a scene's bundle) lands meanwhile. Headless frames stop waiting for
// the reads while the workers are held.
class AssetWorkersHeld {
 public:
  // Parks one blocking job on each worker and returns only when all of them are parked. Settling
  // is switched off first, because a headless frame that waits for reads would otherwise never end
  // while no worker can serve them.
  AssetWorkersHeld() : runtime_(engine::assets::AssetRuntime::Get()) {
    runtime_.SetSettleIo(false);
    engine::assets::AssetSystem& system = runtime_.System();
    const int workers = system.Settings().workerThreads;
    for (int i = 0; i < workers; ++i)
      system.Runner().RunOnWorker(
          [s = state_] {
            // The job reports itself under the mutex and then sleeps, so its worker cannot pick up
            // a second one: with 4 workers, a count of 4 means that all 4 are taken. The predicate
            // covers both spurious wake-ups and a release that comes before the wait.
            std::unique_lock lock(s->mutex);
            ++s->holding;
            s->changed.notify_all();
            s->changed.wait(lock, [&] { return s->released; });
          },
          INT_MAX);
    // Without this wait a worker that had not yet reached its job could still serve the scene's
    // read, and the load would go through.
    std::unique_lock lock(state_->mutex);
    state_->changed.wait(lock, [&] { return state_->holding == workers; });
  }
  // Frees the workers also when a failed ASSERT leaves the test early; they would otherwise stay
  // blocked.
  ~AssetWorkersHeld() { Release(); }
  void Release() {
    {
      // Only the first call has an effect, so a test may release by hand and the destructor may
      // follow. The lock's scope ends before the notify, which lets the woken jobs take the mutex
      // at once.
      std::lock_guard lock(state_->mutex);
      if (state_->released) return;
      state_->released = true;
    }
    state_->changed.notify_all();
    runtime_.SetSettleIo(true);
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    int holding = 0;
    bool released = false;
  };
  engine::assets::AssetRuntime& runtime_;
  // Shared with the jobs, which copy the pointer: Release() does not wait for them to finish, so
  // they may still touch the mutex after this object is gone.
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The first frame at which each thing was seen, sampled at the end of every frame, and the
// log's events with their frames.
struct FlowRecorder {
  // Label to the earliest frame it held; a label that is absent was never seen.
  std::map<std::string, long> first;
  std::vector<std::pair<long, nlohmann::json>> events;
  int hook = 0;
  int listener = 0;

  // Records from two sources with the same frame counter: state sampled at the end of each frame,
  // and events as they are logged. Both callbacks keep references to the recorder and the app, so
  // Stop() must run while both still exist.
  void Start(engine::App& app) {
    hook = app.AddStageHook(engine::FrameStage::EndOfFrame, [this, &app] {
      const long f = static_cast<long>(app.time().frameCount);
      auto& panels = PanelManager::Get();
      Mark("home shown", panels.IsShown<UIHomePanel>(), f);
      // True whenever no home panel exists, so this mark means "left home" only if recording
      // starts with the home screen open. The music mark below depends on its starting state in
      // the same way.
      Mark("home gone", !panels.Get<UIHomePanel>(), f);
      Mark("loading shown", panels.IsShown<UILoadingPanel>(), f);
      Mark("game panel shown", panels.IsShown<UIGamePanel>(), f);
      Mark("music stopped", !SoundManager::Instance().IsBGMPlaying(), f);
      // Sampling must not create the car it looks for, hence the accessor that may return null.
      if (CarControler* car = CarControler::InstanceNotAutoCreate()) Mark("car active", car->object().activeSelf(), f);
      Mark("scene " + app.activeScene().name(), true, f);
      Mark("orders on", GetArchitecture().GetSystem<CarTaskSystem>().isCanGetTask, f);
      Mark("voice", SoundManager::Instance().IsSoundPlaying("开始考试，请起步"), f);
      // The panel is also absent before it first opens, so its absence counts only once it has
      // been seen. The "loading shown" mark above has to be made first for this to work.
      if (first.count("loading shown") && !panels.IsShown<UILoadingPanel>()) Mark("loading gone", true, f);
    });
    listener = engine::EventLog::AddListener([this, &app](const nlohmann::json& e) {
      events.emplace_back(static_cast<long>(app.time().frameCount), e);
    });
  }
  void Stop(engine::App& app) {
    app.RemoveStageHook(hook);
    engine::EventLog::RemoveListener(listener);
  }
  void Mark(const std::string& what, bool now, long frame) {
    // Later sightings are ignored, so a thing that goes and comes back keeps its first frame.
    if (now && !first.count(what)) first[what] = frame;
  }
  long At(const std::string& what) const {
    auto it = first.find(what);
    return it == first.end() ? -1 : it->second;
  }
  // The kind is compared first, so the field is read only from events of that kind. There it must
  // hold a string if present: value() with a string default throws on a number. Returns -1 when
  // nothing matches.
  long EventFrame(const std::string& kind, const std::string& field, const std::string& value) const {
    for (const auto& [f, e] : events)
      if (e.value("event", "") == kind && e.value(field, "") == value) return f;
    return -1;
  }
};

class SceneFlowTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    ScreensSetup::Install();
    // The tests of failed loads read the player's message from this overlay through
    // UITip::instance.
    ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
  }
  void TearDown() override {
    // Comes before the base teardown because the quit test leaves its listener registered, and
    // that lambda refers to locals which no longer exist here.
    engine::EventLog::ResetForTests();
    ScreensTest::TearDown();
  }
  // The real boot scene: its loading screen, the camera rig and the boot component.
  void Boot() {
    engine::Scene& boot = app->CreateScene("Boot");
    app->SetActiveScene(boot);
    GameRunner::LoadBootScene(boot, testsupport::BuiltDataFolder() / "Boot");
    // Stops as soon as the boot reports done, or after 120 frames, when the assertion prints the
    // boot's own error.
    for (int i = 0; i < 120 && !Main::bootDone; ++i) app->RunFrame();
    ASSERT_TRUE(Main::bootDone) << Main::bootError;
  }
  // Tests the condition before each frame, so nothing runs if it already holds. Reaching the limit
  // is silent: callers check the result themselves afterwards. Some conditions also latch what
  // they saw, which works because they are evaluated between frames.
  void RunUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) app->RunFrame();
  }
  UIHomePanel& Home() {
    UIHomePanel* home = PanelManager::Get().Get<UIHomePanel>();
    // An ASSERT inside Boot() leaves only Boot(), so after a failed boot the test goes on to this
    // call; the exception ends it here instead of dereferencing null.
    if (!home) throw std::runtime_error("no home panel");
    return *home;
  }
  // The loading panel must be closed, not merely hidden, so Get() is asked for it rather than
  // IsShown().
  bool AtHome() const {
    return PanelManager::Get().IsShown<UIHomePanel>() && !PanelManager::Get().Get<UILoadingPanel>() &&
           app->activeScene().name() == "Animation";
  }
};

TEST_F(SceneFlowTest, TheBootEndsOnTheHomeScreenWithItsMusicAndTheDisplayCar) {
  Boot();
  EXPECT_EQ(app->activeScene().name(), "Animation");
  EXPECT_TRUE(PanelManager::Get().IsShown<UIHomePanel>());
  EXPECT_TRUE(SoundManager::Instance().IsBGMPlayingWith("背景音乐"));
  EXPECT_EQ(CarSubject::Current(), Mode::None) << "the boot loads the home scene without the loader";
  CarModel* model = CarManager::Instance().currentAppearanceCarModel.Get();
  ASSERT_NE(model, nullptr);
  ASSERT_NE(model->transform().parent(), nullptr);
  EXPECT_EQ(model->transform().parent()->object().name(), "Carrier");
  // The camera stands on the home scene's mark.
  engine::Object* mark = app->activeScene().FindRoot("HomeCameraView");
  ASSERT_NE(mark, nullptr);
  // Within a thousandth of a unit, so a camera still on its way to the mark would fail.
  EXPECT_LT(glm::length(GameCamera::Instance().baseCamera->transform().position() - mark->transform().position()), 1e-3f);
}

TEST_F(SceneFlowTest, FreeDrivingEntersSaiDaoInOrderAndTheEndCommandReturnsHome) {
  Boot();
  FlowRecorder rec;
  rec.Start(*app);
  Home().SaiDaoBtn->Click();
  // Read straight after the click with no frame in between, so the mode must be set inside the
  // click itself.
  EXPECT_EQ(CarSubject::Current(), Mode::SaiDao) << "free driving sets the mode before it sends";
  RunUntil([&] { return rec.At("orders on") >= 0; });
  const long home = rec.At("home gone"), loading = rec.At("loading shown"), scene = rec.EventFrame("scene", "name", "SaiDao"),
             panel = rec.At("game panel shown"), car = rec.At("car active"), closed = rec.At("loading gone"),
             orders = rec.At("orders on");
  // One lower bound is enough for the chain: home is at least 0, and loading, scene, panel, car
  // and closed each have to be no earlier than the one before. A step that never happened is -1
  // and breaks it.
  EXPECT_GE(home, 0);
  EXPECT_LE(home, loading);
  EXPECT_LE(rec.At("music stopped"), loading);
  // Strict, because the loading panel has to be up at the end of at least one frame before the
  // scene arrives. The steps compared with "or equal" may share a frame, as sampling happens once
  // per frame.
  EXPECT_LT(loading, scene);
  EXPECT_LE(scene, panel);
  EXPECT_LE(panel, car);
  EXPECT_LE(car, closed);
  EXPECT_EQ(orders, closed) << "orders are switched on as the loading panel closes";
  EXPECT_EQ(rec.At("voice"), -1) << "no exam voice in free driving";
  EXPECT_EQ(AsyncLoadScen::CarCurrentSubject, Mode::SaiDao);

  app->RunFrames(2);  // the start command's last frame
  // Held on purpose, so that the way home has a pedal to let go and a lamp to put out; the checks
  // after the return would otherwise pass without proving anything.
  CarControler::Instance().SetBrake(true);  // the drive ends with the brake held
  app->RunFrames(2);
  ASSERT_TRUE(CarLightManager::Instance().revresLight->activeSelf()) << "the held brake lights the rear lamp";
  GetArchitecture().SendCommand(EndGameComond());
  RunUntil([&] { return AtHome(); });
  ASSERT_TRUE(AtHome());
  EXPECT_EQ(CarSubject::Current(), Mode::Animation) << "after a drive the mode is Animation, not None";
  EXPECT_FALSE(GetArchitecture().GetSystem<CarTaskSystem>().isCanGetTask) << "the end command stops the orders";
  EXPECT_FALSE(CarControler::Instance().object().activeSelf());
  EXPECT_FALSE(CarControler::Instance().brakeHeld()) << "the pedals are let go on the way home";
  EXPECT_FALSE(CarLightManager::Instance().revresLight->activeSelf()) << "the car at home shows no brake lamp";
  EXPECT_TRUE(SoundManager::Instance().IsBGMPlayingWith("背景音乐"));
  engine::Object* mark = app->activeScene().FindRoot("HomeCameraView");
  ASSERT_NE(mark, nullptr);
  EXPECT_LT(glm::length(GameCamera::Instance().baseCamera->transform().position() - mark->transform().position()), 1e-3f)
      << "the view comes home with the player";
  rec.Stop(*app);
}

// The score is not the tests' alone: a free drive's launch puts the car on the town's start mark
// with a fresh 100, its collisions cost points as on the road, and the game screen shows it.
TEST_F(SceneFlowTest, FreeDrivingShowsTheScoreAsTheTestsDo) {
  Boot();
  // Starts from 0 so that the 100 read later can only have been given by the launch.
  CarScore::instance().score = 0.0f;  // a test failed before
  FlowRecorder rec;
  rec.Start(*app);
  Home().SaiDaoBtn->Click();
  RunUntil([&] { return PanelManager::Get().IsShown<UIGamePanel>() && !PanelManager::Get().Get<UILoadingPanel>(); });
  rec.Stop(*app);
  ASSERT_EQ(app->activeScene().name(), "SaiDao");
  UIGamePanel& game = *PanelManager::Get().Get<UIGamePanel>();
  ASSERT_NE(game.ScoreText.Get(), nullptr);
  EXPECT_TRUE(game.ScoreText->object().activeInHierarchy());
  EXPECT_TRUE(game.ScoreText->object().transform().parent()->object().activeInHierarchy()) << "its box too";
  // The loop does not stop at a hit, so this ends as the frame of the last event that set 100, and
  // stays -1 if there was none. It is compared with the frame at which the game panel first logged
  // an event.
  long scored = -1;
  for (const auto& [f, e] : rec.events)
    if (e.value("event", "") == "score" && e.value("value", -1.0) == 100.0) scored = f;
  const long opened = rec.EventFrame("panel", "name", "UIGamePanel");
  ASSERT_GE(opened, 0);
  EXPECT_GE(scored, opened) << "the launch gives 100 with the game screen open";
  EXPECT_EQ(game.ScoreText->text, "100");
  // No frame runs before the text is read, so the label must follow the score change at once, from
  // 100 to 0.
  CarScore::instance().setScoreData(Enums::SubjectScore::testDeadTwo);
  EXPECT_EQ(game.ScoreText->text, "0");
}

// The loading panel's slider while the closed ground loads: it eases up from the template's
// 0 and stays below 0.99 (no jump), is set to 1 when the scene is ready and stays full until
// the panel closes.
TEST_F(SceneFlowTest, TheLoadingSliderEasesUpThenFillsAndStaysFull) {
  Boot();
  std::vector<float> values;
  // Samples once per frame and only while the panel is shown. The lambda writes to a local vector,
  // so the hook is removed before the values are examined.
  const int hook = app->AddStageHook(engine::FrameStage::EndOfFrame, [&] {
    UILoadingPanel* loading = PanelManager::Get().Get<UILoadingPanel>();
    if (loading && loading->isShown()) values.push_back(loading->progressSlider->value());
  });
  Home().SubjectTwoButton->Click();
  RunUntil([&] { return app->activeScene().name() == "Game1" && !PanelManager::Get().Get<UILoadingPanel>(); });
  app->RemoveStageHook(hook);
  ASSERT_GE(values.size(), 3u);
  // Exact equality, since the slider is set to 1 and not eased there. A run such as 0.2, 0.5, 1, 1
  // passes; 0.2, 0.995, 1 fails for coming too close before the scene is ready, and 0.5, 0.4, 1
  // for falling.
  const auto full = std::find(values.begin(), values.end(), 1.0f);
  ASSERT_NE(full, values.end()) << "the slider is full when the scene is ready";
  ASSERT_NE(full, values.begin()) << "it eased up first";
  for (auto it = values.begin(); it != full; ++it) {
    EXPECT_LT(*it, 0.99f);
    if (it != values.begin()) {
      EXPECT_GE(*it, *(it - 1)) << "it only rises";
    }
  }
  EXPECT_GT(values.front(), 0.0f) << "the ease moved it";
  for (auto it = full; it != values.end(); ++it) EXPECT_EQ(*it, 1.0f) << "and stays full";
}

TEST_F(SceneFlowTest, RefusedAndIgnoredCommandsChangeNothing) {
  Boot();
  // A mode without a scene: nothing closes, nothing loads.
  GetArchitecture().SendCommand(StartGameComond(Mode::None));
  // A value cast from outside the known modes must be refused just as None is.
  GetArchitecture().SendCommand(StartGameComond(static_cast<Mode>(9)));
  app->RunFrames(5);
  EXPECT_TRUE(AtHome());
  // The loader's own mode is untouched too, so the refusal comes before anything is recorded.
  EXPECT_EQ(AsyncLoadScen::CarCurrentSubject, Mode::None);

  // A second command while one runs is ignored: the drive goes on into SaiDao.
  FlowRecorder rec;
  rec.Start(*app);
  Home().SaiDaoBtn->Click();
  // Both commands go out before a single frame has run, while the start from the click is still
  // under way.
  GetArchitecture().SendCommand(EndGameComond());
  GetArchitecture().SendCommand(StartGameComond(Mode::SaiDao));
  RunUntil([&] { return rec.At("orders on") >= 0; });
  // Counts scene events of whatever name. An end command that got through would add the home
  // scene, and a repeated start a second SaiDao, making it 2.
  int saiDaoScenes = 0;
  for (const auto& [f, e] : rec.events)
    if (e.value("event", "") == "scene") ++saiDaoScenes;
  EXPECT_EQ(saiDaoScenes, 1);
  EXPECT_EQ(app->activeScene().name(), "SaiDao");
  EXPECT_TRUE(PanelManager::Get().IsShown<UIGamePanel>());
  rec.Stop(*app);
}

TEST_F(SceneFlowTest, ASceneThatCannotLoadTakesThePlayerHomeWithATip) {
  // Has to precede Boot(), which already reads from the data folder.
  engine::DataFolder::SetReadOnly(DataWithScene(folder / "nogame1", "Game1"));
  Boot();
  ASSERT_NE(UITip::instance.Get(), nullptr);
  engine::ui::Text* banner = UITip::instance->object().FindDeep("Content")->GetComponent<engine::ui::Text>();
  ASSERT_NE(banner, nullptr);
  // Latched, because the message may have left the banner by the time the home screen is back. The
  // condition below needs both, though not in the same frame.
  bool said = false;
  // This package has no closed ground: its load fails.
  Home().SubjectTwoButton->Click();
  EXPECT_EQ(CarSubject::Current(), Mode::SubjectTwo);
  RunUntil([&] {
    said = said || banner->text == "场景“Game1”加载失败，已返回首页";
    return said && AtHome();
  });
  EXPECT_TRUE(said) << "the tip says why";
  ASSERT_TRUE(AtHome());
  EXPECT_EQ(CarSubject::Current(), Mode::Animation);
  // The flow is free again: free driving still starts.
  Home().SaiDaoBtn->Click();
  // A flow still marked as running would ignore this second start, as the test of ignored commands
  // shows, and the scene would never change.
  RunUntil([&] { return app->activeScene().name() == "SaiDao" && !PanelManager::Get().Get<UILoadingPanel>(); });
  EXPECT_EQ(app->activeScene().name(), "SaiDao");
}

// The closed ground's load never passes 90 % (the asset workers are held): after 10 s of real
// time the loader gives up, the player is taken home and the tip says the load timed out.
TEST_F(SceneFlowTest, ASceneThatStallsForTenSecondsTakesThePlayerHomeWithATip) {
  Boot();
  FlowRecorder rec;
  rec.Start(*app);
  // The stall is measured on the fixture's real-time clock, which running a frame does not move.
  // Each step adds 1/60 s by hand, so 600 steps make 10 s.
  auto frame = [&] {
    realNow += 1.0 / 60.0;
    app->RunFrame();
  };
  // Taken after Boot(), which needs the workers for its own reads, and before the click whose load
  // is to hang.
  AssetWorkersHeld held;
  Home().SubjectTwoButton->Click();
  const double clicked = realNow;
  // Up to 1200 steps, 20 s, twice the stall limit, so a loader that never gives up ends in the
  // assertion below and not in an endless loop.
  for (int i = 0; i < 1200 && CarSubject::Current() != Mode::Animation; ++i) {
    frame();
    ASSERT_EQ(app->activeScene().name(), "Animation") << "nothing has loaded";
    if (CarSubject::Current() == Mode::SubjectTwo) {
      ASSERT_TRUE(PanelManager::Get().IsShown<UILoadingPanel>()) << "the loading panel stays while the load waits";
    }
  }
  ASSERT_EQ(CarSubject::Current(), Mode::Animation) << "the loader gave up";
  EXPECT_GE(realNow - clicked, AsyncLoadScen::kStallSeconds);
  // A margin of 0.2 s is 12 steps at 1/60 s.
  EXPECT_LT(realNow - clicked, AsyncLoadScen::kStallSeconds + 0.2) << "and not much later";
  // The home scene comes through the same workers; still held, they would keep the player from
  // ever arriving.
  held.Release();  // the way home reads its scene again

  engine::ui::Text* banner = UITip::instance->object().FindDeep("Content")->GetComponent<engine::ui::Text>();
  const std::string why = "场景“Game1”加载超时，已返回首页";
  bool said = false;
  // Uses its own loop because RunUntil() runs frames without moving the real-time clock.
  for (int i = 0; i < 600 && !(said && AtHome()); ++i) {
    frame();
    said = said || banner->text == why;
  }
  EXPECT_TRUE(said) << "the tip says the load timed out";
  ASSERT_TRUE(AtHome());
  EXPECT_GE(rec.EventFrame("tip", "text", why), 0) << "and the event log has it";
  EXPECT_EQ(rec.EventFrame("scene", "name", "Game1"), -1);
  EXPECT_LT(rec.EventFrame("mode", "value", "SubjectTwo"), rec.EventFrame("mode", "value", "Animation"));
  EXPECT_EQ(CarSubject::Current(), Mode::Animation);
  EXPECT_EQ(AsyncLoadScen::CarCurrentSubject, Mode::Animation);
  EXPECT_FALSE(CarControler::Instance().object().activeSelf());
  EXPECT_TRUE(SoundManager::Instance().IsBGMPlayingWith("背景音乐")) << "the home screen as ever";
  rec.Stop(*app);
}

TEST_F(SceneFlowTest, ASceneWithoutStartMarksTakesThePlayerHomeToo) {
  // This scene loads without error but holds nothing except a floor, so the failure comes after
  // loading, when the car is to be placed. The message expected below therefore differs from the
  // one for a failed load.
  engine::DataFolder::SetReadOnly(DataWithScene(folder / "bare", "SaiDao", R"({"scene": "SaiDao", "roots": [
      {"name": "Ground", "position": [0, -1, 0], "components": [{"type": "BoxCollider", "size": [100, 2, 100]}]}]})"));
  Boot();
  engine::ui::Text* banner = UITip::instance->object().FindDeep("Content")->GetComponent<engine::ui::Text>();
  bool said = false;
  Home().SaiDaoBtn->Click();
  RunUntil([&] {
    said = said || banner->text == "无法进入场景“SaiDao”，已返回首页";
    return said && AtHome();
  });
  EXPECT_TRUE(said);
  EXPECT_TRUE(AtHome()) << "not left on the loading screen";
  // Orders are switched on at the end of a successful launch, and a launch broken off here must
  // not get that far.
  EXPECT_FALSE(GetArchitecture().GetSystem<CarTaskSystem>().isCanGetTask);
}

TEST(HomeSceneMoveStep, ATileWrapsOnlyWhenStrictlyPastItsThreshold) {
  engine::App app;
  struct Case {
    float z, threshold, respawn, expectedZ;
    bool swapped;
  };
  // Each pair puts a tile exactly on its threshold and then just past it: at -393 it stays, at
  // -393.01 it moves to 429. It lands on the respawn point itself; the 0.01 overshoot is not
  // carried over to 428.99.
  const Case cases[] = {
      {-393.0f, HomeSceneMove::kHouseThreshold, HomeSceneMove::kHouseRespawn, -393.0f, false},
      {-393.01f, HomeSceneMove::kHouseThreshold, HomeSceneMove::kHouseRespawn, 429.0f, true},
      {-114.0f, HomeSceneMove::kStreetThreshold, HomeSceneMove::kStreetRespawn, -114.0f, false},
      {-114.5f, HomeSceneMove::kStreetThreshold, HomeSceneMove::kStreetRespawn, 137.54f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    engine::Object& mover = app.CreateObject("Mover");
    HomeSceneMove& move = mover.AddComponent<HomeSceneMove>();
    move.moveSpeed = 0.0f;  // the wrap alone
    engine::Object& a = app.CreateObject("A");
    engine::Object& b = app.CreateObject("B");
    a.transform().SetPosition({3.0f, 1.0f, c.z});
    engine::Handle<engine::Object> w(&a), o(&b);
    // The two handles are swapped in place when the tile wraps, so the local w tells afterwards
    // which tile is watched.
    move.Step(w, o, c.threshold, c.respawn, 0.02f);
    EXPECT_FLOAT_EQ(a.transform().position().z, c.expectedZ);
    EXPECT_FLOAT_EQ(a.transform().position().x, 3.0f) << "x and y stay";
    EXPECT_EQ(w.Get() == &b, c.swapped) << "the tile in front is watched next";
  }
}

TEST_F(SceneFlowTest, TheHomeBackdropNeverOpensAGap) {
  Boot();
  HomeSceneMove* move = app->FindActiveComponent<HomeSceneMove>();
  ASSERT_NE(move, nullptr);
  // Each pair is two tiles one period apart, and the scene's tiles are a metre longer than the
  // period: over many wraps the spacing must stay within that overlap, or the strip opens.
  const float housePeriod = (HomeSceneMove::kHouseRespawn - HomeSceneMove::kHouseThreshold) / 2.0f;
  // Two tiles share the run from respawn to threshold, so each covers half of it: for the houses
  // (429 + 393) / 2 = 411 m, for the streets (137.54 + 114) / 2 = 125.77 m.
  const float streetPeriod = (HomeSceneMove::kStreetRespawn - HomeSceneMove::kStreetThreshold) / 2.0f;
  const float step = 0.5f;  // m, well inside the tiles' 1 m overlap
  for (int i = 0; i < 60 * 90; ++i) {  // 90 s: several street wraps and two house wraps
    app->RunFrame();
    // The distance is taken without sign because the tiles change places at each wrap. Since a
    // wrapped tile lands on a fixed point, its overshoot goes into the spacing: 0.1 m past the
    // threshold can turn 411 into 411.1, which the tolerance must absorb.
    const float h = std::abs(move->house1->transform().position().z - move->house2->transform().position().z);
    const float s = std::abs(move->street1->transform().position().z - move->street2->transform().position().z);
    ASSERT_NEAR(h, housePeriod, step) << "frame " << i << " houses at " << move->house1->transform().position().z << ", "
                                      << move->house2->transform().position().z;
    ASSERT_NEAR(s, streetPeriod, step) << "frame " << i << " streets at " << move->street1->transform().position().z << ", "
                                       << move->street2->transform().position().z;
  }
}

// The network setting switched off in the middle of a drive, as a player's "--set network=off"
// or a lost connection reads: the watchdog's next check opens the notice over the game screen.
TEST_F(SceneFlowTest, TheOfflineNoticeChecksTwoSecondsAndClosesWhenTheNetworkIsBack) {
  // Takes out the fixture's probe, so that the "network" setting decides. It is on during the
  // boot, because the game quits when it starts offline.
  engine::NetworkReachability::SetProbe(nullptr);
  engine::Settings::Override("network", "on");
  Boot();
  Home().SaiDaoBtn->Click();
  RunUntil([&] { return PanelManager::Get().IsShown<UIGamePanel>() && !PanelManager::Get().Get<UILoadingPanel>(); });
  ASSERT_EQ(app->activeScene().name(), "SaiDao");
  CheckNetWork& watchdog = CheckNetWork::Instance();
  engine::Settings::Override("network", "off");
  // One jump of 16 s makes the watchdog's periodic check due in a single frame.
  realNow += 16.0;
  app->RunFrame();
  UIOffLinePanel* notice = PanelManager::Get().Get<UIOffLinePanel>();
  ASSERT_NE(notice, nullptr) << "the periodic check finds the loss";
  EXPECT_EQ(notice->level(), engine::panels::PanelLevel::PopUp);
  EXPECT_TRUE(PanelManager::Get().IsShown<UIGamePanel>()) << "over the drive";
  // The watchdog pauses while its notice is up, so further checks do not pile on more notices.
  EXPECT_FALSE(watchdog.isStartCheck);
  EXPECT_TRUE(notice->Retrybtn->object().activeSelf());
  EXPECT_FALSE(notice->tipPanel->object().activeSelf());

  notice->Retrybtn->Click();
  EXPECT_FALSE(notice->Retrybtn->object().activeSelf());
  EXPECT_TRUE(notice->tipPanel->object().activeSelf());
  // Half a second, a quarter of the 2 s check: long enough to type some of the text, too short to
  // finish its 23 characters.
  for (int i = 0; i < 30; ++i) {
    realNow += 1.0 / 60.0;
    app->RunFrame();
  }
  const std::string typing = notice->tipTxt->text;
  EXPECT_LT(typing.size(), std::string("Checking the network...").size()) << "the check text types";
  // Two more seconds bring the total to 2.5 s, past the end of the check, so the verdict has
  // replaced the typed text and the button is back.
  for (int i = 0; i < 120; ++i) {
    realNow += 1.0 / 60.0;
    app->RunFrame();
  }
  EXPECT_EQ(notice->tipTxt->text, "No network found. Check the connection and try again");
  EXPECT_TRUE(notice->Retrybtn->object().activeSelf());
  // A typing routine still running would overwrite the verdict during these frames.
  app->RunFrames(90);
  EXPECT_EQ(notice->tipTxt->text, "No network found. Check the connection and try again") << "the typing stopped with the check";

  notice->Retrybtn->Click();
  // Still offline 1 s into the second check; the network returns and is found at 1.5 s, inside the
  // 2 s window. This shows that the check keeps looking until its time is up.
  realNow += 1.0;
  app->RunFrame();
  engine::Settings::Override("network", "on");
  realNow += 0.5;
  app->RunFrame();
  app->RunFrame();
  EXPECT_EQ(PanelManager::Get().Get<UIOffLinePanel>(), nullptr) << "reachable within 2 s: the notice closes";
  EXPECT_TRUE(watchdog.isStartCheck) << "and the watchdog resumes";
}

TEST_F(SceneFlowTest, TheHomeScreenQuitsWithoutANetworkAndSaysWhy) {
  network = engine::Reachability::NotReachable;
  std::vector<nlohmann::json> quits;
  engine::EventLog::AddListener([&](const nlohmann::json& e) {
    if (e.value("event", "") == "quit") quits.push_back(e);
  });
  // The steps of Boot() are repeated here because that helper insists on a finished boot, while
  // this one must end in a quit.
  engine::Scene& boot = app->CreateScene("Boot");
  app->SetActiveScene(boot);
  GameRunner::LoadBootScene(boot, testsupport::BuiltDataFolder() / "Boot");
  // As in a window a player sits at: the notice is shown, and the game waits for it to close.
  std::vector<engine::MessageBoxText> notices;
  // Starts as true so that the later check fails if the presenter is never called.
  bool quitWhileShown = true;
  std::size_t quitEventsWhileShown = 0;
  // Runs at the moment the notice is shown and takes a snapshot of what has happened by then. The
  // expected order is the quit event, then the notice, then the quit request.
  engine::SystemMessageBox::Get().SetPresenter([&](const engine::MessageBoxText& notice) {
    notices.push_back(notice);
    quitWhileShown = app->quitRequested();
    quitEventsWhileShown = quits.size();
  });
  for (int i = 0; i < 120 && !app->quitRequested(); ++i) app->RunFrame();
  EXPECT_TRUE(app->quitRequested());
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].value("reason", ""), "offline");
  ASSERT_EQ(notices.size(), 1u) << "one notice says why";
  EXPECT_EQ(notices[0].kind, engine::MessageBoxKind::Error);
  EXPECT_NE(notices[0].text.find("No network connection"), std::string::npos) << notices[0].text;
  EXPECT_FALSE(quitWhileShown) << "the quit waits until the notice is closed";
  EXPECT_EQ(quitEventsWhileShown, 1u) << "the event log says it as before, first";
}

}  // namespace
