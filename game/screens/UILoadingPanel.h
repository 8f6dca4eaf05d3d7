#pragma once
// The loading screen between scenes. It has no behaviour of its own: the start and end
// commands open and close it, and the scene loader drives its progress slider.
#include "engine/panels/UIPanel.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Slider.h"

class UILoadingPanel : public engine::panels::UIPanel {
 public:
  engine::Handle<engine::ui::Slider> progressSlider;  // 0 to 1

  const char* TypeName() const override { return "UILoadingPanel"; }
  static void Reflect(engine::TypeBuilder<UILoadingPanel>& t) { t.Field("progressSlider", &UILoadingPanel::progressSlider); }
};
