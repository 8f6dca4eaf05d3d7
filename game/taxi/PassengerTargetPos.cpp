/*
 * Keeps the drop-off trigger and its mark switched together: Init turns both on and Disarm both
 * off. A car that is still rolling changes nothing, so later stays test its speed again until it
 * has stopped.
 */
#include "game/taxi/PassengerTargetPos.h"

#include "engine/tasks/Scheduler.h"
#include "game/core/GameArchitecture.h"
#include "game/taxi/CarTaskSystem.h"
#include "game/taxi/PassengerTrigger.h"

void PassengerTargetPos::Init() {
  if (PassengerTargetTrigger* t = passengerTargetTrigger.Get()) t->Init([this] { OnCarTrigger(); });
  ShowMark(true);
}

void PassengerTargetPos::Disarm() {
  if (PassengerTargetTrigger* t = passengerTargetTrigger.Get()) t->DisableTrigger();
  ShowMark(false);
}

void PassengerTargetPos::ShowMark(bool shown) {
  if (engine::Object* mark = object().FindDeep(kDropOffMark)) mark->SetActive(shown);
}

void PassengerTargetPos::OnCarTrigger() {
  if (!PlayerCarStopped()) return;
  // Disarming comes before the launch, so stays in later physics steps cannot complete the order
  // twice.
  Disarm();
  engine::tasks::Scheduler::Get().Forget(GetArchitecture().GetSystem<CarTaskSystem>().CompleteOrderTask(orderId), {},
                                         "CompleteOrderTask");
}
