#pragma once
// Shared pieces of the asset tests: a scratch folder per test, small packages built with the
// real build side, and pumping the system's Update until something is done.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/BuiltinFileList.h"
#include "engine/assets/PackageBuilder.h"

namespace roadtest_test {

namespace fs = std::filesystem;
using namespace engine::assets;

inline constexpr std::uint8_t kTestKey = 0x3C;

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
inline std::string Text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

// A fresh folder under the test's scratch folder, named after the running test.
inline fs::path ScratchFolder() {
  const char* tmp = std::getenv("ROADTEST_TEST_TMP");
  fs::path root = tmp ? fs::path(tmp) : fs::temp_directory_path() / "roadtest-assets";
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  fs::path folder = root / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Pumps Update until `done` answers true or two seconds pass.
template <class System>
bool PumpUntil(System& system, const std::function<bool()>& done, double seconds = 5.0) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    system.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// The built-in query of a host-mode game: looks the file up in the data folder's list.
class ListQuery : public BuiltinQueryServices {
 public:
  explicit ListQuery(const fs::path& dataFolder) {
    const fs::path path = dataFolder / std::string(kBuiltinFileListName);
    if (fs::exists(path)) list_ = BuiltinFileList::Load(path);
  }
  bool Query(const std::string& packageName, const std::string& fileName, const std::string&) override {
    for (const auto& e : list_.BuildinFiles) {
      if (e.PackageName == packageName && e.FileName == fileName) return true;
    }
    return false;
  }

 private:
  BuiltinFileList list_;
};

// A small "DefaultPackage": two templates, a clip and a scene, in three bundles.
inline PackageBuildInput SamplePackage(const std::string& carBaseText = R"({"name":"CarBase"})",
                                       const std::string& version = "v1") {
  PackageBuildInput input;
  input.packageName = "DefaultPackage";
  input.version = version;
  input.key = kTestKey;
  input.groups = {
      {"templates",
       {{"CarBase", "document", Bytes(carBaseText)}, {"PassengerBase", "document", Bytes(R"({"name":"PassengerBase"})")}}},
      {"clips", {{"背景音乐", "clip", Bytes("RIFF....WAVEfake clip")}}},
      {"scenes", {{"Home", "scene", Bytes(R"({"scene":"Home"})")}}},
  };
  return input;
}

class AssetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root = ScratchFolder();
    dataFolder = root / "data";
    persistentFolder = root / "persistent";
  }

  PackageBuildResult BuildBuiltin(const PackageBuildInput& input) {
    return BuildBuiltinPackage(input, dataFolder, std::string(kDefaultRootFolderName));
  }

  std::unique_ptr<AssetSystem> MakeSystem() {
    AssetSystemSettings settings;
    settings.readOnlyDataFolder = dataFolder;
    settings.persistentDataFolder = persistentFolder;
    return std::make_unique<AssetSystem>(settings);
  }

  // Creates "DefaultPackage", makes it the default and initialises it; asserts success.
  AssetPackage& StartPackage(AssetSystem& system, InitializeParameters params) {
    auto& package = system.CreatePackage("DefaultPackage");
    system.SetDefaultPackage(package);
    auto op = package.InitializeAsync(std::move(params));
    EXPECT_TRUE(PumpUntil(system, [&] { return op->IsDone(); }));
    EXPECT_EQ(op->Status(), OperationStatus::Succeed) << op->Error();
    return package;
  }

  static InitializeParameters Offline(std::uint8_t key = kTestKey) {
    InitializeParameters params;
    params.mode = PlayMode::Offline;
    params.decryption = std::make_shared<XorDecryption>(key);
    return params;
  }

  fs::path root;
  fs::path dataFolder;
  fs::path persistentFolder;
};

}  // namespace roadtest_test
