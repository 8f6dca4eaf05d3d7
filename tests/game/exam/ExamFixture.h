#pragma once
// The examination on the real car and real physics: booted to the player's car, a drive scene
// from the package (or a course built in the test), the tip banner with every tip held in its
// queue (so a test reads the texts in the order they were sent), stand-ins for the result panels
// that count their openings, and the event log recorded.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SceneDocument.h"
#include "engine/core/EventLog.h"
#include "engine/panels/PanelManager.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/Text.h"
#include "game/assets/ResLoader.h"
#include "game/core/CarSubject.h"
#include "game/exam/CarPos.h"
#include "game/exam/CarRayOrColliderCast.h"
#include "game/exam/CarScore.h"
#include "game/exam/CarStateManager.h"
#include "game/screens/RegisterScreenComponents.h"
#include "game/screens/ScreensSetup.h"
#include "game/screens/UITip.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace examtest {

using Subject = Enums::CarCurrentSubject;
using State = Enums::CarState;

class ExamTest : public vehicletest::VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    engine::ui::RegisterUiComponents();
    RegisterScreenComponents();
    SetMode(Subject::SubjectTwo);
    listener = engine::EventLog::AddListener([this](const nlohmann::json& e) { events.push_back(e); });
    rig->Boot();
    engine::panels::PanelManager::Get().SetTemplateLoader([](const std::string& name) {
      engine::panels::PanelTemplate t;
      const engine::ComponentTypeInfo* info = engine::ComponentRegistry::Get().Find(name);
      if (!info) return t;
      t.tree = std::make_unique<engine::Object>(name);
      t.tree->AttachComponent(info->create());
      if (name == "UIGamePanel") {
        engine::Object& score = t.tree->AdoptChild(std::make_unique<engine::Object>("ScoreText"));
        score.AddComponent<engine::ui::Text>();
      }
      return t;
    });
    engine::Object& overlay = ScreensSetup::CreateTipOverlay(testsupport::BuiltDataFolder() / "Boot" / "UITip.json");
    (void)overlay;
    rig->RunFrames(2);
    ASSERT_NE(UITip::instance.Get(), nullptr);
    // Busy for good: every tip waits in the queue, in the order it was sent.
    UITip::instance->isShowing = true;
  }
  void TearDown() override {
    engine::EventLog::RemoveListener(listener);
    VehicleTest::TearDown();
  }

  // Builds the package's scene document into a scene of its own and makes it active.
  void LoadScene(const std::string& name) {
    auto handle = ResLoader::Instance().LoadSceneAsync(name);
    ASSERT_TRUE(rig->RunUntil([&] { return handle.IsDone(); }, 10.0));
    auto document = handle.Get<engine::assets::SceneDocument>();
    ASSERT_NE(document, nullptr) << handle.Error();
    engine::Scene& scene = app().CreateScene(document->SceneName());
    app().SetActiveScene(scene);
    document->Build(scene);
  }
  // The drive's launch in `subject` onto the scene's current start mark.
  void Launch(Subject subject) {
    SetMode(subject);
    rig->RunToEnd(car().InitGameCar_Lancher());
  }

  // The car put at a pose, standing.
  void Teleport(float x, float y, float z, float yaw) {
    car().transform().SetPositionAndRotation({x, y, z}, engine::EulerToQuat({0.0f, yaw, 0.0f}));
    rig->body().SetVelocity(engine::Vec3{0.0f});
    rig->body().SetAngularVelocity(engine::Vec3{0.0f});
  }

  std::vector<std::string> Tips() const {
    const UITip* tip = UITip::instance.Get();
    return tip ? std::vector<std::string>(tip->allNeedShowTxt.begin(), tip->allNeedShowTxt.end()) : std::vector<std::string>{};
  }
  void ClearTips() { UITip::instance->StopAllTip(); }
  bool HasTip(const std::string& text) const {
    for (const auto& t : Tips())
      if (t == text) return true;
    return false;
  }
  // The values of the recorded events of one kind, in order ("value" or another field).
  // How often the panel of that name was made, from the event log.
  int Opened(const std::string& panel) const {
    int n = 0;
    for (const auto& e : events)
      if (e.value("event", "") == "panel" && e.value("name", "") == panel && e.value("action", "") == "open") ++n;
    return n;
  }
  std::vector<nlohmann::json> Values(const std::string& kind, const std::string& field = "value") const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
      if (e.value("event", "") == kind && e.contains(field)) out.push_back(e[field]);
    return out;
  }

  CarRayOrColliderCast& judge() { return *car().object().GetComponent<CarRayOrColliderCast>(); }
  State state() { return CarStateManager::Instance().carState(); }
  float score() { return CarScore::instance().score; }

  void SetMode(Subject subject) { CarSubject::Instance().setCurrenSubject(subject); }
  std::vector<nlohmann::json> events;
  int listener = 0;
};

}  // namespace examtest
