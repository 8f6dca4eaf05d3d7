// The drag area: how a drag turns the orbit and first-person cameras, the re-base to world
// space behind the car, the ease back after a release, and the hooks the settings and the view
// button reach it through.
#include "engine/core/Math.h"
#include "game/vehicle/cameras/DragRotateCamera.h"
#include "game/vehicle/cameras/UICameraPos.h"
#include "tests/game/vehicle/cameras/CameraRigFixture.h"

using engine::Vec2;
using vehicletest::CameraRigTest;

namespace {

class DragAreaTest : public CameraRigTest {
 protected:
  // A full-screen area on its own canvas.
  DragRotateCamera& MakeArea(const std::string& name = "DragArea") {
    engine::Object& canvas = Place(std::string(R"({"name": "Canvas", )") + vehicletest::kPixelCanvas + R"(,
      "children": [{"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image"}, {"type": "DragRotateCamera"}]}]})");
    Frame();
    return *canvas.FindDeep(name)->GetComponent<DragRotateCamera>();
  }
  // A drag area at rest behind the car, the camera in `mode`, a frame of `dt` seconds run.
  DragRotateCamera& Ready(PlayerCameraType mode, float dt = 0.02f) {
    MakeCar();
    DragRotateCamera& area = MakeArea();
    rig->SetPlayerCameraActive(mode);
    area.isCanDrag = true;
    app->RunFrame(dt);
    return area;
  }
};

// With the sensitivity 5, a drag of 10 pixels to the right in one frame of 0.02 s turns the
// orbit's heading by 0.02 x (5 x 10) x 5 x 0.8 = 4 degrees: the turn grows with the square of
// the sensitivity.
TEST_F(DragAreaTest, DragTurnsTheOrbitCamera) {
  DragRotateCamera& area = Ready(PlayerCameraType::Third);
  area.rotateSpeed = 5.0f;
  Orbit().m_XAxis.Value = 0.0f;
  Orbit().m_YAxis.Value = 0.5f;
  area.firstPos = {300.0f, 300.0f};
  area.Drag({310.0f, 300.0f});
  EXPECT_NEAR(Orbit().m_XAxis.Value, 4.0f, 1e-4f);
  // The vertical axis closes on -v by clamp(dt x speed x 0.01) of the gap: with no vertical
  // movement it drifts towards 0.
  const float share = 0.02f * 5.0f * 0.01f;
  const float y1 = 0.5f + (0.0f - 0.5f) * share;
  EXPECT_NEAR(Orbit().m_YAxis.Value, y1, 1e-6f);
  EXPECT_EQ(area.firstPos, Vec2(310.0f, 300.0f));

  // Upwards drives it down.
  area.Drag({310.0f, 302.0f});
  const float v = 5.0f * 2.0f;
  EXPECT_NEAR(Orbit().m_YAxis.Value, y1 + (-v - y1) * share, 1e-6f);

  // Under half a pixel nothing moves, and the reference point stays.
  const float heading = Orbit().m_XAxis.Value;
  area.Drag({310.3f, 302.2f});
  EXPECT_FLOAT_EQ(Orbit().m_XAxis.Value, heading);
  EXPECT_EQ(area.firstPos, Vec2(310.0f, 302.0f));
  EXPECT_EQ(area.secendPos, Vec2(310.3f, 302.2f));
}

TEST_F(DragAreaTest, DragTurnsTheFirstPersonCamera) {
  DragRotateCamera& area = Ready(PlayerCameraType::First);
  First().transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  area.rotateSpeed = 2.0f;
  area.firstPos = {300.0f, 300.0f};
  area.Drag({305.0f, 303.0f});  // right and up
  const engine::Vec3 e = First().transform().localEulerAngles();
  EXPECT_NEAR(engine::WrapAngle180(e.y), 0.02f * (2.0f * 5.0f) * 2.0f * 0.8f, 1e-3f) << "turns right";
  EXPECT_NEAR(engine::WrapAngle180(e.x), -0.02f * (2.0f * 3.0f) * 2.0f * 0.8f, 1e-3f) << "pitches up";
}

