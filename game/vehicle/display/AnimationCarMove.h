#pragma once
// The home scene's display: the player's car model rides an animated carrier and spins its
// wheels while mounted; the typed event AnimCarMove hands it back to the car manager (false)
// and mounts it again (true).
#include "engine/arch/Architecture.h"
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/core/GameArchitecture.h"

class AnimationCarMove : public engine::Component {
 public:
  engine::Handle<engine::Object> CarmodelAnimTran;  // the animated carrier the model rides on
  bool isAnimToogle = false;                        // the model is mounted (and its wheels spin)

  const char* TypeName() const override { return "AnimationCarMove"; }
  static void Reflect(engine::TypeBuilder<AnimationCarMove>& t) { t.Field("CarmodelAnimTran", &AnimationCarMove::CarmodelAnimTran); }

  // The game's architecture container, through which the event arrives.
  GameArchitecture& GetArchitecture() const { return ::GetArchitecture(); }

  // true: the current car model rides the carrier at zero local pose; false: it goes back
  // under the car manager's object, keeping its world pose.
  void SetAnim(bool isAnimToogle);
  // Turns one wheel by 8 degrees about its own x axis.
  static void wheelRotate(engine::Object& wheel);

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  engine::arch::EventToken token_;
};
