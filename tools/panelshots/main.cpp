// panelshots: the screens around a drive, photographed in the window for a look at their
// layout. It runs the game with a script that boots to the home screen, photographs it and the
// settings popup, enters free driving and photographs the game screen; after the script's
// numbered steps it opens the failed, passed and offline panels over the drive (no test run
// could fail or pass on cue) and the script photographs each.
//
//   xvfb-run -a -s "-screen 0 1280x720x24" build/bin/panelshots OUT_FOLDER [roadtest options...]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/panels/PanelManager.h"
#include "game/app/GameRunner.h"
#include "game/screens/UIGameOverPanel.h"
#include "game/screens/UIOffLinePanel.h"
#include "game/screens/UIVectoryPanel.h"

namespace {

std::string Shot(const std::filesystem::path& folder, const char* name) {
  return R"({"shot":")" + (folder / name).string() + R"("})";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: panelshots OUT_FOLDER [roadtest options...]\n";
    return 2;
  }
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(out);
  // Steps 0-5: home, settings; 6-9: into free driving, the game screen; then one hold per panel.
  const std::vector<std::string> steps = {
      R"({"until":{"event":"scene","name":"Animation"},"timeout":20})",
      R"({"hold":2})",
      Shot(out, "home.png"),
      R"({"click":"UIHomePanel/SetButton"})",
      R"({"hold":1})",
      Shot(out, "settings.png"),
      R"({"click":"UISettingPanel/CloseButton"})",
      R"({"hold":1})",
      R"({"click":"UIHomePanel/SaiDaoBtn"})",
      R"({"until":{"event":"panel","name":"UILoadingPanel","action":"close"},"timeout":30})",
      R"({"hold":2})",
      Shot(out, "game.png"),
      R"({"hold":1})",  // 12: the failed panel opens after it
      R"({"hold":1})",
      Shot(out, "failed.png"),
      R"({"hold":1})",  // 15: the passed panel
      R"({"hold":1})",
      Shot(out, "passed.png"),
      R"({"hold":1})",  // 18: the offline notice
      R"({"hold":1})",
      Shot(out, "offline.png"),
      R"({"hold":1})",
      R"({"action":"quit"})"};
  const auto scriptFile = out / "panelshots.script.json";
  {
    std::ofstream script(scriptFile);
    script << "[\n";
    for (std::size_t i = 0; i < steps.size(); ++i) script << "  " << steps[i] << (i + 1 < steps.size() ? ",\n" : "\n");
    script << "]\n";
  }
  std::vector<std::string> args = {"--script", scriptFile.string(), "--set", "network=on", "--seconds", "120"};
  for (int i = 2; i < argc; ++i) args.emplace_back(argv[i]);
  CommandLine options;
  try {
    options = CommandLine::Parse(args);
  } catch (const std::exception& e) {
    std::cerr << "panelshots: " << e.what() << "\n";
    return 2;
  }
  using engine::panels::PanelManager;
  const std::map<int, std::function<void()>> after = {
      {12, [] { PanelManager::Get().Open<UIGameOverPanel>(); }},
      {15, [] {
         PanelManager::Get().Hide<UIGameOverPanel>();
         PanelManager::Get().Open<UIVectoryPanel>();
       }},
      {18, [] {
         PanelManager::Get().Close<UIVectoryPanel>();
         PanelManager::Get().Open<UIOffLinePanel>(engine::panels::PanelLevel::PopUp);
       }},
  };
  std::vector<std::function<void()>> due;
  engine::EventLog::AddListener([&](const nlohmann::json& e) {
    if (e.value("event", "") != "script" || !e.contains("done")) return;
    if (auto it = after.find(e.value("step", -1)); it != after.end()) due.push_back(it->second);
  });
  return GameRunner::Run(options, std::cerr, [&] {
    for (auto& open : due) open();
    due.clear();
    return false;
  });
}
