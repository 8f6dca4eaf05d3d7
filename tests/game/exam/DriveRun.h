#pragma once
// Runs the real game program headless on a script and reads back its event log.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestFolders.h"

namespace examtest {

using nlohmann::json;

struct DriveRun {
  int status = -1;
  std::vector<json> events;
  std::string errors;

  // The values of one field of the events of one kind, in order.
  std::vector<std::string> Of(const std::string& kind, const std::string& field) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.value("event", "") == kind && e.contains(field))
        out.push_back(e[field].is_string() ? e[field].get<std::string>() : e[field].dump());
    return out;
  }
  bool Has(const std::string& kind, const std::string& field, const std::string& value) const {
    for (const auto& v : Of(kind, field))
      if (v == value) return true;
    return false;
  }
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline json ReadJson(const std::filesystem::path& path) { return json::parse(ReadFile(path)); }

// Runs the script in the folder `dir` (made if missing), which keeps the script, the event log,
// standard error and the game's data folder.
inline DriveRun RunScriptIn(const json& script, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "script.json") << script.dump(1);
  const std::string cmd = std::string(ROADTEST_GAME_BINARY) + " --headless --seconds 900 --data-dir " +
                          (dir / "data").string() + " --script " + (dir / "script.json").string() + " --events " +
                          (dir / "events.jsonl").string() + " >/dev/null 2>" + (dir / "errors.txt").string();
  const int status = std::system(cmd.c_str());
  DriveRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = ReadFile(dir / "errors.txt");
  std::ifstream events(dir / "events.jsonl");
  for (std::string line; std::getline(events, line);) run.events.push_back(json::parse(line));
  return run;
}

// The same in a folder of this test's scratch folder.
inline DriveRun RunScript(const json& script, const std::string& tag) {
  return RunScriptIn(script, testsupport::ScratchFolder() / tag);
}

}  // namespace examtest
