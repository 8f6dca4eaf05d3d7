// The game screen's mirrors: live views from cameras on the car model's mirror mounts, drawn into
// small render textures while the mirrors are shown and not at all while they are hidden.
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/graphics/RenderService.h"
#include "game/screens/UIMirror.h"
#include "game/vehicle/CarManager.h"
#include "tests/game/screens/GameScreenFixture.h"

namespace gamescreentest {
namespace {

class Mirrors : public GameScreenTest {
 protected:
  // The cameras of the last frame that drew into a render texture.
  std::vector<engine::render::Camera> TextureCameras() {
    std::vector<engine::render::Camera> out;
    for (const auto& c : engine::RenderService::Get().lastDrawList().cameras)
      if (c.target) out.push_back(c);
    return out;
  }
  engine::Object& Mount(const char* name) { return *rig->model().object().FindDeep(name); }
};

TEST_F(Mirrors, EveryCarModelHasTwoMirrorMountsWithAnIdleCamera) {
  for (int carId : {1001, 1003, 1004}) {
    SCOPED_TRACE(carId);
    rig->RunToEnd(CarManager::Instance().ChangeCarModel(carId));
    for (const char* side : {"Left", "Right"}) {
      engine::Object* mount = rig->model().object().FindDeep(UIMirror::MountName(side));
      ASSERT_NE(mount, nullptr) << side;
      engine::Object* eye = mount->FindDeep("MirrorCamera");
      ASSERT_NE(eye, nullptr);
      auto* camera = eye->GetComponent<engine::CameraComponent>();
      ASSERT_NE(camera, nullptr);
      EXPECT_FALSE(eye->activeSelf()) << "no mirror draws until a game screen shows it";
      // Small: a mirror's picture is a few hundred pixels wide on screen.
      EXPECT_LE(camera->targetWidth * camera->targetHeight, 256 * 128);
      // Outside the body, on its own side, looking back.
      EXPECT_EQ(mount->transform().localPosition().x > 0.0f, std::string(side) == "Right");
      EXPECT_LT(glm::dot(eye->transform().forward(), rig->model().transform().forward()), -0.9f);
    }
  }
}

TEST_F(Mirrors, ShownMirrorsDrawTheViewBehindAndHiddenOnesDrawNothing) {
  UIGamePanel& game = OpenGame();
  Frames(1);
  std::vector<engine::render::Camera> views = TextureCameras();
  ASSERT_EQ(views.size(), 2u);
  auto& render = engine::RenderService::Get();
  for (auto* image : {game.ImageLeftMirror.Get(), game.ImageRightMirror.Get()}) {
    auto* mirror = image->object().GetComponent<UIMirror>();
    ASSERT_NE(mirror, nullptr);
    ASSERT_NE(mirror->mirrorCamera(), nullptr);
    EXPECT_EQ(mirror->mirrorCamera()->object().parent()->name(), UIMirror::MountName(mirror->side));
    // The image shows the camera's picture of this frame.
    EXPECT_TRUE(image->texture());
    EXPECT_EQ(image->texture(), render.renderer().RenderTargetTexture(mirror->mirrorCamera()->TargetTexture()));
  }
  for (const auto& view : views) EXPECT_LT(glm::dot(view.rotation * engine::Vec3(0, 0, 1), rig->car().transform().forward()), -0.9f);

  // The mirror switch off: neither camera draws.
  game.hideMirroe(true);
  Frames(1);
  EXPECT_TRUE(TextureCameras().empty());
  EXPECT_FALSE(Mount("LeftMirror").FindDeep("MirrorCamera")->activeSelf());
  game.hideMirroe(false);
  Frames(1);
  EXPECT_EQ(TextureCameras().size(), 2u);

  // The drive over: the game screen is gone and so are the views.
  panels().CloseAll();
  Frames(2);
  EXPECT_TRUE(TextureCameras().empty());
}

TEST_F(Mirrors, TheMirrorsFollowANewCarModel) {
  UIGamePanel& game = OpenGame();
  Frames(1);
  rig->RunToEnd(CarManager::Instance().ChangeCarModel(1003));
  rig->Launch({0.0f, 0.02f, 0.0f});
  Frames(2);
  auto* mirror = game.ImageLeftMirror->object().GetComponent<UIMirror>();
  ASSERT_NE(mirror->mirrorCamera(), nullptr);
  EXPECT_TRUE(mirror->mirrorCamera()->object().activeInHierarchy());
  EXPECT_EQ(&mirror->mirrorCamera()->object(), rig->model().object().FindDeep("LeftMirror")->FindDeep("MirrorCamera"));
  EXPECT_EQ(TextureCameras().size(), 2u);
}

}  // namespace
}  // namespace gamescreentest
