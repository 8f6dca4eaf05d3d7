#pragma once
// A passenger's body: the root of every body template, with the animator on the same object.
// On the road a body stands at scale 1.68; in a car seat at scale 1.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ComponentRegistry.h"

class PassengerModel : public engine::Component {
 public:
  static constexpr float kRoadScale = 1.68f;
  static constexpr float kInCarScale = 1.0f;

  engine::Handle<engine::anim::Animator> animator;  // set in the template: the animator on this object

  const char* TypeName() const override { return "PassengerModel"; }
  static void Reflect(engine::TypeBuilder<PassengerModel>& t) { t.Field("animator", &PassengerModel::animator); }

  void SetIdle() { Play("idle1"); }
  void SetWalk() { Play("walk"); }
  void SetSetCar() { Play("setCar"); }
  void SetScale_Road() { transform().SetLocalScale(engine::Vec3(kRoadScale)); }
  void SetScale_InCar() { transform().SetLocalScale(engine::Vec3(kInCarScale)); }

 private:
  void Play(const char* state) {
    if (engine::anim::Animator* a = animator.Get()) a->Play(state);
  }
};
