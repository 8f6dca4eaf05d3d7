#pragma once
// The test-failed panel: a consoling line, another attempt from the start, the way home, and a
// retry from the current item that a rewarded video pays for (one video buys this retry and
// one more free one later in the process). Every second failure in a process shows an
// interstitial.
#include <string>
#include <vector>

#include "engine/panels/UIPanel.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIGameOverPanel : public engine::panels::UIPanel {
 public:
  // Free retries from the current item left in this process.
  static inline int retryCount = 0;

  std::vector<std::string> tipStrs = DefaultTips();
  engine::Handle<engine::ui::Button> Retrybtn;
  engine::Handle<engine::ui::Button> BackHomeBtn;
  engine::Handle<engine::ui::Button> carPosBtn;
  engine::Handle<engine::ui::Image> adImg;  // the video badge while no free retry is left
  engine::Handle<engine::ui::Text> tipTxt;

  const char* TypeName() const override { return "UIGameOverPanel"; }
  static void Reflect(engine::TypeBuilder<UIGameOverPanel>& t);
  static std::vector<std::string> DefaultTips();

  void OnInit(const std::shared_ptr<engine::panels::UIPanelData>& data) override;
  void OnOpen(const std::shared_ptr<engine::panels::UIPanelData>& data) override;

  void retryClick();
  void backHomeClick();
  void carPosClick();
  void RetryPlay();
  void RefreshTipTxt();
};
