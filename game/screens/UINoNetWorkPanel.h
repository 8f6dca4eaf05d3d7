#pragma once
// A scene's "no network" notice: its button quits the application. Nothing opens it; it acts
// wherever a scene or template holds it, binding its button when it starts.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"

class UINoNetWorkPanel : public engine::Component {
 public:
  engine::Handle<engine::ui::Button> button;

  const char* TypeName() const override { return "UINoNetWorkPanel"; }
  static void Reflect(engine::TypeBuilder<UINoNetWorkPanel>& t) { t.Field("button", &UINoNetWorkPanel::button); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};