TEST_F(DragAreaTest, OtherModesIgnoreDrags) {
  for (const PlayerCameraType mode : {PlayerCameraType::None, PlayerCameraType::CarShape}) {
    DragRotateCamera& area = Ready(mode);
    Orbit().m_XAxis.Value = 12.0f;
    First().transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    area.SetCamera(100.0f, 100.0f);
    EXPECT_FLOAT_EQ(Orbit().m_XAxis.Value, 12.0f);
    EXPECT_NEAR(std::fabs(glm::dot(First().transform().localRotation(), engine::QuatIdentity())), 1.0f, 1e-6f);
  }
}

// Released, the orbit swings back behind the car by clamp(dt x 10) of the remaining turn per
// frame, the shorter way round; drags turn it again once it is there.
TEST_F(DragAreaTest, ReleaseEasesTheOrbitBackBehindTheCar) {
  struct Case {
    float from;
    float afterOneFrame;  // wrapped into (-180, 180]
  };
  for (const Case c : {Case{90.0f, 75.0f}, Case{270.0f, -75.0f}, Case{-120.0f, -100.0f}}) {
    SCOPED_TRACE(c.from);
    DragRotateCamera& area = Ready(PlayerCameraType::Third, 1.0f / 60);
    area.PointerDown({10.0f, 10.0f});
    area.PointerUp();
    EXPECT_EQ(Orbit().bindingMode(), engine::BindingMode::LockToTargetWithWorldUp);
    Orbit().m_XAxis.Value = c.from;
    app->RunFrame(1.0f / 60);
    EXPECT_NEAR(engine::WrapAngle180(Orbit().m_XAxis.Value), c.afterOneFrame, 1e-3f);
    EXPECT_FALSE(area.isCanDrag) << "still easing back";
    for (int i = 0; i < 200 && !area.isCanDrag; ++i) app->RunFrame(1.0f / 60);
    EXPECT_TRUE(area.isCanDrag);
    EXPECT_LE(std::fabs(engine::WrapAngle180(Orbit().m_XAxis.Value)), 0.001f);
    app->Destroy(area.object());
    Frame();
  }
}

// A drag that begins before the camera is at rest first puts the orbit in world space, and one
// frame later behind the car (the car's yaw as a world heading); drags turn it from then on.
TEST_F(DragAreaTest, DragBegunAwayFromRestReBasesBehindTheCar) {
  CarControler& car = MakeCar();
  car.transform().SetEulerAngles({0.0f, 40.0f, 0.0f});
  DragRotateCamera& area = MakeArea();
  rig->SetPlayerCameraActive(PlayerCameraType::Third);
  Frame();

  area.PointerDown({100.0f, 100.0f});
  area.BeginDrag({105.0f, 100.0f});
  EXPECT_EQ(Orbit().bindingMode(), engine::BindingMode::WorldSpace);
  EXPECT_FALSE(area.isCanDrag);
  EXPECT_EQ(area.firstPos, Vec2(105.0f, 100.0f));
  area.Drag({150.0f, 100.0f});  // not yet: the re-base has not happened
  Frame();
  EXPECT_TRUE(area.isCanDrag);
  EXPECT_NEAR(engine::WrapAngle180(Orbit().m_XAxis.Value), 40.0f, 1e-3f);
  EXPECT_EQ(area.firstPos, Vec2(105.0f, 100.0f));

  // At rest, a new drag turns the orbit from where it stands.
  area.PointerUp();
  Orbit().m_XAxis.Value = 0.0f;
  Frame();
  ASSERT_TRUE(area.isCanDrag);
  area.PointerDown({100.0f, 100.0f});
  area.BeginDrag({100.0f, 100.0f});
  EXPECT_EQ(Orbit().bindingMode(), engine::BindingMode::LockToTargetWithWorldUp);
}

