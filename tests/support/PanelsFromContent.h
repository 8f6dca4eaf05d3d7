#pragma once
// The panel manager builds its panels from the templates in the source tree's content/panels,
// as written, instead of from the package.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/panels/PanelManager.h"
#include "engine/serial/Document.h"

namespace testsupport {

inline void LoadPanelsFromContent() {
  engine::panels::PanelManager::Get().SetTemplateLoader([](const std::string& name) {
    std::ifstream in(std::string(ROADTEST_SOURCE_DIR) + "/content/panels/" + name + ".json");
    if (!in) return engine::panels::PanelTemplate{};
    std::stringstream text;
    text << in.rdbuf();
    return engine::panels::PanelTemplate{engine::ReadObjectDocumentText(text.str(), name + ".json"), [] {}};
  });
}

}  // namespace testsupport
