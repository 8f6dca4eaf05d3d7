// Swapping the car model: the new car stands where the old one stood, the old one and its
// template go, the car id is saved only once the new model is built, swaps asked for while one
// runs wait for it, a failed build changes nothing, colours stay with their car, and the next
// launch sets the drive up again for the new model object.
#include "engine/store/SaveStore.h"
#include "game/assets/ResLoader.h"
#include "game/exam/CarRayOrColliderCast.h"
#include "game/vehicle/CarLightManager.h"
#include "game/vehicle/VehicleError.h"
#include "tests/game/vehicle/CarPackage.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

using engine::Object;
using engine::Vec3;

class Swap : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    rig->Boot();
  }
  // Starts a swap nobody waits for (as the garage does); the outcome lands in `error`/`done`.
  struct Started {
    bool done = false;
    std::string error;
  };
  std::shared_ptr<Started> StartSwap(int id) {
    auto out = std::make_shared<Started>();
    engine::tasks::Scheduler::Get().Forget([](int carId, std::shared_ptr<Started> o) -> engine::tasks::Task<void> {
      try {
        co_await CarManager::Instance().ChangeCarModel(carId);
      } catch (const std::exception& e) {
        o->error = e.what();
      }
      o->done = true;
    }(id, out));
    return out;
  }
  int SavedCarId() { return DataFromJson(engine::SaveStore::Load("Data")).carData.currentCarItemId; }
  // The live car models under the car manager.
  std::vector<CarModel*> ModelsUnderTheManager() {
    std::vector<CarModel*> out;
    for (const auto& child : cars().object().children())
      if (auto* m = child->GetComponent<CarModel>(); m && !child->destroyPending()) out.push_back(m);
    return out;
  }
};

TEST_F(Swap, TheNewCarStandsWhereTheOldOneStoodAndTheOldOneGoes) {
  CarModel* old = &model();
  const Vec3 at{4.0f, 0.5f, -7.0f};
  const engine::Quat facing = engine::EulerToQuat({0.0f, 135.0f, 0.0f});
  old->transform().SetPositionAndRotation(at, facing);
  engine::Handle<Object> oldObject(&old->object());

  // With nothing of the package held the template comes from a bundle read on a worker, so the
  // swap takes frames, as a swap can when loads are slow.
  cars().TestReleaseAsset();
  auto swap = StartSwap(1003);
  EXPECT_TRUE(cars().IsSwapping());
  EXPECT_EQ(carData().currentCarItemId, 1001) << "the id changes only once the new car is built";
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
  ASSERT_TRUE(rig->RunUntil([&] { return swap->done; }, 5.0));
  ASSERT_EQ(swap->error, "");
  rig->RunFrames(1);

  CarModel& now = model();
  EXPECT_EQ(now.currentCarItem->Id, 1003);
  EXPECT_EQ(now.object().name(), "Car_1003");
  EXPECT_LT(glm::length(now.transform().position() - at), 1e-4f);
  EXPECT_GT(std::fabs(glm::dot(now.transform().rotation(), facing)), 0.9999f);
  EXPECT_EQ(now.transform().parent(), &cars().transform());
  EXPECT_FALSE(oldObject.Alive()) << "the old model is destroyed";
  EXPECT_EQ(ModelsUnderTheManager().size(), 1u);
  EXPECT_FALSE(ResLoader::Instance().IsLoaded("Car_1001")) << "its template is released";
  EXPECT_TRUE(ResLoader::Instance().IsLoaded("Car_1003"));
  EXPECT_TRUE(ResLoader::Instance().IsLoaded("Wheel_1002")) << "the wheels are loaded for the new model";
  EXPECT_EQ(now.Wheel_Models[0]->children().size(), 1u) << "the new model is set up with its wheels";
  EXPECT_NEAR(now.AxleWidth, 2.8f, 1e-3f);
  EXPECT_EQ(carData().currentCarItemId, 1003);
  EXPECT_EQ(SavedCarId(), 1003);
  EXPECT_FALSE(cars().IsSwapping());
}

TEST_F(Swap, TheCurrentCarChangesNothingAndAnUnknownCarIsRefused) {
  LogLines log;
  CarModel* old = &model();
  auto same = StartSwap(1001);
  ASSERT_TRUE(same->done) << "nothing to wait for";
  EXPECT_TRUE(log.Has("现在就是这车1001"));
  EXPECT_EQ(&model(), old);
  EXPECT_FALSE(engine::SaveStore::HasKey("Data")) << "nothing saved";

  auto unknown = StartSwap(4242);
  rig->RunUntil([&] { return unknown->done; }, 1.0);
  EXPECT_THAT(unknown->error, ::testing::HasSubstr("4242"));
  EXPECT_EQ(&model(), old);
  EXPECT_EQ(carData().currentCarItemId, 1001);
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
}

