#pragma once
// Base of the panels the panel manager opens, a component on the root of the panel's
// template. The manager calls the life cycle:
//   OnInit   once, when the panel is made from its template;
//   OnOpen   at every opening, before the panel's object is activated;
//   OnShow   at every opening, after activation;
//   OnHide   when a shown panel is hidden (the panel and its state stay for the next opening)
//            and when a shown panel closes, since closing hides first;
//   OnClose  when it closes; its object is destroyed at the end of the frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/panels/PanelLevel.h"
#include "engine/panels/UIPanelData.h"

namespace engine::panels {

class PanelManager;

class UIPanel : public Component {
 public:
  virtual void OnInit(const std::shared_ptr<UIPanelData>& /*data*/) {}
  virtual void OnOpen(const std::shared_ptr<UIPanelData>& /*data*/) {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}

  // The name the panel was opened by (its template's and its class's).
  const std::string& panelName() const { return panelName_; }
  PanelLevel level() const { return level_; }
  // The data given at the last opening (may be null).
  const std::shared_ptr<UIPanelData>& data() const { return data_; }
  // Open and not closing, with its object active.
  bool isShown() const;
  bool isClosing() const { return closing_; }

  // Hides or closes this panel through the panel manager.
  void HideSelf();
  void CloseSelf();

 private:
  friend class PanelManager;
  std::string panelName_;
  PanelLevel level_ = PanelLevel::Common;
  std::shared_ptr<UIPanelData> data_;
  bool closing_ = false;
  bool hiding_ = false;
};

}  // namespace engine::panels
