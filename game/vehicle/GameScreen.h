#pragma once
// The game screen as the car, the judge and the navigation see it: the widgets they write into
// or blink. The screens' game panel is one; it is found among the open panels by the name it is
// registered under, so the modules below the screens need not know the panel itself.
#include "engine/panels/PanelManager.h"
#include "engine/panels/UIPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIGear;

class GameScreen : public engine::panels::UIPanel {
 public:
  static constexpr const char* kPanelName = "UIGamePanel";

  virtual engine::ui::Text* SpeedLabel() const = 0;
  virtual engine::ui::Text* ScoreLabel() const = 0;
  virtual ::UIGear* GearLever() const = 0;
  virtual engine::ui::Button* LeftTurnButton() const = 0;
  virtual engine::ui::Button* RightTurnButton() const = 0;
  virtual engine::ui::Button* HazardButton() const = 0;
  // The parent of the navigation markers and the area they keep to.
  virtual engine::ui::RectTransform* NavigationArea() const = 0;

  // The open game screen (shown or hidden), or none.
  static GameScreen* Current() {
    engine::panels::PanelManager* panels = engine::panels::PanelManager::Find();
    return panels ? dynamic_cast<GameScreen*>(panels->Find(kPanelName)) : nullptr;
  }
};
