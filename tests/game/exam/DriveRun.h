#pragma once
// Whole examinations: the real game program headless on a drive script, given a quarter of an
// hour of game time, read back from its event log.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/GameRun.h"

namespace examtest {

using nlohmann::json;
using DriveRun = testsupport::GameRun;
using testsupport::ReadJson;

inline const testsupport::RunOptions kExamRun{.arguments = "--seconds 900"};

// Runs the script in the folder `dir` (made if missing), which keeps the script, the event log,
// standard error and the game's data folder.
inline DriveRun RunScriptIn(const json& script, const std::filesystem::path& dir) {
  return testsupport::RunScriptIn(script, dir, kExamRun);
}

// The same in a folder of this test's scratch folder.
inline DriveRun RunScript(const json& script, const std::string& tag) { return testsupport::RunScript(script, tag, kExamRun); }

}  // namespace examtest
