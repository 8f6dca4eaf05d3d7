#pragma once
// The taxi orders of the free-driving town. A search picks a pick-up and a destination among
// the town's order points; a confirmation turns that offer into an order: a passenger from a
// random row of the passenger table waits at the pick-up, a marker guides the player there,
// the passenger boards once the car stands beside them, the car is held until the player types
// the passenger's ride code into the phone, a marker guides the player to the destination,
// and the passenger gets out and walks away. Orders pay nothing.
//
// One order runs at a time: confirming a new offer ends the running order first. Each order
// keeps its own points, id and stage; a step that resumes after a wait, or a trigger of an
// order that has ended, does nothing.
#include <memory>
#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/arch/Architecture.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "game/taxi/CarTaskPoints.h"
#include "game/taxi/Passenger.h"
#include "game/taxi/PassengerTargetPos.h"
#include "game/taxi/TaxiOrder.h"

class CarTaskSystem : public engine::arch::ISystem {
 public:
  static constexpr double kBoardingWait = 2.0;   // s of game time from boarding to the ride-code page
  static constexpr float kWalkDistance = 20.0f;  // m the passenger walks off at the destination
  static constexpr float kWalkSeconds = 10.0f;   // s the walk takes

  engine::Handle<CarTaskPoints> carTaskPoints;
  engine::Handle<engine::Object> currentPassengerPointTran;   // pick-up of the latest offer
  engine::Handle<engine::Object> currentPassengerTargetTran;  // destination of the latest offer
  engine::Handle<Passenger> currentPassenger;
  engine::Handle<PassengerTargetPos> currentPassengerTargetPos;
  bool isCanGetTask = false;  // orders switched on for this drive
  std::shared_ptr<const engine::anim::AnimatorController> passengerAnimator;
  std::shared_ptr<const engine::anim::Avatar> passengerAvatar;

  void OnEnterGame();
  // Picks two different order points for an offer. False (with an error line) when the town
  // has fewer than two points or the passenger table is empty: nothing is offered then.
  engine::tasks::Task<bool> SearchOrderInfo();
  // Metres between the offer's pick-up and destination.
  float GetPassengerDistance() const;
  // Turns the offer into an order (ending a running one first). False when there is no offer,
  // the order's passenger could not be made (the order has then ended) or it was overtaken.
  engine::tasks::Task<bool> StartOneTask();
  engine::tasks::Task<bool> CreatPassenger(std::shared_ptr<TaxiOrder> order);
  // Boarding of the order `orderId`, started by its pick-up trigger.
  engine::tasks::Task<void> OnSitCar(int orderId);
  // The ride, once the right code has been typed while the passenger waits for it.
  engine::tasks::Task<void> StartPassengerTargetTask();
  // The drop-off of the order `orderId`, started by its destination trigger.
  engine::tasks::Task<void> CompleteOrderTask(int orderId);
  void StopOneTask();
  void StopAllTask();

  // The running order, or null.
  const TaxiOrder* currentOrder() const { return order_.get(); }
  OrderStage stage() const { return order_ ? order_->stage : OrderStage::Idle; }
  // The passenger sits in the car waiting for the ride code.
  bool IsAwaitingCode() const { return order_ && order_->stage == OrderStage::AwaitCode && currentPassenger; }

 private:
  bool IsRunning(const std::shared_ptr<TaxiOrder>& order, OrderStage stage) const;
  void SetStage(TaxiOrder& order, OrderStage stage);
  void EmitStage(OrderStage stage, const engine::Object* pickup, const engine::Object* destination) const;
  // Ends an order that failed to load and puts the taxi app back on its start page.
  void FailOrder(const std::shared_ptr<TaxiOrder>& order);
  static void HoldCar();
  static void FreeCar();

  std::shared_ptr<TaxiOrder> order_;
  int nextOrderId_ = 1;
};
