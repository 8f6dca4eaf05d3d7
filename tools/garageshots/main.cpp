// garageshots: the garage and the ad screens, photographed in the window for a look at their
// layout. It runs the game with a script that boots to the home screen, opens the garage on its
// Model tab and then its Color tab, asks for a locked car (the rewarded-video prompt and the video
// card), goes home (the interstitial, then the banner) and opens the remove-ads panel before and
// after the five videos of the ad-free period. Where a step has no button to press (a locked
// cell of the grid, the card's own close button) the program does it after the step.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/garageshots OUT_FOLDER [roadtest options...]
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/panels/PanelManager.h"
#include "engine/sdk/AdNetwork.h"
#include "game/app/GameRunner.h"
#include "game/garage/CarModelSelectItem.h"
#include "game/garage/MyGridItemViewsHolder.h"
#include "game/garage/UIChangeCarAppearancePanel.h"

namespace {

// The first visible cell of a car that is still locked.
void AskForALockedCar() {
  auto* garage = engine::panels::PanelManager::Get().Get<UIChangeCarAppearancePanel>();
  if (!garage || !garage->changeModelScrollView) return;
  for (auto* holder : garage->changeModelScrollView->VisibleCells())
    if (auto* h = dynamic_cast<MyGridItemViewsHolder*>(holder))
      if (CarModelSelectItem* cell = h->carModelSelectItem.Get(); cell && cell->carItem && !cell->isUnlock) {
        cell->OnLockItemClick();
        return;
      }
  std::cerr << "garageshots: no locked car in view\n";
}

struct Steps {
  std::vector<std::string> list;
  std::map<int, std::function<void()>> after;
  void Add(std::string step) { list.push_back(std::move(step)); }
  void Then(std::function<void()> action) {
    list.push_back(R"({"hold":0.1})");
    after[static_cast<int>(list.size()) - 1] = std::move(action);
    list.push_back(R"({"hold":0.3})");
  }
  void Shot(const std::filesystem::path& folder, const char* name) {
    list.push_back(R"({"hold":0.6})");
    list.push_back(R"({"shot":")" + (folder / name).string() + R"("})");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: garageshots OUT_FOLDER [roadtest options...]\n";
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out);
  Steps s;
  s.Add(R"({"until":{"event":"scene","name":"Animation"},"timeout":20})");
  s.Add(R"({"hold":2})");
  s.Add(R"({"click":"UIHomePanel/CarShapBtn"})");
  s.Add(R"({"hold":1.5})");
  s.Shot(out, "garage-model.png");
  s.Add(R"({"click":"UIChangeCarAppearancePanel/ColorTab"})");
  s.Add(R"({"hold":0.3})");
  s.Add(R"({"click":"UIChangeCarAppearancePanel/hue"})");
  // Three quarters across the square and a quarter down it (the square's corner is at 792, 207).
  s.Add(R"({"pointer":0,"action":"down","x":1002,"y":277})");
  s.Add(R"({"pointer":0,"action":"up","x":1002,"y":277})");
  s.Shot(out, "garage-color.png");
  s.Add(R"({"click":"UIChangeCarAppearancePanel/ModelTab"})");
  s.Add(R"({"hold":0.3})");
  s.Then(AskForALockedCar);
  s.Shot(out, "reward-prompt.png");
  s.Add(R"({"click":"UIRewardADPanel/ShowRewardAdBtn"})");
  s.Shot(out, "video.png");
  s.Then([] { engine::sdk::AdNetwork::Get().CloseShownAd(); });
  s.Add(R"({"click":"UIRewardADPanel/closeBtn"})");
  s.Add(R"({"hold":0.3})");
  s.Add(R"({"click":"UIChangeCarAppearancePanel/CloseBtn"})");
  s.Shot(out, "interstitial.png");
  s.Then([] { engine::sdk::AdNetwork::Get().CloseShownAd(); });
  s.Shot(out, "banner.png");
  s.Add(R"({"click":"UIHomePanel/RemoveAdBtn"})");
  s.Shot(out, "removead-progress.png");
  for (int i = 0; i < 5; ++i) {
    s.Add(R"({"click":"UIRemoveAdPanel/ShowRewardAdBtn"})");
    s.Add(R"({"hold":3.5})");  // a video of three seconds
  }
  s.Shot(out, "removead-period.png");
  s.Add(R"({"action":"quit"})");

  const auto scriptFile = out / "garageshots.script.json";
  {
    std::ofstream script(scriptFile);
    script << "[\n";
    for (std::size_t i = 0; i < s.list.size(); ++i) script << "  " << s.list[i] << (i + 1 < s.list.size() ? ",\n" : "\n");
    script << "]\n";
  }
  // The local ad network takes any well-formed key; a player's own key comes from their
  // settings and is never written here.
  // A fresh record each time: a player's own (an ad-free period, unlocked cars) would change the
  // pictures.
  const auto data = out / "data";
  std::filesystem::remove_all(data);
  std::vector<std::string> args = {"--script", scriptFile.string(), "--data-dir", data.string(), "--set", "network=on", "--seconds", "120",
                                   "--set", "ads.key=0123456789abcdef0123456789abcdef0", "--set", "ads.videoSeconds=3"};
  for (int i = 2; i < argc; ++i) args.emplace_back(argv[i]);
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::exception& e) {
    std::cerr << "garageshots: " << e.what() << "\n";
    return 2;
  }
  std::vector<std::function<void()>> due;
  engine::EventLog::AddListener([&](const nlohmann::json& e) {
    if (e.value("event", "") != "script" || !e.contains("done")) return;
    if (auto it = s.after.find(e.value("step", -1)); it != s.after.end()) due.push_back(it->second);
  });
  return GameRunner::Run(options, std::cerr, [&] {
    for (auto& action : due) action();
    due.clear();
    return false;
  });
}
