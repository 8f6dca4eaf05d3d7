#pragma once
// The passenger of a taxi order: the root of "PassengerBase", which carries the ride code and
// the pick-up trigger, and a body (one template per passenger row) that stands at `ModelTran`,
// rides in a seat of the player's car and walks off at the destination. The root stays at the
// pick-up point during the ride; only the body travels with the car.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"
#include "game/assets/config/NavigationPassenger.h"
#include "game/taxi/PassengerModel.h"
#include "game/taxi/PassengerTrigger.h"

class Passenger : public engine::Component {
 public:
  // The template's child that marks the kerb where the passenger waits; shown only while waiting.
  static constexpr const char* kPickupMark = "PickupMark";

  std::optional<cfg::NavigationPassenger> navigationPassenger;  // the row of the current order
  engine::Handle<engine::Object> ModelTran;    // set in the template: the body's place on the road
  engine::Handle<engine::Object> EffectTran;   // set in the template; nothing uses it
  engine::Handle<PassengerTrigger> passengerTrigger;  // set in the template
  engine::Handle<PassengerModel> passengerModel;
  std::shared_ptr<const engine::anim::AnimatorController> passengerAnimator;
  std::shared_ptr<const engine::anim::Avatar> passengerAvatar;
  std::string carPassWord;  // the ride code; empty until the first initialisation
  int orderId = 0;          // the order the passenger belongs to

  const char* TypeName() const override { return "Passenger"; }
  static void Reflect(engine::TypeBuilder<Passenger>& t);

  // Takes the row and the shared controller and avatar, makes a new ride code and a new body
  // standing at `ModelTran` (an earlier body goes first). False when the body cannot be made.
  engine::tasks::Task<bool> InitSelf(cfg::NavigationPassenger row,
                                     std::shared_ptr<const engine::anim::AnimatorController> animatorControler,
                                     std::shared_ptr<const engine::anim::Avatar> avatar);
  // Four digits without a leading zero: 1000 to 9998.
  void CreatCarPassword();
  engine::tasks::Task<bool> CreateModel();
  // The body takes a random seat of the player's car model (scale 1, "setCar").
  void OnSitCar();
  // The body back under the root at road size, walking.
  void OnGetDownCar();
  void ReleaseModel();
  void ReleaseSelf();

 private:
  void ShowPickupMark(bool shown);
};
