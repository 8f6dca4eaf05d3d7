// The camera rig: its template, the overlay stack ordered by layer, the player camera modes on
// the car's mounts, the view button and the car launch's camera steps.
#include <vector>

#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "game/vehicle/cameras/CameraStackLayer.h"
#include "game/vehicle/cameras/UICameraPos.h"
#include "tests/game/vehicle/cameras/CameraRigFixture.h"

using vehicletest::CameraRigTest;

namespace {

// Positions may differ by 0.1 mm in metres. For the rotations the absolute dot product is
// compared, because a quaternion and its negative describe the same rotation: a dot of -1 is as
// good a match as 1.
void ExpectSamePose(const engine::Transform& a, const engine::Transform& b) {
  EXPECT_NEAR(glm::length(a.position() - b.position()), 0.0f, 1e-4f);
  EXPECT_NEAR(std::fabs(glm::dot(a.rotation(), b.rotation())), 1.0f, 1e-5f);
}

TEST_F(CameraRigTest, TemplateSetsTheRigUp) {
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(&GameCamera::Instance(), rig);
  ASSERT_TRUE(rig->baseCamera);
  ASSERT_TRUE(rig->playerOrbitCamera_Third);
  ASSERT_TRUE(rig->playerCamera_First);
  EXPECT_EQ(rig->currentPlayerCameraType, PlayerCameraType::None);
  EXPECT_FALSE(Orbit().object().activeSelf());
  EXPECT_FALSE(First().object().activeSelf());
  EXPECT_EQ(rig->object().scene(), &app->persistentScene()) << "the rig lives for the whole process";

  // The authoring aid finds the same cameras by name.
  auto* orbit = rig->playerOrbitCamera_Third.Get();
  auto* first = rig->playerCamera_First.Get();
  // Both handles are emptied first, so that Find has to fill them itself; the pointers kept above
  // tell whether it found the very same cameras rather than others of the same kind.
  rig->playerOrbitCamera_Third.Reset();
  rig->playerCamera_First.Reset();
  rig->Find();
  EXPECT_EQ(rig->playerOrbitCamera_Third.Get(), orbit);
  EXPECT_EQ(rig->playerCamera_First.Get(), first);
}

// A camera goes into the base camera's overlay stack after every camera of a lower layer;
// cameras found without a tag are tagged Bg on the way.
TEST_F(CameraRigTest, OverlayStackInsertsByLayer) {
  struct Case {
    std::vector<int> stack;  // layers of the cameras already stacked; -1: untagged
    CameraLayer inserted;
    std::size_t index;
  };
  // For example, with layers 0, 1 and 3 stacked, Player lands at index 2: 0 and 1 are lower and
  // stay in front, 3 is not and moves back. With 0, 0 and 3, neither 0 counts as lower than Bg, so
  // the new camera goes ahead of both.
  const Case cases[] = {
      {{}, CameraLayer::UI, 0},
      {{-1}, CameraLayer::UI, 1},
      {{0, 1, 3}, CameraLayer::Player, 2},
      {{2}, CameraLayer::AnimCar, 0},
      {{0, 0, 3}, CameraLayer::Bg, 0},  // only a lower layer goes before it
      {{-1, 3}, CameraLayer::AnimCar, 1},
  };
  engine::CameraComponent& base = *rig->baseCamera;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.stack));
    // The cases share one base camera, so the stack is emptied for the expected index to count
    // this case's cameras alone.
    base.stack.clear();
    std::vector<engine::CameraComponent*> before;
    for (int layer : c.stack) {
      engine::CameraComponent& cam = app->CreateObject("Overlay").AddComponent<engine::CameraComponent>();
      // A layer of -1 leaves the camera without a CameraStackLayer, which is what makes the
      // insertion tag it.
      if (layer >= 0) cam.object().AddComponent<CameraStackLayer>().cameraLayer = static_cast<CameraLayer>(layer);
      base.stack.emplace_back(&cam);
      before.push_back(&cam);
    }
    engine::CameraComponent& added = app->CreateObject("Added").AddComponent<engine::CameraComponent>();
    // AddStackCamra is a task: Forget leaves it to the scheduler, and the insertion happens in the
    // frames run below. The first 0.05 s must change nothing; the second brings the total to the
    // 0.1 s delay and the camera appears.
    engine::tasks::Scheduler::Get().Forget(rig->AddStackCamra(&added, c.inserted));
    app->RunFrame(0.05f);
    EXPECT_EQ(base.stack.size(), c.stack.size()) << "nothing before 0.1 s";
    app->RunFrame(0.05f);
    // This has to stop the test on failure, since the next line indexes the stack and could read
    // past its end.
    ASSERT_EQ(base.stack.size(), c.stack.size() + 1);
    EXPECT_EQ(base.stack[c.index].Get(), &added);
    EXPECT_EQ(added.object().GetComponent<CameraStackLayer>()->cameraLayer, c.inserted);
    for (engine::CameraComponent* cam : before) {
      ASSERT_NE(cam->object().GetComponent<CameraStackLayer>(), nullptr) << "every stacked camera is tagged";
    }
    for (std::size_t i = 0; i < c.stack.size(); ++i) {
      if (c.stack[i] < 0) {
        EXPECT_EQ(before[i]->object().GetComponent<CameraStackLayer>()->cameraLayer, CameraLayer::Bg);
      }
    }
  }
}

