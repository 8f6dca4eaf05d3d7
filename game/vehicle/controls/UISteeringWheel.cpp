#include "game/vehicle/controls/UISteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/App.h"
#include "engine/physicsscene/WheelCollider.h"
#include "engine/platform/InputService.h"
#include "engine/ui/RectTransform.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/CarManager.h"
#include "game/vehicle/CarModel.h"

namespace {

constexpr float kReturnShareMoving = 0.1f;    // of the angle per frame above 1 km/h
constexpr float kReturnShareStanding = 0.05f;  // of the angle per frame at or below 1 km/h
constexpr float kMovingSpeedKmh = 1.0f;
constexpr float kSnapToZero = 0.001f;  // degrees

CarModel* CurrentModel() {
  CarManager* manager = CarManager::InstanceNotAutoCreate();
  return manager ? manager->currentAppearanceCarModel.Get() : nullptr;
}

}  // namespace

void UISteeringWheel::Reflect(engine::TypeBuilder<UISteeringWheel>& t) {
  t.Field("imgSteeringWheel", &UISteeringWheel::imgSteeringWheel).Field("MaxorMinAngle", &UISteeringWheel::MaxorMinAngle);
}

void UISteeringWheel::Start() {
  startVec = {0.0f, 1.0f};
  if (engine::ui::Image* img = imgSteeringWheel.Get()) originPos = img->rectTransform().WorldRect().center();
}

float UISteeringWheel::PointerAngle(engine::Vec2 position) const {
  const engine::Vec2 v = position - originPos;
  const float lengths = glm::length(startVec) * glm::length(v);
  if (lengths < 1e-15f) return 0.0f;
  const float cosine = std::clamp(glm::dot(startVec, v) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

void UISteeringWheel::PointerDown(engine::Vec2 position) {
  // The centre is measured again at every press, so a resized screen does not skew the wheel.
  if (engine::ui::Image* img = imgSteeringWheel.Get()) originPos = img->rectTransform().WorldRect().center();
  pointerPressed_ = true;
  firstTouchVEec = position - originPos;
  firstAngle = PointerAngle(position);
  // Grabbing keeps the wheel where it stands: the drag continues from the current angle.
}

void UISteeringWheel::Drag(engine::Vec2 position) {
  isStartPointDown = true;
  secendTouchVEec = position - originPos;
  const float a = PointerAngle(position);
  if (glm::length(secendTouchVEec) > kDeadZonePixels) {
    const float d = a - firstAngle;
    // The angle is unsigned from up on both sides: clockwise raises it on the right half and
    // lowers it on the left half, so clockwise always adds.
    if (position.x > originPos.x) totalAngle += d;
    else totalAngle -= d;
  }
  totalAngle = std::clamp(totalAngle, -MaxorMinAngle, MaxorMinAngle);
  firstAngle = a;
}

void UISteeringWheel::PointerUp() {
  pointerPressed_ = false;
  isStartPointDown = keyHeld_;
}

// The rates and the ramp are chosen together: from the centre, the default lock after the hold time.
static_assert(UISteeringWheel::KeyTurnAngle(UISteeringWheel::kKeyFullLockSeconds) > 529.99f &&
              UISteeringWheel::KeyTurnAngle(UISteeringWheel::kKeyFullLockSeconds) < 530.01f);

void UISteeringWheel::SetAngle(int direction) {
  if (direction == 0) {
    if (keyHeld_) isStartPointDown = pointerPressed_ && isStartPointDown;
    keyHeld_ = false;
    keyDirection_ = 0;
    keyHeldSeconds_ = 0.0f;
    return;
  }
  if (direction != keyDirection_) keyHeldSeconds_ = 0.0f;
  keyHeld_ = true;
  keyDirection_ = direction;
  isStartPointDown = true;
  // The step is the profile's gain over this frame, so the same hold turns the wheel as far at
  // any frame rate.
  const float dt = engine::App::Current().time().deltaTime;
  const float step = KeyTurnAngle(keyHeldSeconds_ + dt) - KeyTurnAngle(keyHeldSeconds_);
  keyHeldSeconds_ += dt;
  totalAngle = std::clamp(totalAngle + static_cast<float>(direction) * step, -MaxorMinAngle, MaxorMinAngle);
}

void UISteeringWheel::Update() {
  const engine::Input& input = engine::InputService::Get().input();
  const int direction = (input.KeyHeld(engine::Key::D) ? 1 : 0) - (input.KeyHeld(engine::Key::A) ? 1 : 0);
  SetAngle(direction);
  Step();
}

void UISteeringWheel::Step() {
  if (!isStartPointDown) {
    if (totalAngle == 0.0f) return;  // idle at the centre: nothing is applied
    const CarControler* car = CarControler::InstanceNotAutoCreate();
    const float speed = car ? car->currentSpeed : 0.0f;
    const float share = speed > kMovingSpeedKmh ? kReturnShareMoving : kReturnShareStanding;
    totalAngle += (0.0f - totalAngle) * share;
    if (std::fabs(totalAngle) <= kSnapToZero) totalAngle = 0.0f;
  }
  rotaetObject();
}

void UISteeringWheel::rotaetObject() {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (car && car->IsIniting()) return;
  if (engine::ui::Image* img = imgSteeringWheel.Get()) img->transform().SetLocalEulerAngles({0.0f, 0.0f, -totalAngle});

  const float roadWheel = std::clamp(totalAngle / MaxorMinAngle * kRoadWheelLock, -kRoadWheelLock, kRoadWheelLock);
  const auto [first, second] = CalculateAckermanAngles(roadWheel);
  wheelRotateY_1 = first;
  wheelRotateY_2 = second;
  if (car) {
    if (engine::WheelCollider* w = car->wheel_1.Get()) w->steerAngle = first;
    if (engine::WheelCollider* w = car->wheel_2.Get()) w->steerAngle = second;
  }
  if (CarModel* model = CurrentModel()) {
    if (engine::Object* cabin = model->SteeringWheel.Get()) {
      const engine::Vec3 e = cabin->transform().localEulerAngles();
      cabin->transform().SetLocalEulerAngles({e.x, e.y, -totalAngle});
    }
  }
}

std::pair<float, float> UISteeringWheel::CalculateAckermanAngles(float steerAngle) const {
  const CarModel* model = CurrentModel();
  if (!model) return {steerAngle, steerAngle};
  return CalculateAckermanAngles(steerAngle, model->AxleWidth, model->WheelWidth);
}

std::pair<float, float> UISteeringWheel::CalculateAckermanAngles(float steerAngle, float wheelbase, float track) {
  if (std::fabs(steerAngle) < 8.0f * std::numeric_limits<float>::denorm_min()) return {0.0f, 0.0f};
  const float radius = wheelbase / std::tan(glm::radians(std::fabs(steerAngle)));
  // atan2 keeps the inner wheel's angle right even on a bend tighter than half the track.
  const float inner = glm::degrees(std::atan2(wheelbase, radius - track * 0.5f));
  const float outer = glm::degrees(std::atan2(wheelbase, radius + track * 0.5f));
  if (steerAngle > 0.0f) return {outer, inner};
  return {-inner, -outer};
}

void UISteeringWheel::OnPointerDown(engine::ui::PointerEventData& eventData) {
  // The wheel turns from the first movement, not only past the drag threshold.
  eventData.useDragThreshold = false;
  PointerDown(eventData.position);
}
void UISteeringWheel::OnDrag(engine::ui::PointerEventData& eventData) { Drag(eventData.position); }
void UISteeringWheel::OnPointerUp(engine::ui::PointerEventData& /*eventData*/) { PointerUp(); }
