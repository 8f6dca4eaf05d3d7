/*
 * Turns the stay of a stopped player car into one boarding. Init enables the collider, each stay
 * by the car's layer runs CheckCar, and the first that finds the car slow enough disables the
 * collider and launches the order system's boarding. The speed helpers also serve the drop-off.
 */
#include "game/taxi/PassengerTrigger.h"

#include <glm/geometric.hpp>

#include "engine/tasks/Scheduler.h"
#include "game/core/GameArchitecture.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/taxi/Passenger.h"
#include "game/vehicle/CarControler.h"

float PlayerCarSpeed() {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  engine::Rigidbody* body = car ? car->rigidbodyCar.Get() : nullptr;
  return body ? glm::length(body->velocity()) : 0.0f;
}

// The car and its body are tested separately because PlayerCarSpeed gives 0 without them, which
// would pass as stopped. A velocity of (0.8, 0, 0.8) has length about 1.13 and still counts as
// moving.
bool PlayerCarStopped() {
  CarControler* car = CarControler::InstanceNotAutoCreate();
  return car && car->rigidbodyCar && PlayerCarSpeed() <= kStoppedSpeed;
}

void PassengerTrigger::Init() {
  if (!selfCollider) selfCollider.Reset(object().GetComponent<engine::Collider>());
  if (engine::Collider* c = selfCollider.Get()) c->SetEnabled(true);
}

void PassengerTrigger::DisableCollider() {
  if (engine::Collider* c = selfCollider.Get()) c->SetEnabled(false);
}

bool PassengerTrigger::armed() const {
  const engine::Collider* c = selfCollider.Get();
  return c && c->enabled();
}

void PassengerTrigger::OnTriggerStay(engine::Object& other) {
  if (other.layer() == kPlayerCarLayer) CheckCar();
}

void PassengerTrigger::CheckCar() {
  // A stay reported in the step that disarmed the trigger is the same boarding.
  if (!armed() || !PlayerCarStopped()) return;
  DisableCollider();
  Passenger* passenger = nullptr;
  // Climbs from the trigger's own object through its parents to the nearest Passenger; if there is
  // none, the order id passed on is 0.
  for (engine::Object* o = &object(); o && !passenger; o = o->parent()) passenger = o->GetComponent<Passenger>();
  const int orderId = passenger ? passenger->orderId : 0;
  engine::tasks::Scheduler::Get().Forget(GetArchitecture().GetSystem<CarTaskSystem>().OnSitCar(orderId), {}, "OnSitCar");
}
