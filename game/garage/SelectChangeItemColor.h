/*
 * Sets its page type before attaching the click, and unlike the Model tab's button does not select
 * its page at start.
 */
#pragma once
// The Color tab's button.
#include "game/garage/SelectChangeItemBase.h"

class SelectChangeItemColor : public SelectChangeItemBase {
 public:
  const char* TypeName() const override { return "SelectChangeItemColor"; }
  static void Reflect(engine::TypeBuilder<SelectChangeItemColor>& t) { ReflectItem(t); }
  void StarInitSelf() override {
    ChangeAppearanceChildPanelType = ::ChangeAppearanceChildPanelType::Color;
    InitSelf(*this);
  }
};
