#pragma once
// The Model tab's button; it selects its page when the garage first shows.
#include "game/garage/SelectChangeItemBase.h"

class SelectChangeItemModel : public SelectChangeItemBase {
 public:
  const char* TypeName() const override { return "SelectChangeItemModel"; }
  static void Reflect(engine::TypeBuilder<SelectChangeItemModel>& t) { ReflectItem(t); }
  void StarInitSelf() override {
    ChangeAppearanceChildPanelType = ::ChangeAppearanceChildPanelType::Model;
    InitSelf(*this);
    OnSelectBtnClick(*this);
  }
};
