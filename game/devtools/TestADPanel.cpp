/*
 * Looks up six buttons at wake-up and, at start, gives each one found a click listener that logs
 * its own fixed text. The lookup has to come first, because the binding reads the handles it
 * fills.
 */
#include "game/devtools/TestADPanel.h"

#include <string>

#include "engine/core/Log.h"

namespace {

// Null when the area is missing, nothing below it has the name, or the object found has no Button.
engine::ui::Button* ButtonUnder(engine::Object* area, const char* name) {
  engine::Object* o = area ? area->FindDeep(name) : nullptr;
  return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

// The listener keeps its own string, since it runs after this call has returned.
void LogOnClick(engine::ui::Button* button, std::string warning) {
  if (button) button->onClick.AddListener([warning = std::move(warning)] { engine::Log::Warning(warning); });
}

}  // namespace

void TestADPanel::Awake() {
  BtnsArea.Reset(object().FindDeep("BtnsArea"));
  engine::Object* area = BtnsArea.Get();
  LoadBannerBtn.Reset(ButtonUnder(area, "LoadBannerBtn"));
  ShowBannerBtn.Reset(ButtonUnder(area, "ShowBannerBtn"));
  LoadInterstitialBtn.Reset(ButtonUnder(area, "LoadInterstitialBtn"));
  ShowInterstitialBtn.Reset(ButtonUnder(area, "ShowInterstitialBtn"));
  LoadRewardBtn.Reset(ButtonUnder(area, "LoadRewardBtn"));
  ShowRewardBtn.Reset(ButtonUnder(area, "ShowRewardBtn"));
}

void TestADPanel::Start() {
  LogOnClick(LoadBannerBtn.Get(), "点击加载横幅");
  LogOnClick(ShowBannerBtn.Get(), "点击展示横幅");
  LogOnClick(LoadInterstitialBtn.Get(), "点击加载插屏");
  LogOnClick(ShowInterstitialBtn.Get(), "点击展示插屏");
  LogOnClick(LoadRewardBtn.Get(), "点击加载激励");
  LogOnClick(ShowRewardBtn.Get(), "点击展示激励");
}
