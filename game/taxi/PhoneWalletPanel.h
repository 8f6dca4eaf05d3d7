#pragma once
// The phone's wallet: shows the player's gold as the record holds it.
#include "engine/core/Handle.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Text.h"
#include "game/taxi/PhoneChildPanelBase.h"

class PhoneWalletPanel : public PhoneChildPanelBase {
 public:
  engine::Handle<engine::ui::Text> GlodShowTxt;
  engine::Handle<engine::ui::RectTransform> SearchOrderPanel;  // authored; nothing uses them
  engine::Handle<engine::ui::RectTransform> WorkOrderPanel;
  engine::Handle<engine::ui::RectTransform> HomePanel;

  const char* TypeName() const override { return "PhoneWalletPanel"; }
  static void Reflect(engine::TypeBuilder<PhoneWalletPanel>& t);

  void InitSelf() override { InitUIEvent(); }
  void OpenPanel() override;
  void ClosePanel() override { PhoneChildPanelBase::ClosePanel(); }
  void RefreshPanel();
};
