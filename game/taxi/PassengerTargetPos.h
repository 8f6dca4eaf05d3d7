#pragma once
// The destination object of one ride: a visible drop-off mark with a trigger. Armed when the
// ride starts; the first stay of the player's car at 1 m/s or less disarms it and starts the
// drop-off of its order. It stays in the town, disarmed, after its order ends; its mark shows
// only while it is armed, so the town shows no bay where no ride ends.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/taxi/PassengerTargetTrigger.h"

class PassengerTargetPos : public engine::Component {
 public:
  // The template's child that draws the drop-off bay and its flag.
  static constexpr const char* kDropOffMark = "DropOffMark";

  engine::Handle<PassengerTargetTrigger> passengerTargetTrigger;  // set in the template
  int orderId = 0;  // the ride this mark ends

  const char* TypeName() const override { return "PassengerTargetPos"; }
  static void Reflect(engine::TypeBuilder<PassengerTargetPos>& t) {
    t.Field("passengerTargetTrigger", &PassengerTargetPos::passengerTargetTrigger);
  }

  void Init();
  void Disarm();
  void OnCarTrigger();

 private:
  void ShowMark(bool shown);
};
