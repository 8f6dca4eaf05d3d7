#pragma once
// The Color page: the picker's colour is painted on the car at once and saved only by the save
// button; closing the garage undoes an unsaved colour.
#include "engine/core/Math.h"
#include "game/garage/ChangeCarAppearanceChildPanelBase.h"

class ChangeCarAppearanceChildPanelColor : public ChangeCarAppearanceChildPanelBase {
 public:
  const char* TypeName() const override { return "ChangeCarAppearanceChildPanelColor"; }
  static void Reflect(engine::TypeBuilder<ChangeCarAppearanceChildPanelColor>& t) { ReflectPage(t); }

  void InitSelf() override;
  void OnPanelClose() override { CheckCarColor(); }

  void OnDargColor(engine::Vec4 color);
  void OnChangeColorClick();
  void CheckCarColor();
};
