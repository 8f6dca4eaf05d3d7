#pragma once
// The destination object of one ride: a visible drop-off mark with a trigger. Armed when the
// ride starts; the first stay of the player's car at 1 m/s or less disarms it and starts the
// drop-off of its order. It stays in the town, disarmed, after its order ends.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/taxi/PassengerTargetTrigger.h"

class PassengerTargetPos : public engine::Component {
 public:
  engine::Handle<PassengerTargetTrigger> passengerTargetTrigger;  // set in the template
  int orderId = 0;  // the ride this mark ends

  const char* TypeName() const override { return "PassengerTargetPos"; }
  static void Reflect(engine::TypeBuilder<PassengerTargetPos>& t) {
    t.Field("passengerTargetTrigger", &PassengerTargetPos::passengerTargetTrigger);
  }

  void Init();
  void Disarm();
  void OnCarTrigger();
};
