// The floating joystick: the base appears under the pointer, the knob follows within range and
// stops at its edge, and the deflection is the share of the range.
#include "game/vehicle/controls/Rocker.h"
#include "tests/game/vehicle/controls/VehicleTestFixture.h"

using engine::Vec2;
using vehicletest::VehicleTest;

namespace {

TEST_F(VehicleTest, RockerKnobFollowsThePointerWithinRange) {
  engine::Object& canvas = Place(std::string(R"({"name": "Canvas", )") + vehicletest::kPixelCanvas + R"(,
    "children": [{"name": "Rocker", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "Rocker", "range": 80}],
      "children": [{"name": "Base", "active": false, "components": [{"type": "RectTransform", "sizeDelta": [160, 160]}],
        "children": [{"name": "Knob", "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}]}]}]}]})");
  Frame();
  Rocker& rocker = *canvas.FindDeep("Rocker")->GetComponent<Rocker>();
  engine::Object& base = *canvas.FindDeep("Base");
  engine::Object& knob = *canvas.FindDeep("Knob");

  rocker.PointerDown({300.0f, 200.0f});
  EXPECT_TRUE(base.activeSelf());
  EXPECT_EQ(base.transform().position(), engine::Vec3(300.0f, 200.0f, 0.0f));
  EXPECT_EQ(knob.transform().position(), base.transform().position());

  rocker.Drag({330.0f, 240.0f});  // 50 px away: within range
  EXPECT_EQ(knob.transform().position(), engine::Vec3(330.0f, 240.0f, 0.0f));
  EXPECT_FLOAT_EQ(rocker.drugdata, 50.0f / 80.0f);
  EXPECT_NEAR(rocker.rockerPos.x, 30.0f, 1e-4f);
  EXPECT_NEAR(rocker.rockerPos.y, 40.0f, 1e-4f);

  rocker.Drag({300.0f + 300.0f, 200.0f + 400.0f});  // far out: held at the range's edge
  EXPECT_NEAR(glm::length(engine::Vec2(knob.transform().position()) - Vec2(300.0f, 200.0f)), 80.0f, 1e-3f);
  EXPECT_NEAR(rocker.drugdata, 1.0f, 1e-5f);
  EXPECT_NEAR(rocker.rockerPos.x, 48.0f, 1e-3f);
  EXPECT_NEAR(rocker.rockerPos.y, 64.0f, 1e-3f);

  rocker.PointerUp();
  EXPECT_FALSE(base.activeSelf());
  EXPECT_EQ(base.transform().position(), engine::Vec3(0.0f));
}

}  // namespace
