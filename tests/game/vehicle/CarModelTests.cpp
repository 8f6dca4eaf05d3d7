// The car model after start-up task 5: where it waits, its wheel meshes, its wheel spacing, its
// body colour; and the content: every car of the table has a complete template of its own.
#include "engine/assets/ObjectTemplate.h"
#include "engine/graphics/LightComponent.h"
#include "engine/store/SaveStore.h"
#include "game/assets/ResLoader.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

using engine::Object;
using engine::Vec3;

// Boots the rig before each test, so every test starts with the player's car built and the default
// model in place. The first tests look at that car and model as the boot left them, then at the
// wheel spacing and the body colour, which they change through the model's own methods. The last
// test goes through the car table instead, making a temporary copy of each row's template and
// comparing its parts with the table.
class BootedCar : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    rig->Boot();
  }
};

TEST_F(BootedCar, TheCarWaitsInactiveAndTheModelOutOfSightUnderTheManager) {
  Object& carObject = car().object();
  EXPECT_EQ(carObject.name(), "CarBase");
  EXPECT_FALSE(carObject.activeSelf());
  EXPECT_EQ(carObject.tag(), "Player");
  EXPECT_EQ(carObject.layer(), 10) << "the player car's layer";
  EXPECT_EQ(carObject.scene(), &app().persistentScene()) << "kept across scene changes";
  // The gears and the light manager must sit on the car's own object, not on separate ones.
  EXPECT_EQ(&rig->gears().object(), &carObject);
  EXPECT_EQ(&CarLightManager::Instance().object(), &carObject);
  EXPECT_EQ(car().rigidbodyCar.Get(), carObject.GetComponent<engine::Rigidbody>());
  ASSERT_EQ(car().allWheel_Collider.size(), 4u);
  // The list counts from 0 and the fields from 1, so index 2 has to be wheel_3.
  EXPECT_EQ(car().allWheel_Collider[2].Get(), car().wheel_3.Get());
  EXPECT_TRUE(ResLoader::Instance().IsLoaded("CarBase")) << "the template's handle stays held";

  EXPECT_EQ(model().object().name(), "Car_1001");
  EXPECT_EQ(model().transform().parent(), &cars().transform());
  EXPECT_FLOAT_EQ(model().transform().position().y, -10000.0f);
  // The model stays active while it waits; the height of -10000 is what keeps it out of view, not
  // a switched-off object.
  EXPECT_TRUE(model().object().activeInHierarchy());
}

TEST_F(BootedCar, TheWheelMeshesSitOnTheFourWheelNodes) {
  ASSERT_EQ(model().Wheel_Models.size(), 4u);
  EXPECT_EQ(model().currentWheelItem->ModelResName, "Wheel_1002");
  EXPECT_TRUE(ResLoader::Instance().IsLoaded("Wheel_1002"));
  for (const auto& node : model().Wheel_Models) {
    // Exactly one child: a second would mean that a wheel was added without the previous one being
    // removed.
    ASSERT_EQ(node->children().size(), 1u) << node->name();
    const Object& wheel = *node->children()[0];
    EXPECT_EQ(wheel.name(), "Wheel_1002");
    // The node alone carries the wheel's place and turn, so the mesh under it must add no offset
    // of its own.
    EXPECT_EQ(wheel.transform().localPosition(), Vec3(0.0f));
    EXPECT_EQ(wheel.transform().localRotation(), engine::QuatIdentity());
    EXPECT_NE(wheel.GetComponentInChildren<engine::MeshRenderer>(), nullptr);
  }
}

TEST_F(BootedCar, WheelSpacingIsMeasuredInTheModelsOwnFrame) {
  const auto local = [&](int i) { return model().Wheel_Models[i]->transform().localPosition(); };
  // Wheels 0 and 2 are on the same side, front and rear, so they differ in z by the wheelbase; 0
  // and 1 are the front pair and differ in x by the track.
  const float wheelbase = std::fabs(local(0).z - local(2).z);
  const float track = std::fabs(local(0).x - local(1).x);
  EXPECT_FLOAT_EQ(model().AxleWidth, wheelbase);
  EXPECT_FLOAT_EQ(model().WheelWidth, track);
  EXPECT_GT(model().AxleWidth, model().WheelWidth) << "a car is longer than it is wide";
  // Set up while turned across the world (the display carrier turns it), the spacing is the same.
  model().transform().SetPositionAndRotation({3.0f, 1.0f, -2.0f}, engine::EulerToQuat({0.0f, 90.0f, 0.0f}));
  // After the 90 degree yaw the model's length lies along the world's x axis. Measuring from world
  // positions would swap the two values, so this only passes when local positions are used.
  model().InitCarInfo();
  EXPECT_NEAR(model().AxleWidth, wheelbase, 1e-4f);
  EXPECT_NEAR(model().WheelWidth, track, 1e-4f);
}