// The same through the pointer: press, drag and release on the area.
TEST_F(DragAreaTest, PointerDragTurnsAndReleaseEasesBack) {
  MakeCar();
  DragRotateCamera& area = MakeArea();
  rig->SetPlayerCameraActive(PlayerCameraType::Third);
  area.rotateSpeed = 1.0f;
  Move(0, {400, 300});
  Frame();
  Down(0, {400, 300});
  Frame();
  for (int x = 420; x <= 600; x += 20) {
    Move(0, {static_cast<float>(x), 300.0f});
    Frame();
  }
  EXPECT_EQ(Orbit().bindingMode(), engine::BindingMode::WorldSpace);
  const float turned = engine::WrapAngle180(Orbit().m_XAxis.Value);
  EXPECT_GT(turned, 0.5f) << "dragging right raises the heading";
  Up(0, {600, 300});
  Frame();
  EXPECT_EQ(Orbit().bindingMode(), engine::BindingMode::LockToTargetWithWorldUp);
  Frame(120);
  EXPECT_TRUE(area.isCanDrag);
  EXPECT_LE(std::fabs(engine::WrapAngle180(Orbit().m_XAxis.Value)), 0.001f);
}

// The settings reach the live area: its hook is bound when the area starts and let go when it
// is destroyed, and the view button hears the area's presses while it lives.
TEST_F(DragAreaTest, HooksBindWhenAnAreaStartsAndUnbindWhenItGoes) {
  EXPECT_FALSE(DragRotateCamera::dragScreenAction);
  Data& record = Record();
  DragRotateCamera& first = MakeArea("First");
  ASSERT_TRUE(DragRotateCamera::dragScreenAction);
  DragRotateCamera::dragScreenAction(3.5f);
  EXPECT_FLOAT_EQ(first.rotateSpeed, 3.5f);
  EXPECT_FLOAT_EQ(record.dragScreenValue, 3.5f);

  DragRotateCamera& second = MakeArea("Second");
  DragRotateCamera::dragScreenAction(4.0f);
  EXPECT_FLOAT_EQ(first.rotateSpeed, 4.0f) << "the first area to start keeps the hook";
  EXPECT_FLOAT_EQ(second.rotateSpeed, 3.5f);

  app->Destroy(first.object());
  Frame();
  ASSERT_TRUE(DragRotateCamera::dragScreenAction) << "the hook moves to the area that is alive";
  DragRotateCamera::dragScreenAction(1.5f);
  EXPECT_FLOAT_EQ(second.rotateSpeed, 1.5f);
  app->Destroy(second.object());
  Frame();
  EXPECT_FALSE(DragRotateCamera::dragScreenAction);

  // The view button listens to presses and releases on an area while it lives.
  DragRotateCamera& area = MakeArea("Third");
  engine::Object& view = Place(std::string(R"({"name": "ViewCanvas", )") + vehicletest::kPixelCanvas + R"(,
    "children": [{"name": "View", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                  {"type": "UICameraPos", "btn_CaameraPos": {"ref": "View"}}]}]})");
  Frame();
  UICameraPos& button = *view.FindDeep("View")->GetComponent<UICameraPos>();
  EXPECT_TRUE(button.iscanRotateCam);
  area.PointerDown({1, 1});
  EXPECT_FALSE(button.iscanRotateCam);
  area.PointerUp();
  EXPECT_TRUE(button.iscanRotateCam);
  app->Destroy(view);
  Frame();
  EXPECT_FALSE(DragRotateCamera::action);
  area.PointerDown({1, 1});  // nobody listens: nothing breaks
}

// The saved sensitivity holds from the first drag of a drive, before the settings open.
TEST_F(DragAreaTest, SavedDragSpeedAppliesFromTheStart) {
  Record().dragScreenValue = 3.25f;
  DragRotateCamera& area = MakeArea();
  EXPECT_FLOAT_EQ(area.rotateSpeed, 3.25f);
  EXPECT_EQ(area.cameraCar.Get(), &rig->object()) << "left empty, it takes the rig";
}

TEST_F(DragAreaTest, WithoutARecordTheAreaKeepsItsOwnSpeed) {
  DragRotateCamera& area = MakeArea();
  EXPECT_FLOAT_EQ(area.rotateSpeed, 5.0f);
  area.setDragValue(2.5f);  // no record yet: only the area changes
  EXPECT_FLOAT_EQ(area.rotateSpeed, 2.5f);
}

}  // namespace
