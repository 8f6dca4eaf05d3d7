#pragma once
// A fresh runtime over the build's data folder for each test, booted up to the player's car,
// with helpers to read log lines and to watch the car's callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/Log.h"
#include "tests/game/vehicle/DriveRig.h"
#include "tests/support/TestFolders.h"

namespace vehicletest {

struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  ~LogLines() { engine::Log::SetSink(nullptr); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  long Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  bool Has(const std::string& line) const { return Count(line) > 0; }
};

// Writes down the physics callbacks its object receives: "enter Zone", "stay Zone", "exit Zone".
class CallbackLog : public engine::Component {
 public:
  std::vector<std::string> lines;
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  void OnTriggerEnter(engine::Object& other) override { lines.push_back("enter " + other.name()); }
  void OnTriggerStay(engine::Object& other) override { lines.push_back("stay " + other.name()); }
  void OnTriggerExit(engine::Object& other) override { lines.push_back("exit " + other.name()); }
  void OnCollisionEnter(const engine::Collision& c) override { lines.push_back("collide " + c.other->name()); }
};

class VehicleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = testsupport::ScratchFolder();
    rig = std::make_unique<DriveRig>(root, testsupport::BuiltDataFolder());
  }
  void TearDown() override { rig.reset(); }

  engine::App& app() { return *rig->app; }
  CarControler& car() { return rig->car(); }
  CarModel& model() { return rig->model(); }
  CarManager& cars() { return CarManager::Instance(); }
  ::CarData& carData() { return DataManager::Instance().data->carData; }

  std::filesystem::path root;
  std::unique_ptr<DriveRig> rig;
};

// Booted to the car and launched standing on flat ground at the origin, facing +z.
class LaunchedCar : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    rig->Boot();
    rig->Ground();
    rig->Launch({0.0f, 0.02f, 0.0f});
    rig->RunSeconds(0.5);
  }
};

}  // namespace vehicletest
