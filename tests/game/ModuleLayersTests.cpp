// Every include between the game's modules runs down the order of the modules: a file includes
// from its own module and from modules below it, never from one beside or above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up; modules of one level stand beside each other and include none of the others.
const std::map<std::string, int> kLevel = {
    {"core", 0},    {"assets", 1},  {"vehicle", 2}, {"exam", 3},     {"taxi", 3}, {"ads", 3},
    {"screens", 4}, {"garage", 5},  {"flow", 6},    {"devtools", 7}, {"app", 8},  {"demos", 9},
};

struct Include {
  std::string file;      // relative to the source root
  std::string included;  // as written
};

// The path of a line `#include "game/..."` (spaces allowed around `#`), or "" for any other line.
std::string GameIncludeOf(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || line.compare(at, 6, "\"game/") != 0) return "";
  const std::size_t end = line.find('"', at + 1);
  return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

std::vector<Include> GameIncludes() {
  const fs::path root = ROADTEST_SOURCE_DIR;
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line))
      if (const std::string included = GameIncludeOf(line); !included.empty())
        out.push_back({fs::relative(entry.path(), root).generic_string(), included});
  }
  return out;
}

// "game/<module>/..." -> "<module>"; "" for a file straight under game/.
std::string ModuleOf(const std::string& path) {
  const std::size_t first = path.find('/');
  const std::size_t second = path.find('/', first + 1);
  return second == std::string::npos ? "" : path.substr(first + 1, second - first - 1);
}

TEST(ModuleLayers, IncludeLinesAreReadAsTheCompilerReadsThem) {
  EXPECT_EQ(GameIncludeOf("#include \"game/core/Data.h\""), "game/core/Data.h");
  EXPECT_EQ(GameIncludeOf("  #  include   \"game/exam/CarPos.h\"  // why"), "game/exam/CarPos.h");
  EXPECT_EQ(GameIncludeOf("#include \"engine/core/Log.h\""), "");
  EXPECT_EQ(GameIncludeOf("// #include \"game/screens/UITip.h\""), "");
  EXPECT_EQ(GameIncludeOf("#include <game/core/Data.h>"), "");
}

TEST(ModuleLayers, EveryModuleHasALevel) {
  for (const auto& entry : fs::directory_iterator(fs::path(ROADTEST_SOURCE_DIR) / "game")) {
    if (!entry.is_directory()) continue;
    EXPECT_EQ(kLevel.count(entry.path().filename().string()), 1u) << entry.path();
  }
}

TEST(ModuleLayers, NoIncludeRunsSidewaysOrUp) {
  const std::vector<Include> includes = GameIncludes();
  ASSERT_GT(includes.size(), 100u) << "the game's sources were not found";
  for (const Include& inc : includes) {
    const std::string from = ModuleOf(inc.file);
    const std::string to = ModuleOf(inc.included);
    if (from.empty() || from == to) continue;  // main.cpp stands on top
    ASSERT_EQ(kLevel.count(from), 1u) << inc.file;
    ASSERT_EQ(kLevel.count(to), 1u) << inc.included;
    EXPECT_LT(kLevel.at(to), kLevel.at(from)) << inc.file << " includes " << inc.included;
  }
}

}  // namespace
