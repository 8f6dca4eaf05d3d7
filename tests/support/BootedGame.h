#pragma once
// A whole game in the test process on the real engine, headless: a fresh runtime over a scratch
// save folder and the build's data, every component kind the game registers, the UI on a
// 1280 x 720 screen and, where given, pointers from a scripted input.
#include <memory>

#include "engine/platform/InputService.h"
#include "engine/ui/UiService.h"
#include "game/app/GameRunner.h"
#include "tests/game/vehicle/DriveRig.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

inline constexpr float kGameScreenWidth = 1280.0f;
inline constexpr float kGameScreenHeight = 720.0f;

// The game ready to boot, for a test that sets something up first (its boot is rig->Boot()).
inline std::unique_ptr<vehicletest::DriveRig> GameBeforeBoot(engine::InputBackend* pointers = nullptr) {
  auto rig = std::make_unique<vehicletest::DriveRig>(ScratchFolder(), BuiltDataFolder());
  GameRunner::RegisterComponents();
  if (pointers) engine::InputService::Get().SetBackend(pointers);
  engine::ui::UiService::Get().SetScreenSize(engine::Vec2(kGameScreenWidth, kGameScreenHeight));
  return rig;
}

// The game booted: the record, the tables, the package and the player's car (not yet out).
inline std::unique_ptr<vehicletest::DriveRig> BootedGame(engine::InputBackend* pointers = nullptr) {
  auto rig = GameBeforeBoot(pointers);
  rig->Boot();
  return rig;
}

}  // namespace testsupport
