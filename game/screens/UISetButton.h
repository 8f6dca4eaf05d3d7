/*
 * Declares a component that needs a Button on the same object and shows another object when it is
 * clicked.
 */
#pragma once
// The scene's settings button: shows the scene's `GameSetPanel` object.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"

class UISetButton : public engine::Component {
 public:
  engine::Handle<engine::Object> gameSetPanel;

  const char* TypeName() const override { return "UISetButton"; }
  static void Reflect(engine::TypeBuilder<UISetButton>& t) { t.Field("gameSetPanel", &UISetButton::gameSetPanel); }

  void openSetPanel();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The id of the click listener, kept for its removal; 0 means none was added.
  int listener_ = 0;
};
