#pragma once
// Scratch and data folders for tests, from the environment CTest gives each test.
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace testsupport {

// A fresh, empty folder for this test (under ROADTEST_TEST_TMP, else the system temp folder).
inline std::filesystem::path ScratchFolder() {
  const char* base = std::getenv("ROADTEST_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path() / "roadtest-tests";
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "scratch";
  for (char& c : name)
    if (c == '/') c = '_';
  const auto dir = root / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The build's read-only data folder (build/data).
inline std::filesystem::path BuiltDataFolder() {
  const char* dir = std::getenv("ROADTEST_TEST_DATA");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(ROADTEST_DATA_DIR);
}

// Links every entry of the build's data folder into `data` (made if missing) but the package
// (its folder and its manifest) and the entries named in `skip`, for a test that packs its own.
inline void LinkBuiltDataButPackage(const std::filesystem::path& data, const std::set<std::string>& skip = {}) {
  std::filesystem::create_directories(data);
  for (const auto& entry : std::filesystem::directory_iterator(BuiltDataFolder())) {
    const std::string name = entry.path().filename().string();
    if (name == "Packages" || name == "BuildinFileManifest.json" || skip.count(name)) continue;
    if (entry.is_directory()) std::filesystem::create_directory_symlink(entry.path(), data / name);
    else std::filesystem::create_symlink(entry.path(), data / name);
  }
}

}  // namespace testsupport
