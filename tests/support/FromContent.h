#pragma once
// The game's content as written in the source tree's content/, not from the package: panels
// for the panel manager, and object trees placed in the active scene.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/panels/PanelManager.h"
#include "engine/serial/Document.h"
#include "tests/support/SourceFiles.h"

namespace testsupport {

inline void LoadPanelsFromContent() {
  engine::panels::PanelManager::Get().SetTemplateLoader([](const std::string& name) {
    std::ifstream in(SourcePath("content/panels/" + name + ".json"));
    if (!in) return engine::panels::PanelTemplate{};
    std::stringstream text;
    text << in.rdbuf();
    return engine::panels::PanelTemplate{engine::ReadObjectDocumentText(text.str(), name + ".json"), [] {}};
  });
}

// Places the object tree of a file below content/ ("templates/GameCamera.json"); returns its root.
inline engine::Object& PlaceFromContent(const std::string& relative) {
  const auto file = SourcePath("content/" + relative);
  return engine::PlaceTree(engine::ReadObjectDocumentText(ReadFile(file), file.filename().string()));
}

}  // namespace testsupport
