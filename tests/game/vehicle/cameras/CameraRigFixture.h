#pragma once
// The camera rig built from its template, beside the small player car of the controls' fixture.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"

namespace vehicletest {

inline std::string ReadContent(const std::string& relative) {
  std::ifstream in(std::string(ROADTEST_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CameraRigTest : public VehicleTest {
 protected:
  CameraRigTest() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    PlaceRig();
  }
  ~CameraRigTest() override { engine::Log::SetSink(nullptr); }

  void PlaceRig() {
    engine::Object& root = engine::PlaceTree(
        engine::ReadObjectDocumentText(ReadContent("content/templates/GameCamera.json"), "GameCamera.json"));
    rig = root.GetComponent<GameCamera>();
  }
  bool Logged(const std::string& line) const {
    for (const auto& l : logLines)
      if (l == line) return true;
    return false;
  }
  engine::OrbitCamera& Orbit() { return *rig->playerOrbitCamera_Third; }
  engine::VirtualCamera& First() { return *rig->playerCamera_First; }

  GameCamera* rig = nullptr;
  std::vector<std::string> logLines;
};

}  // namespace vehicletest
