// The boot through the game's own runner builds the player's car as start-up task 5; without
// "CarBase" the start stops there, naming the template.
#include <sstream>

#include "game/app/CommandLine.h"
#include "game/app/GameRunner.h"
#include "tests/game/vehicle/CarPackage.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

// Runs the whole game start headless against a chosen data folder and checks what it leaves
// behind. Boot copies the car's and the model's state into a Result while the game is still up,
// and the tests compare that copy and the captured log lines. The game's state is global, so it is
// reset before each boot and again in TearDown, which also points the read-only data back at the
// built folder for later tests.
class CarBoot : public ::testing::Test {
 protected:
  // Holds plain copies, so nothing here refers to game objects after the run. An empty name means
  // that object was not found or the boot never finished.
  struct Result {
    int code = -1;
    std::string errors;
    bool carInactive = false;
    std::string carName;
    std::string modelName;
    std::string modelParent;
  };

  void SetUp() override { root = testsupport::ScratchFolder(); }
  void TearDown() override {
    ResetGameState();
    engine::DataFolder::SetReadOnly(testsupport::BuiltDataFolder());
  }

  Result Boot(const std::filesystem::path& data, const std::string& name) {
    ResetGameState();
    // Fixes the reachability answer, so the start does not depend on the network of the machine
    // running the test.
    engine::NetworkReachability::SetProbe([] { return engine::Reachability::ViaLocalAreaNetwork; });
    engine::DataFolder::SetReadOnly(data);
    Result r;
    const auto options = CommandLine::Parse({"--headless", "--frames", "300", "--data-dir", (root / name).string()});
    std::ostringstream errors;
    r.code = GameRunner::Run(options, errors, [&r] {
      // Until the boot is done nothing is recorded; a start that fails leaves every field at its
      // default.
      if (!Main::bootDone) return false;
      CarControler* car = CarControler::InstanceNotAutoCreate();
      CarManager* cars = CarManager::InstanceNotAutoCreate();
      CarModel* model = cars ? cars->currentAppearanceCarModel.Get() : nullptr;
      if (car) {
        r.carName = car->object().name();
        r.carInactive = !car->object().activeSelf();
      }
      if (model) {
        r.modelName = model->object().name();
        if (const engine::Transform* parent = model->transform().parent()) r.modelParent = parent->object().name();
      }
      return true;
    });
    // The probe is global too and would otherwise stay in force for later tests.
    engine::NetworkReachability::SetProbe(nullptr);
    r.errors = errors.str();
    return r;
  }

  std::filesystem::path root;
};

TEST_F(CarBoot, TaskFiveBuildsTheCarAndItsModelFromTheBuiltDataFolder) {
  LogLines log;
  const Result r = Boot(testsupport::BuiltDataFolder(), "built");
  ASSERT_EQ(r.code, 0) << r.errors;
  EXPECT_EQ(r.carName, "CarBase");
  EXPECT_TRUE(r.carInactive) << "the car waits, inactive, for the first drive";
  EXPECT_EQ(r.modelName, "Car_1001") << "the saved (default) car";
  EXPECT_EQ(r.modelParent, "Carrier") << "once the home scene is up, its display carries the model";
  // -1 stands for "line not found". The check that fourth is at least 0 matters: with fourth at
  // -1, any model line would pass as coming later.
  long fourth = -1, fifth = -1, model = -1;
  for (std::size_t i = 0; i < log.lines.size(); ++i) {
    if (log.lines[i].rfind("已完成任务：4/", 0) == 0) fourth = static_cast<long>(i);
    if (log.lines[i].rfind("已完成任务：5/", 0) == 0) fifth = static_cast<long>(i);
    if (log.lines[i] == "当前车辆模型=>Car_1001") model = static_cast<long>(i);
  }
  EXPECT_GE(fourth, 0);
  EXPECT_GT(model, fourth) << "the car comes after the package";
  EXPECT_GT(fifth, model);
}

TEST_F(CarBoot, WithoutCarBaseTheStartStopsAtTaskFive) {
  // The package goes to one folder and the run gets another as its --data-dir, so the two do not
  // mix.
  const auto data = CarPackageData(root / "no-carbase", {}, {"CarBase"});
  LogLines log;
  const Result r = Boot(data, "no-carbase-run");
  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.errors, ::testing::HasSubstr("start-up failed"));
  EXPECT_THAT(r.errors, ::testing::HasSubstr("\"CarBase\""));
  const auto has = [&](const std::string& prefix) {
    return std::any_of(log.lines.begin(), log.lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_TRUE(has("已完成任务：4/")) << "the tasks before it ran";
  EXPECT_FALSE(has("已完成任务：5/"));
  EXPECT_FALSE(has("当前车辆模型=>")) << "no model is built without the car";
}

}  // namespace
}  // namespace vehicletest
