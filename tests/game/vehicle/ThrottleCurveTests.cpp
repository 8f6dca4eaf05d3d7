// The throttle curve: an evaluable float curve with linear or smooth (never overshooting)
// segments, held at its ends, read from documents as [time, value] pairs; and the motor torque a
// model gives for a throttle ratio.
#include "engine/serial/Document.h"
#include "engine/serial/DocumentError.h"
#include "game/vehicle/CurveFieldCodec.h"
#include "tests/game/vehicle/VehicleFixture.h"

namespace vehicletest {
namespace {

using engine::Curve;
using engine::CurveInterpolation;

TEST(ThrottleCurve, PassesThroughItsKeysAndHoldsItsEnds) {
  const Curve smooth({{0.0f, 0.0f}, {0.25f, 0.35f}, {0.6f, 0.8f}, {1.0f, 1.0f}});
  const Curve linear({{1.0f, 1.0f}, {0.0f, 0.0f}, {0.5f, 0.8f}}, CurveInterpolation::Linear);
  for (const Curve* c : {&smooth, &linear})
    for (const auto& k : c->keys()) EXPECT_FLOAT_EQ(c->Evaluate(k.time), k.value);
  EXPECT_EQ(linear.keys().front().time, 0.0f) << "keys are kept in time order";
  EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 0.4f);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.75f), 0.9f);
  // Outside the keys the end values hold: a ratio above 1 gives full torque, not more.
  EXPECT_FLOAT_EQ(smooth.Evaluate(1.7f), 1.0f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(-0.4f), 0.0f);
  EXPECT_EQ(Curve().Evaluate(0.5f), 0.0f);
  EXPECT_EQ(Curve({{0.3f, 0.7f}}).Evaluate(2.0f), 0.7f);
  // Smooth segments rise with rising keys and stay between their two keys.
  float last = -1.0f;
  for (int i = 0; i <= 1000; ++i) {
    const float t = static_cast<float>(i) / 1000.0f;
    const float v = smooth.Evaluate(t);
    ASSERT_GE(v, last - 1e-6f) << "at " << t;
    last = v;
  }
  const Curve peak({{0.0f, 0.0f}, {0.5f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.0f}});
  for (int i = 0; i <= 100; ++i) ASSERT_LE(peak.Evaluate(static_cast<float>(i) / 100.0f), 1.0f + 1e-6f);
}

TEST(ThrottleCurve, DocumentsWriteItAsTimeValuePairs) {
  engine::SaveContext save;
  engine::LoadContext load;
  load.file = "Car_1001.json";
  load.path = "components[0].YouMenQuDongLiCurve";
  const Curve curve({{0.0f, 0.0f}, {0.5f, 0.75f}, {1.0f, 1.0f}}, CurveInterpolation::Linear);
  const engine::Json written = engine::FieldCodec<Curve>::Write(curve, save);
  EXPECT_EQ(written, engine::Json::parse(R"({"interpolation": "linear", "keys": [[0, 0], [0.5, 0.75], [1, 1]]})"));
  Curve read;
  engine::FieldCodec<Curve>::Read(read, written, load);
  EXPECT_EQ(read, curve);
  engine::FieldCodec<Curve>::Read(read, engine::Json::parse("[[0, 0], [1, 2]]"), load);
  EXPECT_EQ(read.interpolation(), CurveInterpolation::Smooth) << "a bare list is a smooth curve";
  EXPECT_EQ(read.Evaluate(1.0f), 2.0f);

  for (const char* bad : {R"([[0]])", R"([[0, "a"]])", R"({"keys": [[0, 0]], "interpolation": "cubic"})",
                          R"({"points": []})", R"(3)"}) {
    try {
      engine::FieldCodec<Curve>::Read(read, engine::Json::parse(bad), load);
      ADD_FAILURE() << "accepted " << bad;
    } catch (const engine::DocumentError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("Car_1001.json")) << bad;
      EXPECT_THAT(e.what(), ::testing::HasSubstr("YouMenQuDongLiCurve")) << bad;
    }
  }
}

using ModelTorque = VehicleTest;

TEST_F(ModelTorque, FollowsItsCurveTheTableAndTheGear) {
  rig->Boot();
  CarModel& m = model();
  const float max = m.currentCarItem->MaxMotorTorque;
  EXPECT_FLOAT_EQ(m.GetMotorque(1.0f), max);
  EXPECT_FLOAT_EQ(m.GetMotorque(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(m.GetMotorque(0.4f), m.YouMenQuDongLiCurve.Evaluate(0.4f) * max);
  EXPECT_FLOAT_EQ(m.GetMotorque(1.6f), max) << "the ratio is not clamped, the curve holds its end";
  rig->gears().currentGear = Enums::GearCar::R;
  EXPECT_FLOAT_EQ(m.GetMotorque(1.0f), -max);
  rig->gears().currentGear = Enums::GearCar::three;
  // The debug panel's torque: kept only in editor mode.
  m.MaxMotorTorque = 900.0f;
  EXPECT_FLOAT_EQ(m.GetMotorque(1.0f), max);
  m.SetIsEditorCarMode(true);
  m.MaxMotorTorque = 900.0f;
  EXPECT_FLOAT_EQ(m.GetMotorque(1.0f), 900.0f);
}

}  // namespace
}  // namespace vehicletest