// The task is forgotten and hands nothing back, so a refusal shows in two ways: the stack keeps
// its size and a line is logged. The log texts are matched whole, so rewording one in the rig
// breaks this test.
TEST_F(CameraRigTest, OverlayStackRefusesWhatItCannotInsert) {
  engine::CameraComponent& base = *rig->baseCamera;
  engine::CameraComponent& ui = app->CreateObject("UICamera").AddComponent<engine::CameraComponent>();
  // InitSelf stacks the UI camera through a delayed insertion as well; one frame of 0.1 s is
  // enough to see it done.
  rig->InitSelf(&ui);
  app->RunFrame(0.1f);
  ASSERT_EQ(base.stack.size(), 1u);
  EXPECT_TRUE(Logged("插入0CameraLayerToUI"));

  // The same camera a second time must not become a second entry.
  engine::tasks::Scheduler::Get().Forget(rig->AddStackCamra(&ui, CameraLayer::UI));
  app->RunFrame(0.1f);
  EXPECT_EQ(base.stack.size(), 1u);
  EXPECT_TRUE(Logged("栈里面已添加相机"));

  engine::tasks::Scheduler::Get().Forget(rig->AddStackCamra(nullptr, CameraLayer::Player));
  app->RunFrame(0.1f);
  EXPECT_TRUE(Logged("插入相机空"));

  engine::CameraComponent& other = app->CreateObject("Other").AddComponent<engine::CameraComponent>();
  // Only the rig's handle is emptied. The reference taken at the top still reaches the camera, so
  // its stack can be checked afterwards.
  rig->baseCamera.Reset();
  engine::tasks::Scheduler::Get().Forget(rig->AddStackCamra(&other, CameraLayer::Player));
  app->RunFrame(0.1f);
  EXPECT_TRUE(Logged("baseCamera空"));
  EXPECT_EQ(base.stack.size(), 1u);
}

TEST_F(CameraRigTest, StackLookupAndRemoval) {
  engine::CameraComponent& base = *rig->baseCamera;
  engine::CameraComponent& plain = app->CreateObject("Plain").AddComponent<engine::CameraComponent>();
  engine::CameraComponent& player = app->CreateObject("Player").AddComponent<engine::CameraComponent>();
  player.object().AddComponent<CameraStackLayer>().cameraLayer = CameraLayer::Player;
  // The stack is filled directly, not through AddStackCamra, which would have tagged the plain
  // camera and left no untagged one for the lookup to skip.
  base.stack = {engine::Handle<engine::CameraComponent>(&plain), engine::Handle<engine::CameraComponent>(&player)};
  EXPECT_EQ(rig->GetCamera(CameraLayer::Player), &player);
  EXPECT_EQ(rig->GetCamera(CameraLayer::Bg), nullptr) << "untagged cameras are skipped";
  rig->RemoveStackCamra(player);
  EXPECT_EQ(base.stack.size(), 1u);
  EXPECT_EQ(rig->GetCamera(CameraLayer::Player), nullptr);
  rig->RemoveStackCamra(player);  // not there: nothing
  EXPECT_EQ(base.stack.size(), 1u);
}

TEST_F(CameraRigTest, ModesPutTheCamerasOnTheCarsMounts) {
  CarControler& car = MakeCar();
  // The car stands away from the origin and turned, so a camera that ignored its mount's position
  // or heading would fail the pose checks.
  car.transform().SetPosition({10.0f, 0.0f, 5.0f});
  car.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});

  rig->SetPlayerCameraActive(PlayerCameraType::Third);
  EXPECT_EQ(rig->currentPlayerCameraType, PlayerCameraType::Third);
  EXPECT_TRUE(Orbit().object().activeInHierarchy());
  EXPECT_FALSE(First().object().activeInHierarchy());
  EXPECT_EQ(Orbit().transform().parent(), &car.secendPos->transform());
  ExpectSamePose(Orbit().transform(), car.secendPos->transform());

  rig->SetPlayerCameraActive(PlayerCameraType::First);
  EXPECT_FALSE(Orbit().object().activeInHierarchy());
  EXPECT_TRUE(First().object().activeInHierarchy());
  EXPECT_EQ(First().transform().parent(), &car.firstPos->transform());
  ExpectSamePose(First().transform(), car.firstPos->transform());

  // Garage: the first-person camera is switched on where it stands.
  First().transform().SetParent(nullptr);
  // A pose that belongs to no mount: if CarShape moved or re-parented the camera, the checks below
  // would show it.
  First().transform().SetPosition({1.0f, 2.0f, 3.0f});
  rig->SetPlayerCameraActive(PlayerCameraType::CarShape);
  EXPECT_TRUE(First().object().activeInHierarchy());
  EXPECT_EQ(First().transform().parent(), nullptr);
  EXPECT_EQ(First().transform().position(), engine::Vec3(1.0f, 2.0f, 3.0f));

  rig->SetPlayerCameraActive(PlayerCameraType::Third);
  // Read while the orbit camera still hangs on the car's mount, to compare with its world position
  // once None has detached it.
  const engine::Vec3 where = Orbit().transform().position();
  rig->SetPlayerCameraActive(PlayerCameraType::None);
  EXPECT_FALSE(Orbit().object().activeSelf());
  EXPECT_FALSE(First().object().activeSelf());
  EXPECT_EQ(Orbit().transform().parent(), nullptr);
  EXPECT_EQ(First().transform().parent(), nullptr);
  EXPECT_NEAR(glm::length(Orbit().transform().position() - where), 0.0f, 1e-4f) << "detached in place";
  EXPECT_EQ(Orbit().object().scene(), &app->persistentScene()) << "the cameras outlive every scene";
}

