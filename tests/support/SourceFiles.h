#pragma once
// Files read whole: of the source tree, or left by a run.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace testsupport {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline nlohmann::json ReadJson(const std::filesystem::path& path) { return nlohmann::json::parse(ReadFile(path)); }

// A file of the source tree by its path from the top ("content/templates/GameCamera.json").
inline std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(ROADTEST_SOURCE_DIR) / relative;
}

}  // namespace testsupport
