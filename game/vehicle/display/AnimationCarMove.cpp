/*
 * Mounts the current car model on a carrier object and rolls its wheels on physics steps. Start
 * subscribes to the event and then mounts the model itself; later events drive SetAnim both ways,
 * until OnDestroy drops the subscription, whose callback holds this component's pointer.
 */
#include "game/vehicle/display/AnimationCarMove.h"

#include "game/core/Events.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/CarModel.h"
#include "game/vehicle/display/AICar.h"

namespace {
constexpr float kWheelStepDegrees = 8.0f;  // per physics step: 400 degrees a second at 0.02 s

CarModel* CurrentModel() {
  CarManager* manager = CarManager::InstanceNotAutoCreate();
  return manager ? manager->currentAppearanceCarModel.Get() : nullptr;
}
}  // namespace

void AnimationCarMove::Start() {
  token_ = GetArchitecture().RegisterEvent<Events::AnimCarMove>([this](const Events::AnimCarMove& e) { SetAnim(e.isAnim); });
  SetAnim(true);
}

void AnimationCarMove::OnDestroy() {
  // At shutdown the container may already be gone, so it is asked for only while it exists.
  if (token_.valid() && GameArchitecture::Exists()) GetArchitecture().UnRegisterEvent(token_);
  token_ = {};
}

void AnimationCarMove::SetAnim(bool isAnim) {
  isAnimToogle = isAnim;
  if (isAnim) {
    CarModel* model = CurrentModel();
    engine::Object* carrier = CarmodelAnimTran.Get();
    if (!model || !carrier) return;
    engine::Transform& t = model->transform();
    t.SetParent(&carrier->transform(), false);
    // Zeroed after the reparenting, so both values are relative to the carrier; the local scale is
    // not reset here.
    t.SetLocalPosition(engine::Vec3(0.0f));
    t.SetLocalRotation(engine::QuatIdentity());
  } else if (CarManager* manager = CarManager::InstanceNotAutoCreate()) {
    manager->SetOriginParent();
  }
}

void AnimationCarMove::wheelRotate(engine::Object& wheel) { RollWheel(wheel, kWheelStepDegrees); }

void AnimationCarMove::FixedUpdate() {
  if (!isAnimToogle) return;
  // Looked up on each step, so a newly chosen model rolls its wheels without a new event.
  CarModel* model = CurrentModel();
  if (!model) return;
  for (auto& wheel : model->Wheel_Models)
    if (engine::Object* w = wheel.Get()) wheelRotate(*w);
}