TEST_F(BootedCar, ACarShowsItsTableColourUntilAColourIsSavedForIt) {
  const cfg::Color32Cfg table = model().currentCarItem->ColorCarBody;
  const auto shown = [&] { return model().carBodyMaterial.front()->color; };
  // A plain division by 255 with no gamma curve: a channel of 20 becomes about 0.078, and an alpha
  // of 255 becomes 1.
  const auto linear = [](const cfg::Color32Cfg& c) { return engine::Vec4(c.R, c.G, c.B, c.A) / 255.0f; };
  EXPECT_EQ(shown(), linear(table));
  ASSERT_EQ(carData().carItemBodyColorDict.count(1001), 1u) << "remembered for the next save";
  EXPECT_EQ(carData().carItemBodyColorDict.at(1001), table);
  EXPECT_FALSE(engine::SaveStore::HasKey("Data")) << "but not saved by itself";

  // Dragging the picker paints without saving.
  const cfg::Color32Cfg green{20, 200, 40, 255};
  // With false the materials change, but both the remembered colour and the store must stay as
  // they were.
  model().ChangeCarBodyColor(green, false);
  for (const auto& part : model().carBodyMaterial) EXPECT_EQ(part->color, linear(green));
  EXPECT_EQ(carData().carItemBodyColorDict.at(1001), table);
  EXPECT_FALSE(engine::SaveStore::HasKey("Data"));
  // The confirm button saves it under this car's id only.
  model().ChangeCarBodyColor(green, true);
  ASSERT_TRUE(engine::SaveStore::HasKey("Data"));
  // Reads the colour back from the stored data rather than from the live object, so the conversion
  // to and from JSON is covered as well.
  const Data saved = DataFromJson(engine::SaveStore::Load("Data"));
  EXPECT_EQ(saved.carData.carItemBodyColorDict.at(1001), green);
  EXPECT_EQ(saved.carData.carItemBodyColorDict.count(1003), 0u);
  EXPECT_EQ(model().GetCarColor(), green);

  EXPECT_EQ(CarManager::ConvertColor32ToBytes(green), (std::array<std::uint8_t, 4>{20, 200, 40, 255}));
  // The way back from floats must round properly: 20 / 255 times 255 may land just below 20, and
  // cutting off the fraction would then give 19.
  EXPECT_EQ(CarManager::ConvertColor32ToColor32Cfg({20 / 255.0f, 200 / 255.0f, 40 / 255.0f, 1.0f}), green);
}

