/*
 * Collects the log lines written during a test and places the camera rig from its template before
 * the test body runs.
 */
#pragma once
// The camera rig built from its template, beside the small player car of the controls' fixture.
#include <string>

#include "engine/core/Log.h"
#include "game/vehicle/cameras/GameCamera.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"
#include "tests/support/FromContent.h"

namespace vehicletest {

class CameraRigTest : public VehicleTest {
 protected:
  CameraRigTest() {
    // The sink goes in before the rig is placed, so lines logged while the template is being built
    // are kept too.
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    PlaceRig();
  }
  // The sink holds this fixture's pointer, so it has to go before logLines is destroyed.
  ~CameraRigTest() override { engine::Log::SetSink(nullptr); }

  void PlaceRig() {
    rig = testsupport::PlaceFromContent("templates/GameCamera.json").GetComponent<GameCamera>();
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