// Only First leads to Third; a click in Third, None or CarShape leads to First. The car is needed
// because both player modes hang their camera on its mounts.
TEST_F(CameraRigTest, ViewButtonTogglesFirstAndThirdPerson) {
  MakeCar();
  engine::Object& screen = Place(std::string(R"({"name": "Canvas", )") + vehicletest::kPixelCanvas + R"(,
    "children": [{"name": "View", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"},
                  {"type": "UICameraPos", "btn_CaameraPos": {"ref": "View"}}]}]})");
  Frame();
  engine::ui::Button& button = *screen.FindDeep("View")->GetComponent<engine::ui::Button>();
  struct Case {
    PlayerCameraType from, to;
  };
  for (const Case c : {Case{PlayerCameraType::Third, PlayerCameraType::First}, Case{PlayerCameraType::First, PlayerCameraType::Third},
                       Case{PlayerCameraType::None, PlayerCameraType::First},
                       Case{PlayerCameraType::CarShape, PlayerCameraType::First}}) {
    // The mode is set anew for each case, as the previous click has already changed it.
    rig->SetPlayerCameraActive(c.from);
    button.Click();
    EXPECT_EQ(rig->currentPlayerCameraType, c.to) << static_cast<int>(c.from);
  }
}

// What the car's launch asks of the rig: to go to the model's third-person mount, and the orbit
// camera to follow the car and look at its look-at point.
TEST_F(CameraRigTest, TheRigGoesToAMountAndItsOrbitCameraFollowsTheCar) {
  CarControler& car = MakeCar();
  // The car's object takes ownership of the new child; the reference and the handle set below only
  // point to it.
  engine::Object& lookat = car.object().AdoptChild(std::make_unique<engine::Object>("lookatPOS"));
  car.lookatPOS.Reset(&lookat);

  engine::Object& mount = app->CreateObject("ModelSecendPos");
  mount.transform().SetPosition({3.0f, 2.0f, -4.0f});
  // Both pitch and yaw are turned, so that copying the position or the heading alone would not
  // pass.
  mount.transform().SetEulerAngles({10.0f, 90.0f, 0.0f});
  rig->PlaceAt(mount.transform());
  ExpectSamePose(rig->transform(), mount.transform());

  // FollowCar also switches the mode to Third and turns the orbit camera on, without a separate
  // call to SetPlayerCameraActive.
  rig->FollowCar(car);
  EXPECT_EQ(Orbit().follow.Get(), &car.object());
  EXPECT_EQ(Orbit().lookAt.Get(), &lookat);
  EXPECT_EQ(rig->currentPlayerCameraType, PlayerCameraType::Third);
  EXPECT_TRUE(Orbit().object().activeInHierarchy());
}

TEST_F(CameraRigTest, EnterHomeTakesTheBaseCameraBack) {
  MakeCar();
  engine::Transform& base = rig->baseCamera->transform();
  engine::Object& elsewhere = app->CreateObject("Elsewhere");
  elsewhere.transform().SetPosition({5.0f, 0.0f, 0.0f});
  base.SetParent(&elsewhere.transform());
  // Read after the re-parenting, so it is the world position just before EnterHome, which must
  // change the parent but not where the camera stands.
  const engine::Vec3 where = base.position();
  // Starting from Third makes the switch to None and the orbit camera going off real changes, not
  // the state the rig began in.
  rig->SetPlayerCameraActive(PlayerCameraType::Third);
  rig->EnterHome();
  EXPECT_EQ(base.parent(), &rig->transform());
  EXPECT_NEAR(glm::length(base.position() - where), 0.0f, 1e-4f);
  EXPECT_EQ(rig->currentPlayerCameraType, PlayerCameraType::None);
  EXPECT_FALSE(Orbit().object().activeSelf());
}

}  // namespace
