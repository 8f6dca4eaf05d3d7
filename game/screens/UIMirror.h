#pragma once
// A mirror of the game screen: shows the live view behind the car from the camera on the
// current car model's mirror mount ("LeftMirror" or "RightMirror", its camera on the child
// "MirrorCamera"), drawn into the camera's small render texture and shown left-right reversed,
// as a mirror shows it. The camera draws only while the mirror is shown: it is switched on
// when the mirror's object is shown and off when it is hidden, so a hidden mirror costs nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Image.h"

class UIMirror : public engine::Component {
 public:
  std::string side = "Left";  // "Left" or "Right": which mount of the car model

  const char* TypeName() const override { return "UIMirror"; }
  static void Reflect(engine::TypeBuilder<UIMirror>& t) { t.Field("side", &UIMirror::side); }

  // The camera the mirror shows (none while the current model has no such mount).
  engine::CameraComponent* mirrorCamera() const { return camera_.Get(); }
  // The mount's object name for a side.
  static std::string MountName(const std::string& side) { return side == "Right" ? "RightMirror" : "LeftMirror"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Finds the current model's camera again when the model changed; switches it on.
  void Follow();
  void SwitchOff();

  engine::Handle<engine::CameraComponent> camera_;
  engine::Handle<engine::Object> model_;
};
