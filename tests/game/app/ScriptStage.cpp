// scriptstage: the game booted as roadtest boots it (same command line, --script and --events
// included), then a plain drive staged for the scripted-run tests: a flat ground, the camera
// rig, the home screen closed and the game screen open, the player's car launched on a start
// mark at the origin in the road-test mode, and the test panel "ScriptTestPanel" (a button that
// hides the panel, a code field that closes it once it holds "1234", an inactive button and a
// covered one). ROADTEST_STAGE_NONFINITE_AT in the environment breaks the car's state on purpose
// (below).
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/App.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/panels/PanelManager.h"
#include "engine/physicsscene/BoxCollider.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/serial/Document.h"
#include "engine/store/AtomicFile.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/app/GameRunner.h"
#include "game/assets/ResLoader.h"
#include "game/core/CarSubject.h"
#include "game/flow/Main.h"
#include "game/exam/CarPos.h"
#include "game/vehicle/CarControler.h"

namespace {

class ScriptTestPanel : public engine::panels::UIPanel {
 public:
  engine::Handle<engine::ui::Button> okBtn;
  engine::Handle<engine::ui::InputField> codeInput;

  const char* TypeName() const override { return "ScriptTestPanel"; }
  static void Reflect(engine::TypeBuilder<ScriptTestPanel>& t) {
    t.Field("okBtn", &ScriptTestPanel::okBtn).Field("codeInput", &ScriptTestPanel::codeInput);
  }
  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& /*data*/) override {
    if (auto* b = okBtn.Get()) b->onClick.AddListener([this] { HideSelf(); });
    if (auto* f = codeInput.Get())
      f->onValueChanged.AddListener([this](const std::string& text) {
        if (text == "1234") CloseSelf();
      });
  }
};

engine::Object& Instantiate(const std::string& address) {
  auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(address);
  auto asset = handle ? handle->Get<engine::assets::ObjectTemplate>() : nullptr;
  if (!asset) throw std::runtime_error("scriptstage: the template \"" + address + "\" could not be loaded");
  return asset->Instantiate();
}

void Stage() {
  engine::App& app = engine::App::Current();
  engine::Object& ground = app.CreateObject("Ground");
  ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
  auto& floor = ground.AddComponent<engine::MeshRenderer>();
  floor.mesh = engine::PrimitiveType::Box;
  floor.size = {400.0f, 1.0f, 400.0f};
  floor.color = {0.32f, 0.36f, 0.34f, 1.0f};
  ground.AddComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
  engine::Object& sun = app.CreateObject("Sun");
  sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
  sun.AddComponent<engine::LightComponent>().intensity = 1.1f;

  Instantiate("GameCamera");
  // As a drive starts: the home screen's panels go and the game screen with its controls opens.
  engine::panels::PanelManager& panels = engine::panels::PanelManager::Get();
  panels.CloseAll();
  CarSubject::Instance().setCurrenSubject(Enums::CarCurrentSubject::SubjectThree);
  panels.Open("UIGamePanel");
  // One start mark in the middle of the ground.
  engine::Object& course = app.CreateObject("Course");
  engine::Object& mark = course.AdoptChild(std::make_unique<engine::Object>("StartMark"));
  mark.transform().SetPosition({0.0f, 0.3f, 0.0f});
  course.AddComponent<CarPos>().carAllPos = {engine::Handle<engine::Object>(&mark)};
  engine::tasks::Scheduler::Get().Forget(CarControler::Instance().InitGameCar_Lancher(), {}, "scriptstage launch");

  // The test panel comes from the fixtures, every other panel from the game's package.
  panels.SetTemplateLoader([game = panels.templateLoader()](const std::string& name) -> engine::panels::PanelTemplate {
    const auto file = std::filesystem::path(ROADTEST_STAGE_FIXTURES) / (name + ".json");
    if (!std::filesystem::exists(file)) return game ? game(name) : engine::panels::PanelTemplate{};
    return {engine::ReadObjectDocumentText(engine::ReadWholeFile(file), file.string()), nullptr};
  });
  panels.Open<ScriptTestPanel>();

  // ROADTEST_STAGE_NONFINITE_AT=S: at S game seconds the car's velocity becomes infinite, as a
  // state gone bad half-way through a drive would make it, and the physics refuses it.
  if (const char* at = std::getenv("ROADTEST_STAGE_NONFINITE_AT")) {
    const double when = std::atof(at);
    app.AddStageHook(engine::FrameStage::Tasks, [when] {
      if (engine::App::Current().time().time < when) return;
      CarControler* car = CarControler::InstanceNotAutoCreate();
      if (engine::Rigidbody* body = car ? car->rigidbodyCar.Get() : nullptr)
        body->SetVelocity({std::numeric_limits<float>::infinity(), 0.0f, 0.0f});
    });
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "scriptstage: " << e.what() << "\n" << CommandLine::Usage() << "\n";
    return 2;
  }
  engine::ComponentRegistry::Get().Register<ScriptTestPanel>("ScriptTestPanel");
  bool staged = false;
  try {
    return GameRunner::Run(options, std::cerr, [&staged] {
      if (!staged && Main::bootDone) {
        staged = true;
        Stage();
      }
      return false;
    });
  } catch (const std::exception& e) {
    std::cerr << "scriptstage: " << e.what() << "\n";
    return 1;
  }
}
