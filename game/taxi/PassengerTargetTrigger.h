#pragma once
// The destination trigger on the child "PassengerTargetTrigger": while the player's car stays
// in it, every physics step, it calls the callback it was armed with. Nothing but the player
// car's layer counts, so a passer-by in the trigger ends no ride.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physicsscene/Collider.h"
#include "engine/serial/ComponentRegistry.h"

class PassengerTargetTrigger : public engine::Component {
 public:
  engine::Handle<engine::Collider> selffCollider;
  std::function<void()> onTriggerStay;

  const char* TypeName() const override { return "PassengerTargetTrigger"; }
  static void Reflect(engine::TypeBuilder<PassengerTargetTrigger>& t) {
    t.Field("selffCollider", &PassengerTargetTrigger::selffCollider);
  }

  void Init(std::function<void()> onStay);
  void DisableTrigger();
  bool armed() const;

 protected:
  void OnTriggerStay(engine::Object& other) override;
};
