#include <stdexcept>

#include "ScreensFixture.h"
#include "engine/store/AtomicFile.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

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
  Main::isInit = true;  // this test drives the chain itself
  Frames(1);            // Start copies the screen's parts into the boot state

  auto state = main->state;
  state->taskList.emplace_back([]() -> Task<void> { co_await engine::tasks::NextFrame(); });
  state->taskList.emplace_back([]() -> Task<void> {
    co_await engine::tasks::NextFrame();
    throw std::runtime_error("lb_caritem.bytes: broken");
  });
  state->taskList.emplace_back([]() -> Task<void> { co_return; });
  state->totalTaskCount = 3;
  engine::tasks::Scheduler::Get().SetFailureHandler([](const std::string&, std::exception_ptr) {});
  engine::tasks::Scheduler::Get().Forget(Main::RunStartUp(state));
  Frames(10);
  EXPECT_NEAR(main->initLoadProgress->fillAmount, 1.0f / 3.0f, 1e-6f);
  EXPECT_TRUE(main->initPanel->activeSelf()) << "the loading screen stays";
  EXPECT_NE(main->initErrorText->text.find("lb_caritem.bytes: broken"), std::string::npos);
}
