#pragma once
// The home screen's settings popup: music and effects volume, exit, and deletion of the saved
// data. The sliders show the live record at every opening; closing saves the record.
#include "engine/panels/UIPanel.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

class UISettingPanel : public engine::panels::UIPanel {
 public:
  engine::Handle<engine::ui::Button> CloseButton;
  engine::Handle<engine::ui::Button> ExitGameButton;
  engine::Handle<engine::ui::Button> DeleteDataButton;
  engine::Handle<engine::ui::Slider> BeiJingSlider;  // music volume
  engine::Handle<engine::ui::Slider> YinXiaoSlider;  // effects volume

  const char* TypeName() const override { return "UISettingPanel"; }
  static void Reflect(engine::TypeBuilder<UISettingPanel>& t);

  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnShow() override;

  void Init();
  void setBeiJing(float v);
  void setYinXiao(float v);
  void OnCloseSelf();
  void exitClick();
  void deletaDataClcik();

 private:
  bool bound_ = false;
};
