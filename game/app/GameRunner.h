#pragma once
// Boots the game and runs its frame loop until it quits. main() and the end-to-end tests
// share it.
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "engine/core/Scene.h"
#include "game/app/CommandLine.h"

struct GameRunner {
  // Returns the process exit code: 0 after a normal quit, 1 when start-up failed.
  // `stopWhen`, when given, is asked after every frame and quits the run once it answers true.
  static int Run(const CommandLine& options, std::ostream& errors, std::function<bool()> stopWhen = {});
  // Builds the boot scene (loading screen, camera rig, boot component) from `bootFolder`/Boot.json.
  // Throws engine::DocumentError or engine::FileError naming the file.
  static void LoadBootScene(engine::Scene& scene, const std::filesystem::path& bootFolder);
  // Registers every game component type with the document reader (idempotent).
  static void RegisterComponents();
};
