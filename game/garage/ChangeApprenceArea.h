#pragma once
// The garage's marks in the home scene: where the car stands while it is shown in the garage
// and where the garage camera looks from. One per loaded home scene, reached through Instance.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/serial/ComponentRegistry.h"

class ChangeApprenceArea : public engine::Component {
 public:
  static inline engine::Handle<ChangeApprenceArea> Instance;

  engine::Handle<engine::Object> carApprancecPos;  // the car's mark in the garage
  engine::Handle<engine::Object> cameraPos;        // the garage camera's mark

  const char* TypeName() const override { return "ChangeApprenceArea"; }
  static void Reflect(engine::TypeBuilder<ChangeApprenceArea>& t) {
    t.Field("carApprancecPos", &ChangeApprenceArea::carApprancecPos).Field("cameraPos", &ChangeApprenceArea::cameraPos);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
};
