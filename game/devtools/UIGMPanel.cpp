/*
 * Connects the controls of a developer panel to the car, its model and the saved records. OnInit
 * settles the panel data and then binds a listener to each control whose handle resolves; each
 * listener calls one method here. The car and its model are looked up again on each use, so a
 * command finds the current one, and does nothing when there is none.
 */
#include "game/devtools/UIGMPanel.h"

#include "engine/core/Math.h"

#include "engine/core/Log.h"
#include "engine/physicsscene/Rigidbody.h"
#include "game/core/DataManager.h"
#include "game/devtools/DecimalText.h"
#include "game/exam/CarPos.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"

namespace {
CarModel* CurrentCarModel() {
  CarManager* manager = CarManager::InstanceNotAutoCreate();
  return manager ? manager->currentAppearanceCarModel.Get() : nullptr;
}
}  // namespace

void UIGMPanel::OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) {
  // The cast gives null both for missing data and for data of another type; a fresh object then
  // takes its place, so mPrivateData is set either way.
  mPrivateData = std::dynamic_pointer_cast<UIGMPanelData>(data);
  if (!mPrivateData) mPrivateData = std::make_shared<UIGMPanelData>();
  InitUIevent();
}

void UIGMPanel::InitUIevent() {
  if (auto* body = GMPanel.Get()) body->object().SetActive(false);
  if (auto* b = gmBtn.Get()) b->onClick.AddListener([this] { OnGmClick(); });
  // A click on the body's free area (not on a command in it) does what the button does: the
  // body is shown, so it hides.
  if (auto* body = GMPanel.Get())
    body->onClick.AddListener([this] {
      if (auto* b = gmBtn.Get()) b->onClick.Invoke();
    });
  if (auto* b = ClearCarDaraBtn.Get()) b->onClick.AddListener([this] { ClearCarData(); });
  if (auto* b = ResetCarPosBtn.Get()) b->onClick.AddListener([this] { ResetCarPos(); });
  if (auto* t = isEditorCarModeToggle.Get()) {
    const CarModel* model = CurrentCarModel();
    // The toggle first takes the model's present mode, and only then gets its listener, so opening
    // the panel does not change the mode. Without a model it shows off.
    t->SetIsOnWithoutNotify(model && model->isEditorCarMode);
    t->onValueChanged.AddListener([this](bool on) { SetEditorCarMode(on); });
  }
  if (auto* t = isTestCarSpeedToggle.Get()) {
    const CarControler* car = CarControler::InstanceNotAutoCreate();
    t->SetIsOnWithoutNotify(car && car->isTestSpeedStart);
    t->onValueChanged.AddListener([this](bool on) { SetTestCarSpeed(on); });
  }
  if (auto* b = CarMaxTorqueBtn.Get()) b->onClick.AddListener([this] { ApplyMaxTorque(); });
  ShowTorqueTip("");
}

void UIGMPanel::OnGmClick() {
  if (auto* body = GMPanel.Get()) {
    engine::Object& o = body->object();
    o.SetActive(!o.activeInHierarchy());
  }
}

void UIGMPanel::ClearCarData() {
  // The car on screen stays as it is; the cleared choice shows where the car data is read next.
  DataManager& records = DataManager::Instance();
  if (!records.data) return;
  // A default-constructed CarData replaces the saved one, and the records are written at once.
  records.data->carData = CarData{};
  records.SaveData();
}

void UIGMPanel::ResetCarPos() {
  if (CarPos::setPosAction) CarPos::setPosAction();
}

void UIGMPanel::SetEditorCarMode(bool on) {
  if (CarModel* model = CurrentCarModel()) model->SetIsEditorCarMode(on);
}

// Switching either way zeroes the timer and the linear velocity, and the flag is set last, so a
// run begins at rest with its time at 0. Without a car nothing changes.
void UIGMPanel::SetTestCarSpeed(bool on) {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (!car) return;
  car->speedTime = 0.0f;
  if (engine::Rigidbody* body = car->rigidbodyCar.Get()) body->SetVelocity(engine::Vec3(0.0f));
  car->isTestSpeedStart = on;
}

void UIGMPanel::ApplyMaxTorque() {
  const engine::ui::InputField* field = CarMaxTorqueInput.Get();
  if (!field) return;
  // An empty result means the text was refused: the method logs it, shows the tip and returns
  // before the model is touched. An accepted number first removes an earlier refusal.
  const std::optional<float> torque = DecimalText::ParseFinite(field->text());
  if (!torque) {
    engine::Log::Warning("最大扭矩不是有限的十进制数字：" + field->text());
    ShowTorqueTip(kTorqueRefused);
    return;
  }
  ShowTorqueTip("");
  if (CarModel* model = CurrentCarModel()) model->MaxMotorTorque = *torque;
}

void UIGMPanel::ShowTorqueTip(const std::string& text) {
  if (auto* tip = CarMaxTorqueTip.Get()) {
    tip->text = text;
    // Empty text hides the whole tip object, which is how binding the controls starts without a
    // tip.
    tip->object().SetActive(!text.empty());
  }
}

// With the handles emptied, the methods that go through them, such as ApplyMaxTorque, return
// without effect.
void UIGMPanel::OnClose() {
  GMPanel.Reset();
  ClearCarDaraBtn.Reset();
  ResetCarPosBtn.Reset();
  CarMaxTorqueBtn.Reset();
  CarMaxTorqueInput.Reset();
  isEditorCarModeToggle.Reset();
  isTestCarSpeedToggle.Reset();
  gmBtn.Reset();
  CarMaxTorqueTip.Reset();
  mPrivateData.reset();
}
