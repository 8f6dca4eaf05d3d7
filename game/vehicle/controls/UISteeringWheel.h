#pragma once
// The on-screen steering wheel. Dragging round its centre turns it (clockwise adds), up to a
// lock of MaxorMinAngle degrees each way; let go, it returns to the centre by a fixed share of
// its angle each frame (faster once the car moves). Each frame the wheel's angle is mapped onto
// 45 degrees of road-wheel angle and split between the two front wheels by Ackermann geometry;
// the cabin's steering wheel turns with it. A and D turn it from the keyboard: slowly at first, so
// a tap turns it a little, then faster, so a hold reaches the lock in kKeyFullLockSeconds; let go,
// it returns as it does when the pointer lets go.
//
// Angles are degrees, positive clockwise on screen (steering right). Pointer positions are
// screen pixels, y up.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class UISteeringWheel : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IPointerUpHandler {
 public:
  engine::Handle<engine::ui::Image> imgSteeringWheel;  // the wheel graphic that turns
  float MaxorMinAngle = 530.0f;                         // degrees: the wheel's lock each way
  engine::Vec2 startVec{0.0f, 1.0f};                    // reference direction (up), set at start
  engine::Vec2 originPos{0.0f};                         // the wheel's centre, screen pixels, set at start
  engine::Vec2 firstTouchVEec{0.0f};                    // pointer minus centre at the last press
  engine::Vec2 secendTouchVEec{0.0f};                   // pointer minus centre at the last drag event
  bool isStartPointDown = false;                        // the wheel is held
  float totalAngle = 0.0f;                              // degrees, the wheel's rotation
  float firstAngle = 0.0f;                              // degrees, the pointer's angle at the previous event

  // The last steering angles of the first (left) and second (right) front wheel, degrees.
  static inline float wheelRotateY_1 = 0.0f;
  static inline float wheelRotateY_2 = 0.0f;

  static constexpr float kDeadZonePixels = 10.0f;  // pointer this close to the centre does not turn it
  static constexpr float kRoadWheelLock = 45.0f;   // degrees of road-wheel angle at full lock
  // Keyboard steering: the turn rate rises from kKeyStartRate to kKeyFullRate over the first
  // kKeyRampSeconds of a hold, then stays; from the centre that is the full 530-degree lock after
  // kKeyFullLockSeconds.
  static constexpr float kKeyStartRate = 120.0f;    // degrees a second when a key goes down
  static constexpr float kKeyFullRate = 400.0f;     // degrees a second once the ramp is over
  static constexpr float kKeyRampSeconds = 0.5f;    // s
  static constexpr float kKeyFullLockSeconds = 1.5f;  // s, centre to 530 degrees
  // How far a key held for `seconds` has turned the wheel, degrees (the rate's integral).
  static constexpr float KeyTurnAngle(float seconds) {
    if (seconds <= 0.0f) return 0.0f;
    const float ramp = seconds < kKeyRampSeconds ? seconds : kKeyRampSeconds;
    const float rising = kKeyStartRate * ramp + (kKeyFullRate - kKeyStartRate) * ramp * ramp / (2.0f * kKeyRampSeconds);
    return rising + kKeyFullRate * (seconds > kKeyRampSeconds ? seconds - kKeyRampSeconds : 0.0f);
  }

  const char* TypeName() const override { return "UISteeringWheel"; }
  static void Reflect(engine::TypeBuilder<UISteeringWheel>& t);

  // (first front wheel, second front wheel) steering angles for a road-wheel angle, from the
  // current car model's wheelbase and track; both take the road-wheel angle when no model is there.
  std::pair<float, float> CalculateAckermanAngles(float steerAngle) const;
  // The same for a given wheelbase L and track W (metres): the wheel on the inside of the bend
  // turns more.
  static std::pair<float, float> CalculateAckermanAngles(float steerAngle, float wheelbase, float track);

  // Applies totalAngle to the wheel graphic, the front wheels and the cabin's steering wheel
  // (nothing while the car is being reset).
  void rotaetObject();
  // The unsigned angle in degrees between startVec and the pointer's offset from the centre.
  float PointerAngle(engine::Vec2 position) const;
  // Turns the wheel by keys over this frame: -1 left, +1 right, 0 none held (frees the wheel
  // again). A new key, or the other one, starts the ramp afresh.
  void SetAngle(int direction);

  // The pointer steps for a screen position (pixels, y up).
  void PointerDown(engine::Vec2 position);
  void Drag(engine::Vec2 position);
  void PointerUp();
  // The per-frame step: the return to the centre when not held, then rotaetObject.
  void Step();

  void OnPointerDown(engine::ui::PointerEventData& eventData) override;
  void OnDrag(engine::ui::PointerEventData& eventData) override;
  void OnPointerUp(engine::ui::PointerEventData& eventData) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool keyHeld_ = false;         // A or D turns the wheel
  int keyDirection_ = 0;         // the key held: -1 A, +1 D
  float keyHeldSeconds_ = 0.0f;  // s, how long that key has been held
  bool pointerPressed_ = false;  // a pointer is down on the wheel
};
