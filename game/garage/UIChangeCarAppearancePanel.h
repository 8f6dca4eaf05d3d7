#pragma once
// The garage: the player's car stands on the display spot under the garage camera, turns when
// dragged, and two tab pages offer the car models and the paint colour. Closing goes back to the
// home screen, undoes an unsaved colour and hands the car back to the home display.
#include <functional>
#include <map>
#include <memory>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/garage/ChangeCarAppearanceChildPanelBase.h"
#include "game/garage/SelectColorPanel.h"
#include "game/garage/UIChangeApperanceModelScrollView.h"

class GameArchitecture;
class SelectChangeItemBase;

struct UIChangeCarAppearancePanelData : engine::panels::UIPanelData {};

class UIChangeCarAppearancePanel : public engine::panels::UIPanel {
 public:
  static constexpr const char* Name = "UIChangeCarAppearancePanel";
  static constexpr float kTurnDegreesPerPixelSecond = 20.0f;  // a drag's turn: degrees per pixel per s of frame time
  static constexpr float kFadeSeconds = 1.0f;
  const char* TypeName() const override { return Name; }

  std::map<ChangeAppearanceChildPanelType, engine::Handle<ChangeCarAppearanceChildPanelBase>> ChangeAppearanceChildPanels;
  engine::Handle<SelectChangeItemBase> currentClickSelectChangeItemBase;
  engine::Vec3 lastDragPos{0.0f};
  engine::Handle<engine::ui::CanvasGroup> bgCanvasGroup;
  engine::Handle<engine::ui::Image> DragImg;
  engine::Handle<engine::ui::Button> CloseBtn;
  engine::Handle<engine::ui::RectTransform> childPanelParent;
  engine::Handle<::SelectColorPanel> SelectColorPanel;
  engine::Handle<engine::ui::Button> ChangeColorBtn;
  engine::Handle<UIChangeApperanceModelScrollView> changeModelScrollView;
  engine::Handle<engine::ui::Image> maskClick;
  std::shared_ptr<UIChangeCarAppearancePanelData> mPrivateData;

  static void Reflect(engine::TypeBuilder<UIChangeCarAppearancePanel>& t) {
    t.Field("bgCanvasGroup", &UIChangeCarAppearancePanel::bgCanvasGroup)
        .Field("DragImg", &UIChangeCarAppearancePanel::DragImg)
        .Field("CloseBtn", &UIChangeCarAppearancePanel::CloseBtn)
        .Field("childPanelParent", &UIChangeCarAppearancePanel::childPanelParent)
        .Field("SelectColorPanel", &UIChangeCarAppearancePanel::SelectColorPanel)
        .Field("ChangeColorBtn", &UIChangeCarAppearancePanel::ChangeColorBtn)
        .Field("changeModelScrollView", &UIChangeCarAppearancePanel::changeModelScrollView)
        .Field("maskClick", &UIChangeCarAppearancePanel::maskClick);
  }

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>&) override { OnOpenPanel(); }
  void OnHide() override { OnHidePanel(); }

  void InitUIEvent();
  void InitComponent();
  void OnOpenPanel();
  engine::tasks::Task<void> OnShowAnim();
  void OnHidePanel();
  void OnSelectChildPanel(SelectChangeItemBase& button);
  void OnDownCar(engine::ui::PointerEventData& eventData);
  void OnDragCar(engine::ui::PointerEventData& eventData);
  void RotaeCar(bool isLeftRotate, float angle);
  // The page of that type as class T, or null when it is of another class.
  template <class T>
  T* GetChildPanel(ChangeAppearanceChildPanelType type) {
    auto it = ChangeAppearanceChildPanels.find(type);
    return it == ChangeAppearanceChildPanels.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }
  GameArchitecture& GetArchitecture();

  // Runs `action` once no car swap is running (at once when none runs), while the panel lives.
  void RunAfterSwap(std::function<void()> action);
  // The picker shows the current car's colour (after the opening's staging and after a swap).
  void ShowCurrentCarColor();

 private:
  engine::TweenId fadeTween_ = 0;
};