TEST_F(Swap, SwapsAskedForWhileOneRunsWaitForItInTurn) {
  const Vec3 at{1.0f, 0.0f, 2.0f};
  model().transform().SetPosition(at);
  LogLines log;
  cars().TestReleaseAsset();  // slow loads: the first swap takes frames
  auto first = StartSwap(1003);
  EXPECT_FALSE(first->done);
  auto second = StartSwap(1004);
  auto third = StartSwap(1003);
  // Never more than the current model and the one being built.
  int most = 0;
  ASSERT_TRUE(rig->RunUntil([&] {
    most = std::max(most, static_cast<int>(ModelsUnderTheManager().size()));
    return first->done && second->done && third->done;
  }, 10.0));
  rig->RunFrames(1);
  EXPECT_EQ(first->error + second->error + third->error, "");
  EXPECT_LE(most, 2);
  EXPECT_EQ(log.Count("当前车辆模型=>Car_1003"), 2) << "each swap built its car in turn";
  EXPECT_EQ(log.Count("当前车辆模型=>Car_1004"), 1);
  EXPECT_EQ(model().currentCarItem->Id, 1003) << "the last one asked for wins";
  EXPECT_EQ(ModelsUnderTheManager().size(), 1u);
  EXPECT_LT(glm::length(model().transform().position() - at), 1e-4f);
  EXPECT_EQ(SavedCarId(), 1003);
  EXPECT_FALSE(ResLoader::Instance().IsLoaded("Car_1004"));
}

TEST_F(Swap, ColoursStayWithTheirCar) {
  const cfg::Color32Cfg plum{120, 30, 110, 255};
  cars().SaveCarColorData(plum, 1004);
  auto toSport = StartSwap(1004);
  ASSERT_TRUE(rig->RunUntil([&] { return toSport->done; }, 5.0));
  EXPECT_EQ(model().carBodyMaterial.front()->color, engine::Vec4(120, 30, 110, 255) / 255.0f);
  auto back = StartSwap(1001);
  ASSERT_TRUE(rig->RunUntil([&] { return back->done; }, 5.0));
  const cfg::Color32Cfg table = model().currentCarItem->ColorCarBody;
  EXPECT_EQ(model().GetCarColor(), table);
  const Data saved = DataFromJson(engine::SaveStore::Load("Data"));
  EXPECT_EQ(saved.carData.carItemBodyColorDict.at(1004), plum);
}

TEST_F(Swap, TheNextLaunchSetsTheDriveUpForTheNewModelObject) {
  auto* judge = car().object().GetComponent<CarRayOrColliderCast>();
  ASSERT_NE(judge, nullptr) << "the judge rides on the car";
  rig->Ground();
  rig->Launch({0.0f, 0.02f, 0.0f});
  EXPECT_EQ(judge->rigidbodyCar.Get(), &rig->body());
  ASSERT_EQ(judge->rayStartPos.size(), 4u);
  EXPECT_EQ(judge->rayStartPos[0].Get(), model().rayStartPos[0].Get());
  judge->rayStartPos.clear();
  rig->Launch({0.0f, 0.02f, 0.0f});
  EXPECT_TRUE(judge->rayStartPos.empty()) << "the same model is not set up twice";

  // To another car and back again: the same row, but a new model object.
  for (int id : {1003, 1001}) {
    SCOPED_TRACE(id);
    cars().SetOriginParent();
    auto swap = StartSwap(id);
    ASSERT_TRUE(rig->RunUntil([&] { return swap->done; }, 5.0));
    ASSERT_EQ(swap->error, "");
    rig->Launch({0.0f, 0.02f, 0.0f});
    rig->RunSeconds(0.5);
    EXPECT_EQ(car().setUpModel(), &model());
    EXPECT_EQ(CarLightManager::Instance().turnLeftLight.Get(), model().turnLeftLight.Get()) << "the new model's lamps";
    EXPECT_EQ(car().wheel_1->radius, model().currentCarItem->OriginWheelRadius);
    for (std::size_t i = 0; i < 4; ++i) {
      engine::Vec3 centre;
      engine::Quat spin;
      car().allWheel_Collider[i]->GetWorldPose(centre, spin);
      EXPECT_LT(glm::length(centre - model().Wheel_Models[i]->transform().position()), 0.02f) << "wheel " << i;
    }
    EXPECT_EQ(rig->body().mass, model().currentCarItem->RigidbodyMass);
    ASSERT_EQ(judge->rayStartPos.size(), 4u);
    EXPECT_EQ(judge->rayStartPos[3].Get(), model().rayStartPos[3].Get()) << "the judge's rays start on the new model";
  }
}

// A car whose template cannot be built.
class BrokenSwap : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    rig.reset();
    const auto data = CarPackageData(root / "package", {{"Car_1003", R"({"name": "Car_1003",
        "components": [{"type": "CarModel"}, {"type": "NoSuchPart"}]})"}});
    std::filesystem::create_directories(root / "persistent");
    rig = std::make_unique<DriveRig>(root / "persistent", data);
    rig->Boot();
  }
};

TEST_F(BrokenSwap, AFailedBuildLeavesTheOldCarAndSavesNothing) {
  CarModel* old = &model();
  std::string error;
  try {
    rig->RunToEnd(cars().ChangeCarModel(1003));
  } catch (const std::exception& e) {
    error = e.what();
  }
  EXPECT_THAT(error, ::testing::HasSubstr("Car_1003"));
  EXPECT_THAT(error, ::testing::HasSubstr("NoSuchPart"));
  rig->RunFrames(1);
  EXPECT_EQ(&model(), old);
  EXPECT_EQ(carData().currentCarItemId, 1001);
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
  EXPECT_FALSE(cars().IsSwapping()) << "the next swap may run";
  auto next = cars().ChangeCarModel(1004);
  rig->RunToEnd(std::move(next));
  EXPECT_EQ(model().currentCarItem->Id, 1004);
}

}  // namespace
}  // namespace vehicletest
