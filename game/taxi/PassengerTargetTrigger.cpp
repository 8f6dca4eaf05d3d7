/*
 * Uses the collider's enabled state as the only record of being armed, and passes the player car's
 * stays on to the callback while it is.
 */
#include "game/taxi/PassengerTargetTrigger.h"

#include "game/taxi/PassengerTrigger.h"

void PassengerTargetTrigger::Init(std::function<void()> onStay) {
  if (!selffCollider) selffCollider.Reset(object().GetComponent<engine::Collider>());
  if (engine::Collider* c = selffCollider.Get()) c->SetEnabled(true);
  onTriggerStay = std::move(onStay);
}

// The callback is kept: this can run from inside it, and clearing it would destroy a function
// still executing.
void PassengerTargetTrigger::DisableTrigger() {
  if (engine::Collider* c = selffCollider.Get()) c->SetEnabled(false);
}

bool PassengerTargetTrigger::armed() const {
  const engine::Collider* c = selffCollider.Get();
  return c && c->enabled();
}

void PassengerTargetTrigger::OnTriggerStay(engine::Object& other) {
  if (other.layer() != kPlayerCarLayer || !armed()) return;
  if (onTriggerStay) onTriggerStay();
}
