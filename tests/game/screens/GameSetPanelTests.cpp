// The scene's settings object: the camera-mount nudges and their limits, the saved mount pose in
// and out, its own mirrors and frame counter, and the scene button that shows it.
#include <nlohmann/json.hpp>

#include "engine/serial/Document.h"
#include "engine/store/SaveStore.h"
#include "game/screens/GameSetPanel.h"
#include "game/screens/UISetButton.h"
#include "tests/game/screens/GameScreenFixture.h"

namespace gamescreentest {
namespace {

// Each row applies one nudge to a start value and compares the result. Height and depth move by
// the 0.1 passed in as the step size, and pitch moves by 2 degrees a step. The sum is limited
// afterwards, so 11.95 + 0.1 = 12.05 comes back as 12.
TEST(CameraMountNudges, StepWithinTheirLimits) {
  struct Case {
    const char* what;
    // A plain function pointer lets the static NudgedPitch and the two lambdas below share one
    // table. The lambdas convert to it only while they capture nothing.
    float (*nudge)(float, int);
    float from;
    int step;
    float to;
  };
  // NudgedHeight and NudgedDepth take the step size as a third argument. Fixing it at 0.1 here
  // gives them the two-argument shape of NudgedPitch.
  const auto height = [](float y, int s) { return GameSetPanel::NudgedHeight(y, s, 0.1f); };
  const auto depth = [](float z, int s) { return GameSetPanel::NudgedDepth(z, s, 0.1f); };
  const Case cases[] = {
      {"height up", height, 4.0f, 1, 4.1f},
      {"height down", height, 4.0f, -1, 3.9f},
      {"height stops at 12", height, 11.95f, 1, 12.0f},
      {"height stays at 12", height, 12.0f, 1, 12.0f},
      {"height stops at 1.49", height, 1.52f, -1, 1.49f},
      {"depth up", depth, -4.67f, 1, -4.57f},
      {"depth stops at -0.98", depth, -1.0f, 1, -0.98f},
      {"depth stops at -8.2", depth, -8.15f, -1, -8.2f},
      {"pitch from 350 down", GameSetPanel::NudgedPitch, 350.0f, -1, -12.0f},
      {"pitch from -14 down", GameSetPanel::NudgedPitch, 346.0f, -1, -15.0f},
      {"pitch at -15 stays", GameSetPanel::NudgedPitch, 345.0f, -1, -15.0f},
      {"pitch up", GameSetPanel::NudgedPitch, 32.8f, 1, 34.8f},
      {"pitch stops at 80", GameSetPanel::NudgedPitch, 79.0f, 1, 80.0f},
      // Below 300 an angle counts as it is: 299 is far above 80.
      {"pitch 299 clamps to 80", GameSetPanel::NudgedPitch, 299.0f, -1, 80.0f},
  };
  // The tolerance absorbs float rounding in sums such as 4.0 + 0.1, and the row's text names the
  // failing case.
  for (const Case& c : cases) EXPECT_NEAR(c.nudge(c.from, c.step), c.to, 1e-4f) << c.what;
}

// A scene with the settings object, its button, a camera mount, mirrors and a frame counter.
constexpr const char* kScene = R"({"name": "SceneUI", "components": [{"type": "Canvas"},
  {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}],
 "children": [
  {"name": "Car", "children": [{"name": "outSideCamPos", "position": [0, 3, -5]}]},
  {"name": "leftMirror", "components": [{"type": "RectTransform"}]},
  {"name": "rightMirror", "components": [{"type": "RectTransform"}]},
  {"name": "fpsTxt", "components": [{"type": "RectTransform"}]},
  {"name": "SetButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
     {"type": "UISetButton", "gameSetPanel": {"ref": "GameSetPanel"}}]},
  {"name": "GameSetPanel", "components": [{"type": "RectTransform"},
     {"type": "GameSetPanel", "closeBtn": {"ref": "GameSetPanel/closeBtn"},
      "hideMirrortoggle": {"ref": "GameSetPanel/hideMirrortoggle"}, "fpstoggle": {"ref": "GameSetPanel/fpstoggle"},
      "upBtnPos": {"ref": "GameSetPanel/upBtnPos"}, "downBtnPos": {"ref": "GameSetPanel/downBtnPos"},
      "leftBtnPos": {"ref": "GameSetPanel/leftBtnPos"}, "rightBtnPos": {"ref": "GameSetPanel/rightBtnPos"},
      "upBtnPosRotate": {"ref": "GameSetPanel/upBtnPosRotate"}, "downBtnPosRotate": {"ref": "GameSetPanel/downBtnPosRotate"},
      "outSideCamPos": {"ref": "Car/outSideCamPos"}, "setCarPos": {"ref": "Car"},
      "leftMirror": {"ref": "leftMirror"}, "rightMirror": {"ref": "rightMirror"}, "fpsTxt": {"ref": "fpsTxt"}}],
   "children": [
     {"name": "closeBtn", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "hideMirrortoggle", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle", "isOn": false}]},
     {"name": "fpstoggle", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle", "isOn": true}]},
     {"name": "upBtnPos", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "downBtnPos", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "leftBtnPos", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "rightBtnPos", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "upBtnPosRotate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]},
     {"name": "downBtnPosRotate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]})";

// Places the scene above over a record filled beforehand and keeps pointers to the objects the
// tests look at. Each test gets a fresh placement, so clicks in one do not move the mount for the
// next.
class SceneSettings : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    // The record has to be filled before the tree is placed and the first frame runs, since the
    // tests expect the saved pose to be on the mount by then. The values sit just inside the
    // limits, 0.05 below 12 in height and 0.02 below -0.98 in depth, so a single 0.1 step reaches
    // each of them.
    data().outCameraPos.setPos({0.0f, 11.95f, -1.0f});
    data().outCameraRotate.setRotate(engine::EulerToQuat({-14.0f, 0.0f, 0.0f}));
    // Both flags are the opposite of the toggles' isOn values in kScene, and the saved position
    // differs from the mount's (0, 3, -5). What the first test finds can therefore only come from
    // the record.
    data().isHideMirro = true;
    data().isFps = false;
    root = &engine::PlaceTree(engine::ReadObjectDocumentText(kScene, "scene.json"));
    Frames(1);
    panelObject = root->FindDeep("GameSetPanel");
    twin = panelObject->GetComponent<GameSetPanel>();
    mount = root->FindDeep("outSideCamPos");
  }
  // The result is dereferenced unchecked, so the name must belong to an object in kScene that
  // carries a Button.
  engine::ui::Button& ButtonNamed(const char* name) { return *root->FindDeep(name)->GetComponent<engine::ui::Button>(); }
  engine::Object* root = nullptr;
  engine::Object* panelObject = nullptr;
  GameSetPanel* twin = nullptr;
  engine::Object* mount = nullptr;
};

TEST_F(SceneSettings, StartsHiddenWithTheSavedMountPoseAndSwitches) {
  EXPECT_FALSE(panelObject->activeSelf());
  // Comparing the distance to zero checks all three coordinates with one tolerance.
  EXPECT_NEAR(glm::distance(mount->transform().localPosition(), engine::Vec3(0.0f, 11.95f, -1.0f)), 0.0f, 1e-5f);
  EXPECT_FALSE(root->FindDeep("leftMirror")->activeSelf());
  EXPECT_FALSE(root->FindDeep("rightMirror")->activeSelf());
  EXPECT_FALSE(root->FindDeep("fpsTxt")->activeSelf());

  ButtonNamed("SetButton").Click();
  EXPECT_TRUE(panelObject->activeSelf());
  // 11.95 + 0.1 would be 12.05, so the first click already lands on the limit and the second shows
  // that it holds.
  ButtonNamed("leftBtnPos").Click();  // height +1: stops at 12
  ButtonNamed("leftBtnPos").Click();
  // -1.0 + 0.1 would be -0.9, which is past the limit and is cut back to -0.98.
  ButtonNamed("upBtnPos").Click();  // depth +1: stops at -0.98
  ButtonNamed("upBtnPosRotate").Click();  // pitch -1: -14 to -15
  ButtonNamed("upBtnPosRotate").Click();  // and no further
  const engine::Vec3 p = mount->transform().localPosition();
  EXPECT_NEAR(p.y, 12.0f, 1e-5f);
  EXPECT_NEAR(p.z, -0.98f, 1e-5f);
  // A step of 0 only normalises the angle: from 300 up it is read as negative, so 345 becomes -15.
  // The check then passes whether the transform reports the pitch as 345 or as -15.
  EXPECT_NEAR(GameSetPanel::NudgedPitch(mount->transform().localEulerAngles().x, 0), -15.0f, 1e-3f);

  ButtonNamed("closeBtn").Click();
  EXPECT_FALSE(panelObject->activeSelf());
  // The position is read back from the store, so this fails if closing only hides the panel
  // without saving.
  const nlohmann::json saved = engine::SaveStore::Load(DataManager::dataKey);
  EXPECT_NEAR(saved.at("outCameraPos").at("y").get<float>(), 12.0f, 1e-5f);
  EXPECT_NEAR(saved.at("outCameraPos").at("z").get<float>(), -0.98f, 1e-5f);
  // The rotation is checked in the live record instead, as a pitch and not by quaternion
  // components, because q and -q describe the same rotation.
  const engine::Quat stored = DataManager::Instance().data->outCameraRotate.getRotate();
  EXPECT_NEAR(GameSetPanel::NudgedPitch(engine::QuatToEuler(stored).x, 0), -15.0f, 1e-3f);
}

TEST_F(SceneSettings, ItsSwitchesShowItsOwnMirrorsAndFrameCounter) {
  ButtonNamed("SetButton").Click();
  // SetUp saved the mirrors as hidden and the counter as off, so both calls are real changes. The
  // first switch is inverted: turning it off is what shows the mirrors.
  root->FindDeep("hideMirrortoggle")->GetComponent<engine::ui::Toggle>()->SetIsOn(false);
  root->FindDeep("fpstoggle")->GetComponent<engine::ui::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(root->FindDeep("leftMirror")->activeSelf());
  EXPECT_TRUE(root->FindDeep("rightMirror")->activeSelf());
  EXPECT_TRUE(root->FindDeep("fpsTxt")->activeSelf());
  // The panel has not been closed at this point, so the live record must follow the switches at
  // once and not wait for the save on closing.
  EXPECT_FALSE(data().isHideMirro);
  EXPECT_TRUE(data().isFps);
}

}  // namespace
}  // namespace gamescreentest
