#pragma once
// The heads-up display of every drive: speed, score and frame-counter texts, the gear lever,
// the mirrors, the indicator, hazard, settings and phone buttons, the free-driving widgets and
// the parent of the navigation markers. The driving controls (steering wheel, pedals, hand
// brake, drag area, view button) live on the same template and die with it.
#include <memory>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/vehicle/GameScreen.h"
#include "game/vehicle/controls/UIGear.h"

struct UIGamePanelData : engine::panels::UIPanelData {};

class UIGamePanel : public GameScreen {
 public:
  engine::Handle<engine::ui::RectTransform> AlwaysShowTran;  // always shown; no code touches it
  engine::Handle<engine::ui::Image> ImageLeftMirror;
  engine::Handle<engine::ui::Image> ImageRightMirror;
  engine::Handle<::UIGear> UIGear;
  engine::Handle<engine::ui::Button> turnLeftBtn;
  engine::Handle<engine::ui::Button> turnRightBtn;
  engine::Handle<engine::ui::Button> warnBtn;
  engine::Handle<engine::ui::Button> SetingButton;
  engine::Handle<engine::ui::Text> UISpeed;    // written by the car
  engine::Handle<engine::ui::Text> FpsText;    // carries the frame counter
  engine::Handle<engine::ui::Text> ScoreText;  // written by the score command
  engine::Handle<engine::ui::RectTransform> SaiDaoShowTran;      // shown only in free driving
  engine::Handle<engine::ui::RectTransform> NavigationUIParent;  // parent of the navigation markers and the area they keep to
  engine::Handle<engine::ui::RectTransform> NavigationTipItem;   // no code touches it
  engine::Handle<engine::ui::Button> PhoneBtn;

  const char* TypeName() const override { return "UIGamePanel"; }
  static void Reflect(engine::TypeBuilder<UIGamePanel>& t);

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;

  // Shows the free-driving widgets exactly in free driving.
  void SetPanelOfCarSubject();
  // Applies the saved settings: mirrors, frame counter and the camera's drag speed.
  void RefreshUI();
  // Hides the two mirrors when `ison`, shows them otherwise.
  void hideMirroe(bool ison);
  // Shows or hides the frame counter.
  void ShowFps(bool show);

  engine::ui::Text* SpeedLabel() const override { return UISpeed.Get(); }
  engine::ui::Text* ScoreLabel() const override { return ScoreText.Get(); }
  ::UIGear* GearLever() const override { return UIGear.Get(); }
  engine::ui::Button* LeftTurnButton() const override { return turnLeftBtn.Get(); }
  engine::ui::Button* RightTurnButton() const override { return turnRightBtn.Get(); }
  engine::ui::Button* HazardButton() const override { return warnBtn.Get(); }
  engine::ui::RectTransform* NavigationArea() const override { return NavigationUIParent.Get(); }

  // The open game screen, or none.
  static UIGamePanel* Current();

 private:
  void OnSetingClick();
  void OnPhoneClick();
};
