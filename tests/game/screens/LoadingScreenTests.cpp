/*
 * Checks how a failed start-up is shown to the player, in the two places where it can appear. The
 * first test loads the boot scene, queues its own start-up tasks in the boot state and lets the
 * scheduler run them until one throws, then reads the loading screen and the message box. The
 * second removes the boot screen and calls the state's error callback directly, expecting the
 * loading panel to take over. Both need one frame after loading, because the boot state gets its
 * screen parts and callback only then.
 */
#include <stdexcept>
#include <vector>

#include "ScreensFixture.h"
#include "engine/panels/PanelManager.h"
#include "engine/platform/SystemMessageBox.h"
#include "engine/store/AtomicFile.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UILoadingPanel.h"
#include "tests/support/FromContent.h"

using engine::tasks::Deferred;
using engine::tasks::Task;

TEST_F(ScreensTest, TheBootSceneShowsProgressAndTheErrorOfAFailedStep) {
  engine::Scene& boot = app->CreateScene("Boot");
  app->SetActiveScene(boot);
  GameRunner::LoadBootScene(boot, testsupport::BuiltDataFolder() / "Boot");
  ASSERT_NE(app->persistentScene().FindRoot("GameCamera"), nullptr) << "the camera rig comes with the boot scene and stays";
  Main* main = boot.FindRoot("Main")->GetComponent<Main>();
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->initPanel.Alive() && main->initLoadProgress.Alive() && main->initErrorText.Alive());
  // The flag is static and has to be set before the first frame, when Start runs.
  Main::isInit = true;  // this test drives the chain itself
  Frames(1);            // Start copies the screen's parts into the boot state

  auto state = main->state;
  // The three tasks cover success, failure and a task queued behind the failure. The first
  // finishes after a frame, the second waits a frame and throws, and the third would raise the
  // progress if it were still run and counted.
  state->taskList.emplace_back([]() -> Task<void> { co_await engine::tasks::NextFrame(); });
  state->taskList.emplace_back([]() -> Task<void> {
    co_await engine::tasks::NextFrame();
    throw std::runtime_error("lb_caritem.bytes: broken");
  });
  state->taskList.emplace_back([]() -> Task<void> { co_return; });
  // The total is the divisor of the progress bar: one finished task out of three leaves the fill
  // at 1/3, which is checked below.
  state->totalTaskCount = 3;
  engine::tasks::Scheduler::Get().SetFailureHandler([](const std::string&, std::exception_ptr) {});
  std::vector<engine::MessageBoxText> notices;
  // The presenter collects the box texts in a local list, so they can be counted and read. It must
  // be in place before the chain starts.
  engine::SystemMessageBox::Get().SetPresenter([&](const engine::MessageBoxText& n) { notices.push_back(n); });
  engine::tasks::Scheduler::Get().Forget(Main::RunStartUp(state));
  // The tasks wait only two frames between them; the rest leave time for the error screen to be
  // drawn and the box to follow it.
  Frames(10);
  EXPECT_NEAR(main->initLoadProgress->fillAmount, 1.0f / 3.0f, 1e-6f);
  EXPECT_TRUE(main->initPanel->activeSelf()) << "the loading screen stays";

  // It reads as a failure: a plain title and the reason, nothing that says loading goes on.
  engine::Object& screen = *main->initPanel;
  EXPECT_EQ(screen.FindDeep("Title")->GetComponent<engine::ui::Text>()->text, "启动失败");
  EXPECT_EQ(main->initErrorText->text, "lb_caritem.bytes: broken");
  EXPECT_TRUE(main->initErrorText->object().activeInHierarchy());
  EXPECT_FALSE(main->initLoadProgress->object().activeInHierarchy()) << "no progress bar";
  EXPECT_FALSE(screen.FindDeep("LoadingText")->activeInHierarchy()) << "no \"正在加载…\"";
  // Where a player sits at the window, one box says the same once the screen has been drawn.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].text.find("lb_caritem.bytes: broken"), std::string::npos) << notices[0].text;
}

// When the home scene has already replaced the boot scene, the failure shows on the loading
// panel instead, in the same way.
TEST_F(ScreensTest, AFailureAfterTheBootSceneIsGoneShowsOnTheLoadingPanel) {
  // The panels must be loaded first, since the error is expected on UILoadingPanel once the boot
  // screen is gone.
  testsupport::LoadPanelsFromContent();
  engine::Scene& boot = app->CreateScene("Boot");
  app->SetActiveScene(boot);
  GameRunner::LoadBootScene(boot, testsupport::BuiltDataFolder() / "Boot");
  Main* main = boot.FindRoot("Main")->GetComponent<Main>();
  Main::isInit = true;
  Frames(1);
  auto state = main->state;
  // Only the canvas is destroyed, and immediately, so its parts are already gone when showError is
  // called. The state was fetched beforehand and is still used afterwards.
  app->DestroyImmediate(*boot.FindRoot("LoadingCanvas"));
  ASSERT_TRUE(state->showError);
  state->showError("start-up task 6: HomeScene.json: broken");
  Frames(3);

  // The test never opens the panel itself, so finding it here shows that showError did.
  auto* panel = engine::panels::PanelManager::Get().Get<UILoadingPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isShown());
  engine::Object& root = panel->object();
  EXPECT_EQ(root.FindDeep("Title")->GetComponent<engine::ui::Text>()->text, "启动失败");
  engine::Object* reason = root.FindDeep("ReasonText");
  ASSERT_NE(reason, nullptr);
  EXPECT_TRUE(reason->activeInHierarchy());
  EXPECT_EQ(reason->GetComponent<engine::ui::Text>()->text, "start-up task 6: HomeScene.json: broken");
  EXPECT_FALSE(panel->progressSlider->object().activeInHierarchy());
  EXPECT_FALSE(root.FindDeep("LoadingText")->activeInHierarchy());
}
