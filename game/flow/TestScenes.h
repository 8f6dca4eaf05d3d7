#pragma once
// The developer test scenes in the package, one per test component. With the debug switch on,
// the setting "devtools.scene" names one of them and the game starts straight into it.
#include <array>
#include <string>
#include <string_view>

namespace TestScenes {

inline constexpr std::array<std::string_view, 7> kNames = {
    "TestCar",      // the test car with its automatic gear box on a plain ground
    "TestMove",     // the touch fly-through rig
    "TestFPS",      // the frame-rate overlay
    "TestAD",       // the ad test panel that only logs
    "TestWorldUI",  // the world-to-screen follower
    "TestSpawn",    // the object spawner
    "TestCamera",   // the free-look camera
};

inline constexpr std::string_view kSetting = "devtools.scene";

inline bool IsTestScene(std::string_view name) {
  for (std::string_view n : kNames)
    if (n == name) return true;
  return false;
}

// "TestCar, TestMove, ..." for messages.
inline std::string NameList() {
  std::string out;
  for (std::string_view n : kNames) {
    if (!out.empty()) out += ", ";
    out += n;
  }
  return out;
}

}  // namespace TestScenes
