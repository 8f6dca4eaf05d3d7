#pragma once
// A panel of six ad buttons for trying the ad layout in a test scene. Each click only logs a
// warning naming what it would do; no ad is loaded or shown. It finds its buttons by name when
// it wakes, under its child "BtnsArea", and binds them when it starts.
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"

class TestADPanel : public engine::Component {
 public:
  engine::Handle<engine::Object> BtnsArea;
  engine::Handle<engine::ui::Button> LoadBannerBtn, ShowBannerBtn;
  engine::Handle<engine::ui::Button> LoadInterstitialBtn, ShowInterstitialBtn;
  engine::Handle<engine::ui::Button> LoadRewardBtn, ShowRewardBtn;

  const char* TypeName() const override { return "TestADPanel"; }

 protected:
  void Awake() override;
  void Start() override;
};
