#pragma once
// The in-drive settings: camera drag speed, mirrors on or off, frame counter on or off,
// practice mode with its car reset, and the way back home. Closing only hides it, so the next
// press of the game screen's settings button shows the same panel with its state; it lives
// until the drive ends.
#include <memory>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/DataManager.h"
#include "game/screens/PracticeMode.h"

struct UIGameSetPanelData : engine::panels::UIPanelData {};

class UIGameSetPanel : public engine::panels::UIPanel {
 public:
  engine::Handle<engine::ui::Button> closeBtn;        // close and save
  engine::Handle<engine::ui::Slider> dragSlider;      // camera drag speed
  engine::Handle<engine::ui::Text> dragScreenTxt;     // the drag speed with two decimals
  engine::Handle<engine::ui::Toggle> carStatetoggle;  // practice mode
  engine::Handle<engine::ui::Button> setCarPosBtn;    // car reset, shown in confirmed practice
  engine::Handle<engine::ui::Toggle> hideMirrortoggle;
  engine::Handle<engine::ui::Toggle> fpstoggle;
  engine::Handle<engine::ui::Button> BackHomeBtn;
  engine::Handle<engine::ui::Image> tipPanelOn;  // confirm entering practice
  engine::Handle<engine::ui::Button> tipKnowBtn;
  engine::Handle<engine::ui::Button> tipCanselBtn;
  engine::Handle<engine::ui::Image> tipPanelOff;  // confirm leaving practice
  engine::Handle<engine::ui::Button> tipKnowBtnoff;
  engine::Handle<engine::ui::Button> tipCanselBtnoff;
  bool isKnow = false;  // practice was confirmed in this panel
  engine::Handle<DataManager> dataManager;

  const char* TypeName() const override { return "UIGameSetPanel"; }
  static void Reflect(engine::TypeBuilder<UIGameSetPanel>& t);

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;

  void Init();
  // The saved drag speed, mirror switch and frame-counter switch into the controls.
  void initData();
  void RefreshUI();

  void setDragValue(float value);
  void hideMirroe(bool ison);
  void setFps(bool show);
  void carstateToggle(bool on);
  void tipKonwClick();
  void tipCanselClick();
  void tipKonwOffClick();
  void tipCanselOffClick();
  void setCarPosClick();
  void closeClick();
  void BackHomeClick();

  // "2.00" for 2: two decimals whatever the locale.
  static std::string TwoDecimals(float value);

 private:
  PracticeMode::Controls Practice();
};
