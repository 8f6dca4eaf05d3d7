#pragma once
// An app inside the phone: opened and closed inside the phone frame, showing one page at a
// time. Its buttons are bound at its first opening, once per app object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

class PhoneChildPanelBase : public engine::Component {
 public:
  bool isInit = false;
  std::vector<engine::Handle<engine::ui::RectTransform>> panelStack;  // never more than the page shown

  virtual void InitSelf() { InitUIEvent(); }
  virtual void InitUIEvent() {}
  virtual void OpenPanel();
  virtual void ClosePanel();
  // Hides the page shown and shows `panel`.
  void OpenChildPanel(engine::ui::RectTransform* panel);
  // The page shown, or null.
  engine::ui::RectTransform* currentPage() const;
};