TEST_F(BootedCar, EveryCarOfTheTableHasACompleteTemplateOfItsOwn) {
  const auto& table = cars().GetLB_CarItem();
  ASSERT_GE(table.DataList().size(), 3u);
  const float floorOfTheCar = 0.35f;  // the bottom of CarBase's body collider
  std::vector<Vec3> bodies;
  for (const auto& row : table.DataList()) {
    // Names the car in every failure below, since the same checks repeat for each row.
    SCOPED_TRACE(row->CarName);
    auto handle = ResLoader::Instance().LoadAssestSync<engine::assets::ObjectTemplate>(row->CarName);
    ASSERT_TRUE(handle.has_value());
    Object& copy = handle->Get<engine::assets::ObjectTemplate>()->Instantiate();
    CarModel* m = copy.GetComponent<CarModel>();
    ASSERT_NE(m, nullptr);
    // The authored parts are the ones the names lead to.
    CarModel& authored = *m;
    // These are copies, taken before Find runs, because Find sets the same fields. References
    // would compare each field with itself and could never fail.
    const auto steering = authored.SteeringWheel;
    const auto seats = authored.passengerSitPos;
    const auto left = authored.turnLeftLight, right = authored.turnRightLight, rear = authored.revresLight;
    const auto rearLeft = authored.revresLight_Left, rearRight = authored.revresLight_Right;
    const auto fin = authored.TailFin, first = authored.firstPos, third = authored.secendPos;
    authored.Find();
    EXPECT_EQ(authored.SteeringWheel, steering);
    EXPECT_EQ(authored.turnLeftLight, left);
    EXPECT_EQ(authored.turnRightLight, right);
    EXPECT_EQ(authored.revresLight, rear);
    EXPECT_EQ(authored.revresLight_Left, rearLeft);
    EXPECT_EQ(authored.revresLight_Right, rearRight);
    EXPECT_EQ(authored.TailFin, fin);
    EXPECT_EQ(authored.firstPos, first);
    EXPECT_EQ(authored.secendPos, third);
    ASSERT_EQ(authored.passengerSitPos.size(), seats.size());
    for (std::size_t i = 0; i < seats.size(); ++i) EXPECT_EQ(authored.passengerSitPos[i], seats[i]);
    EXPECT_EQ(seats.size(), 3u);
    // Checked both ways: a fin without a position in the table fails, and so does a position
    // without a fin.
    EXPECT_EQ(static_cast<bool>(fin), row->TailFinOriginLocalPos.has_value()) << "a tail fin where the table has one";

    for (const auto* part : {&left, &right, &rear}) {
      ASSERT_TRUE(*part);
      EXPECT_FALSE((*part)->activeSelf()) << (*part)->name() << " starts dark";
      // The part has just been found inactive, so the search has to include inactive objects to
      // reach its light.
      EXPECT_NE((*part)->GetComponentInChildren<engine::LightComponent>(true), nullptr);
    }
    for (const auto* light : {&rearLeft, &rearRight}) {
      ASSERT_TRUE(*light);
      const auto* glass = (*light)->object().GetComponent<engine::MeshRenderer>();
      ASSERT_NE(glass, nullptr);
      EXPECT_EQ(glass->emission, 1.0f) << "the lamp glass glows";
    }
    ASSERT_EQ(authored.Wheel_Models.size(), 4u);
    // A wheel centre at the height of its radius puts the tread at height 0 in the model's frame:
    // with a radius of 0.3, the centre is at 0.3 and the lowest point at 0.
    for (const auto& node : authored.Wheel_Models) EXPECT_NEAR(node->transform().localPosition().y, row->OriginWheelRadius, 1e-4f);
    // Fixes the order of the nodes: left is negative x and front is positive z. The spacing
    // measured from wheels 0, 1 and 2 relies on it.
    const Vec3 fl = authored.Wheel_Models[0]->transform().localPosition();
    EXPECT_LT(fl.x, 0.0f);
    EXPECT_GT(fl.z, 0.0f) << "front-left first";
    EXPECT_GT(authored.Wheel_Models[3]->transform().localPosition().x, 0.0f);
    EXPECT_LT(authored.Wheel_Models[3]->transform().localPosition().z, 0.0f) << "rear-right last";
    ASSERT_EQ(authored.rayStartPos.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      const Vec3 p = authored.rayStartPos[i]->transform().localPosition();
      // Each ray has to start between 0.1 and 0.35: below the body collider, yet clear of the
      // model's zero height.
      EXPECT_LT(p.y, floorOfTheCar) << "ray " << i << " starts under the car's floor";
      EXPECT_GT(p.y, 0.1f);
      EXPECT_EQ(p.z > 0.0f, i < 2) << "the first two rays are the front ones";
    }
    EXPECT_FALSE(authored.carBodyMaterial.empty());
    EXPECT_FLOAT_EQ(authored.YouMenQuDongLiCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(authored.YouMenQuDongLiCurve.Evaluate(1.0f), 1.0f);
    EXPECT_TRUE(authored.CenterPosTran);
    // The size is kept by value because the copy is destroyed at the end of this pass, before the
    // sizes are compared.
    bodies.push_back(authored.carBodyMaterial.front()->size);
    app().Destroy(copy);
  }
  // Compares each pair once; three cars give 0-1, 0-2 and 1-2.
  for (std::size_t i = 0; i < bodies.size(); ++i)
    for (std::size_t j = i + 1; j < bodies.size(); ++j) EXPECT_NE(bodies[i], bodies[j]) << "each car has its own body";
}

}  // namespace
}  // namespace vehicletest
