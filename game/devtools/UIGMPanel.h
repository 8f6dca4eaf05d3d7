#pragma once
// The developer panel of a debug run: an always-visible button over the home screen that
// shows and hides a body of commands: clear the saved car data, put the car back on its start
// mark, override the car's maximum motor torque (kept only while the editor car mode is on),
// and time a 0 to 100 km/h run. The boot opens it once, before the home panel, when the debug
// switch is on; the first drive closes it with every other panel.
#include <memory>
#include <string>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

struct UIGMPanelData : engine::panels::UIPanelData {};

class UIGMPanel : public engine::panels::UIPanel {
 public:
  static constexpr const char* Name = "UIGMPanel";
  const char* TypeName() const override { return Name; }

  // Said under the torque field when its text is not a finite decimal number.
  static constexpr const char* kTorqueRefused = "扭矩须为有限的十进制数字，例如 2500";

  engine::Handle<engine::ui::Button> GMPanel;  // the body; hidden when the panel is made
  engine::Handle<engine::ui::Button> ClearCarDaraBtn;
  engine::Handle<engine::ui::Button> ResetCarPosBtn;
  engine::Handle<engine::ui::Button> CarMaxTorqueBtn;
  engine::Handle<engine::ui::InputField> CarMaxTorqueInput;  // N m, as text
  engine::Handle<engine::ui::Toggle> isEditorCarModeToggle;
  engine::Handle<engine::ui::Toggle> isTestCarSpeedToggle;
  engine::Handle<engine::ui::Button> gmBtn;  // always visible: shows and hides the body
  engine::Handle<engine::ui::Text> CarMaxTorqueTip;  // why a torque text was refused
  std::shared_ptr<UIGMPanelData> mPrivateData;

  static void Reflect(engine::TypeBuilder<UIGMPanel>& t) {
    t.Field("GMPanel", &UIGMPanel::GMPanel)
        .Field("ClearCarDaraBtn", &UIGMPanel::ClearCarDaraBtn)
        .Field("ResetCarPosBtn", &UIGMPanel::ResetCarPosBtn)
        .Field("CarMaxTorqueBtn", &UIGMPanel::CarMaxTorqueBtn)
        .Field("CarMaxTorqueInput", &UIGMPanel::CarMaxTorqueInput)
        .Field("isEditorCarModeToggle", &UIGMPanel::isEditorCarModeToggle)
        .Field("isTestCarSpeedToggle", &UIGMPanel::isTestCarSpeedToggle)
        .Field("gmBtn", &UIGMPanel::gmBtn)
        .Field("CarMaxTorqueTip", &UIGMPanel::CarMaxTorqueTip);
  }

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnClose() override;

  // Hides the body and binds the controls.
  void InitUIevent();

  void OnGmClick();
  void ClearCarData();
  void ResetCarPos();
  void SetEditorCarMode(bool on);
  void SetTestCarSpeed(bool on);
  // Applies the torque field's text to the current car model when it is a finite decimal
  // number; otherwise changes nothing and says why under the field.
  void ApplyMaxTorque();

 private:
  void ShowTorqueTip(const std::string& text);
};
