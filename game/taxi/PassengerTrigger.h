#pragma once
// The pick-up trigger on the passenger's child "passengerTrigger": while the player's car stays
// in it at 1 m/s or less (vertical speed counted too), it disarms itself and starts the
// boarding of the passenger's order. Colliders of any other layer are ignored.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physicsscene/Collider.h"
#include "engine/serial/ComponentRegistry.h"

// The player car's objects are on this layer.
inline constexpr int kPlayerCarLayer = 10;
// The car counts as stopped at a body speed of at most this (m/s).
inline constexpr float kStoppedSpeed = 1.0f;

// The speed of the player car's body in m/s, all three axes; none without a car.
float PlayerCarSpeed();
// Whether the player car stands still enough for a passenger to get in or out.
bool PlayerCarStopped();

class PassengerTrigger : public engine::Component {
 public:
  engine::Handle<engine::Collider> selfCollider;

  const char* TypeName() const override { return "PassengerTrigger"; }
  static void Reflect(engine::TypeBuilder<PassengerTrigger>& t) { t.Field("selfCollider", &PassengerTrigger::selfCollider); }

  // Takes its own object's collider when none is held yet and enables it.
  void Init();
  void DisableCollider();
  bool armed() const;
  void CheckCar();

 protected:
  void OnTriggerStay(engine::Object& other) override;
};
