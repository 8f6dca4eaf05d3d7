#pragma once
// Base of the garage's tab pages: its type, the garage panel it sits in and the car manager.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "game/garage/ChangeAppearanceChildPanelType.h"

class UIChangeCarAppearancePanel;
class CarManager;

class ChangeCarAppearanceChildPanelBase : public engine::Component {
 public:
  ::ChangeAppearanceChildPanelType ChangeAppearanceChildPanelType = ::ChangeAppearanceChildPanelType::None;

  // The open garage panel (looked up once among the open panels), or null.
  ::UIChangeCarAppearancePanel* UIChangeCarAppearancePanel();
  ::CarManager& CarManager();
  // The garage panel hands itself to its pages as it collects them.
  void SetPanel(::UIChangeCarAppearancePanel& panel);

  virtual void InitSelf() {}
  virtual void OnPanelOpen() {}
  virtual void OnPanelClose() {}

 protected:
  template <class T>
  static void ReflectPage(engine::TypeBuilder<T>& t) {
    t.Field("ChangeAppearanceChildPanelType",
            static_cast<::ChangeAppearanceChildPanelType T::*>(&ChangeCarAppearanceChildPanelBase::ChangeAppearanceChildPanelType));
  }

 private:
  engine::Handle<::UIChangeCarAppearancePanel> _uiChangeCarAppearancePanel;
};
