#pragma once
// Runs a real game program (roadtest, or a test stage built on it) as a player's machine would,
// headless unless asked for a window, optionally on a script, and reads back what it left: its
// exit status, its event log, its standard error and the record it saved.
//
// The including target defines ROADTEST_GAME_BINARY, the program run unless another is named.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/SourceFiles.h"
#include "tests/support/TestFolders.h"

namespace testsupport {

// Whether the event has every one of `fields` with the same value.
inline bool HasFields(const nlohmann::json& event, const nlohmann::json& fields) {
  for (auto it = fields.begin(); it != fields.end(); ++it)
    if (!event.contains(it.key()) || event[it.key()] != it.value()) return false;
  return true;
}

struct GameRun {
  int status = -1;  // the exit status; -1 where the program did not exit by itself
  std::vector<nlohmann::json> events;
  std::string errors;  // what it wrote to standard error
  std::string record;  // the saved record after the run (empty where none was saved)

  // The events of one kind, in order.
  std::vector<nlohmann::json> Of(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events)
      if (e.value("event", "") == kind) out.push_back(e);
    return out;
  }
  // The values of one field of the events of one kind, in order (other than strings as JSON).
  std::vector<std::string> Of(const std::string& kind, const std::string& field) const {
    std::vector<std::string> out;
    for (const auto& e : Of(kind))
      if (e.contains(field)) out.push_back(e[field].is_string() ? e[field].get<std::string>() : e[field].dump());
    return out;
  }
  bool Has(const std::string& kind, const std::string& field, const std::string& value) const {
    for (const auto& v : Of(kind, field))
      if (v == value) return true;
    return false;
  }
  // Whether any event has all of `fields`.
  bool Saw(const nlohmann::json& fields) const {
    for (const auto& e : events)
      if (HasFields(e, fields)) return true;
    return false;
  }
};

struct RunOptions {
  std::string program = ROADTEST_GAME_BINARY;
  std::string arguments;  // more of the command line, such as "--seconds 30"
  std::string videoDriver;  // a window on this SDL video driver ("offscreen"); none: --headless
};

// Runs the program with the folder `dir` (made if missing) keeping its data folder, its event
// log and its standard error.
inline GameRun RunGameIn(const std::filesystem::path& dir, const RunOptions& options = {}) {
  std::filesystem::create_directories(dir);
  const bool windowed = !options.videoDriver.empty();
  const std::string cmd = (windowed ? "SDL_VIDEODRIVER=" + options.videoDriver + " " : "") + options.program +
                          (windowed ? "" : " --headless") + " --data-dir " + (dir / "data").string() +
                          " --events " + (dir / "events.jsonl").string() + " " + options.arguments + " >/dev/null 2>" +
                          (dir / "errors.txt").string();
  const int status = std::system(cmd.c_str());
  GameRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = ReadFile(dir / "errors.txt");
  std::ifstream events(dir / "events.jsonl");
  for (std::string line; std::getline(events, line);)
    if (!line.empty()) run.events.push_back(nlohmann::json::parse(line));
  run.record = ReadFile(dir / "data" / "Data.json");
  return run;
}

// The same on a script, kept in the folder too.
inline GameRun RunScriptIn(const nlohmann::json& script, const std::filesystem::path& dir, const RunOptions& options = {}) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.json") << script.dump(1);
  RunOptions scripted = options;
  scripted.arguments = "--script " + (dir / "script.json").string() + " " + options.arguments;
  return RunGameIn(dir, scripted);
}

// The same in the folder `tag` of this test's scratch folder (which starts empty at each call).
inline GameRun RunScript(const nlohmann::json& script, const std::string& tag, const RunOptions& options = {}) {
  return RunScriptIn(script, ScratchFolder() / tag, options);
}

}  // namespace testsupport
