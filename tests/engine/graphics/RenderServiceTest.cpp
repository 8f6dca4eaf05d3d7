// The render service on the null backend: what a scene built from a document puts in the
// frame's draw list, and how cameras, stacks, lights and overlays are ordered.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "GraphicsTestScene.h"
#include "engine/graphics/CameraCapture.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderService.h"
#include "engine/render/NullRenderer.h"
#include "engine/serial/DocumentError.h"

namespace engine {
namespace {

using graphics_test::Get;
using render::ClearMode;

void ExpectMatrixNear(const Mat4& a, const Mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-5f) << "column " << c << " row " << r;
}

class RenderServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { graphics_test::LoadScene(app); }
  RenderService& service() { return RenderService::Get(); }
  render::NullRenderer& null() { return dynamic_cast<render::NullRenderer&>(service().renderer()); }
  const render::DrawList& Frame() {
    app.RunFrame();
    return service().lastDrawList();
  }
  App app;
};

TEST_F(RenderServiceTest, SceneDocumentGivesMeshesLightsAndCamerasInStackOrder) {
  const render::DrawList& list = Frame();
  EXPECT_EQ(service().renderer().BackendName(), "null");

  ASSERT_EQ(list.meshes.size(), 2u);
  const render::MeshInstance& ground = list.meshes[0];
  const render::MeshInstance& box = list.meshes[1];
  EXPECT_EQ(ground.layer, 0);
  EXPECT_EQ(box.layer, 8);
  EXPECT_EQ(ground.material.color, render::Color(0.2f, 0.6f, 0.2f, 1.0f));
  EXPECT_EQ(box.material.color, render::Color(1, 0, 0, 1));
  EXPECT_EQ(box.material.emissive, Vec3(0.0f));
  ExpectMatrixNear(box.world, glm::scale(glm::translate(Mat4(1.0f), Vec3(0, 0.5f, 5)), Vec3(1, 1, 2)));
  // The plane's 20 m by 20 m is the unit plane stretched by the instance.
  ExpectMatrixNear(ground.world, glm::scale(Mat4(1.0f), Vec3(20.0f, 1.0f, 20.0f)));
  ASSERT_TRUE(null().Bounds(ground.mesh));
  EXPECT_NEAR(null().Bounds(ground.mesh)->max.x, 0.5f, 1e-5f);
  EXPECT_NEAR(null().Bounds(box.mesh)->max.z, 0.5f, 1e-5f);  // a unit box; the object's scale stretches it

  const Vec3 sunForward = EulerToQuat(Vec3(50, 30, 0)) * kForward;
  EXPECT_TRUE(list.sun.enabled);
  EXPECT_NEAR(glm::distance(list.sun.direction, sunForward), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(list.sun.intensity, 0.8f);
  EXPECT_EQ(list.sun.color, Vec3(1, 1, 0.9f));

  // The overlay has the lower depth but sits in the main camera's stack: it draws after it,
  // clearing depth only, into the same target.
  ASSERT_EQ(list.cameras.size(), 2u);
  EXPECT_EQ(list.cameras[0].clear, ClearMode::ColorAndDepth);
  EXPECT_EQ(list.cameras[0].cullingMask, 0xFFFFFFFFu);
  EXPECT_EQ(list.cameras[0].clearColor, render::Color(0.2f, 0.6f, 0.8f, 1.0f));
  EXPECT_NEAR(glm::distance(list.cameras[0].position, Vec3(0, 2, -5)), 0.0f, 1e-5f);
  EXPECT_EQ(list.cameras[1].clear, ClearMode::DepthOnly);
  EXPECT_EQ(list.cameras[1].cullingMask, 256u);
  EXPECT_FALSE(list.cameras[1].target);

  // Layer culling: the overlay sees layer 8 (the box) only.
  const auto& plans = null().LastPlans();
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0].opaque.size(), 2u);
  ASSERT_EQ(plans[1].opaque.size(), 1u);
  EXPECT_EQ(plans[1].opaque[0], 1u);
}

TEST_F(RenderServiceTest, ShapesOfOneTypeShareOneUnitMeshStretchedByTheInstance) {
  Object& second = app.CreateObject("SecondBox");
  second.transform().SetLocalScale(Vec3(3.0f));
  second.AddComponent<MeshRenderer>();
  Object& tall = app.CreateObject("TallBox");
  tall.transform().SetLocalPosition(Vec3(4, 0, 0));
  tall.AddComponent<MeshRenderer>().size = Vec3(1, 3, 2);
  Object& ball = app.CreateObject("Ball");
  auto& sphere = ball.AddComponent<MeshRenderer>();
  sphere.mesh = PrimitiveType::Sphere;
  sphere.radius = 1.5f;
  sphere.size = Vec3(7.0f);  // a sphere ignores size
  Object& pole = app.CreateObject("Pole");
  auto& cylinder = pole.AddComponent<MeshRenderer>();
  cylinder.mesh = PrimitiveType::Cylinder;
  cylinder.radius = 0.1f;
  cylinder.height = 4.0f;
  const render::DrawList& list = Frame();
  ASSERT_EQ(list.meshes.size(), 6u);
  // Every box is one mesh whatever its size or scale; the size goes into the instance's matrix.
  EXPECT_EQ(list.meshes[2].mesh, list.meshes[1].mesh);
  EXPECT_EQ(list.meshes[3].mesh, list.meshes[1].mesh);
  ExpectMatrixNear(list.meshes[3].world, glm::scale(glm::translate(Mat4(1.0f), Vec3(4, 0, 0)), Vec3(1, 3, 2)));
  ExpectMatrixNear(list.meshes[2].world, glm::scale(Mat4(1.0f), Vec3(3.0f)));
  ExpectMatrixNear(list.meshes[4].world, glm::scale(Mat4(1.0f), Vec3(1.5f)));
  ExpectMatrixNear(list.meshes[5].world, glm::scale(Mat4(1.0f), Vec3(0.1f, 4.0f, 0.1f)));
  // Plane, box, and the sphere and cylinder with their two coarser versions each.
  EXPECT_EQ(service().PrimitiveMeshCount(), 8u);
  EXPECT_EQ(null().MeshCount(), 8u);
  EXPECT_TRUE(list.meshes[4].coarser[0] && list.meshes[4].coarser[1]);
  EXPECT_FALSE(list.meshes[1].coarser[0]) << "a box has no coarser version";

  // The unit meshes under those matrices reach as far as the shapes themselves.
  const render::MeshBounds* ballBounds = null().Bounds(list.meshes[4].mesh);
  ASSERT_TRUE(ballBounds);
  EXPECT_NEAR(ballBounds->radius * 1.5f, 1.5f, 1e-4f);
  const render::MeshBounds* poleBounds = null().Bounds(list.meshes[5].mesh);
  ASSERT_TRUE(poleBounds);
  EXPECT_NEAR(poleBounds->max.y * 4.0f, 2.0f, 1e-5f);
  EXPECT_NEAR(poleBounds->max.x * 0.1f, 0.1f, 1e-5f);

  // A size changed at run time stretches the same mesh; another segment count is a mesh of its
  // own; a size that is not above zero draws nothing.
  sphere.radius = 2.0f;
  ASSERT_EQ(Frame().meshes.size(), 6u);
  ExpectMatrixNear(service().lastDrawList().meshes[4].world, glm::scale(Mat4(1.0f), Vec3(2.0f)));
  EXPECT_EQ(service().PrimitiveMeshCount(), 8u);
  sphere.segments = 12;  // its coarser versions are those of the 16-segment sphere
  EXPECT_EQ(Frame().meshes.size(), 6u);
  EXPECT_EQ(service().PrimitiveMeshCount(), 9u);
  sphere.radius = 0.0f;
  EXPECT_EQ(Frame().meshes.size(), 5u);
}

TEST_F(RenderServiceTest, BaseCamerasDrawByDepthEachFollowedByItsStack) {
  // Two more base cameras around the main one (depth 0), one with its own stack; an overlay
  // that clears with the sky would wipe the picture below it, so it clears depth only.
  Object& late = app.CreateObject("Late");
  auto& lateCam = late.AddComponent<CameraComponent>();
  lateCam.depth = 5;
  lateCam.clearFlags = CameraClearFlags::Nothing;
  Object& early = app.CreateObject("Early");
  auto& earlyCam = early.AddComponent<CameraComponent>();
  earlyCam.depth = -1;
  Object& hud = app.CreateObject("Hud");
  auto& hudCam = hud.AddComponent<CameraComponent>();
  hudCam.cullingMask = 1u << 5;
  earlyCam.stack.emplace_back(hudCam);

  const render::DrawList& list = Frame();
  ASSERT_EQ(list.cameras.size(), 5u);
  const std::uint32_t masks[] = {0xFFFFFFFFu, 1u << 5, 0xFFFFFFFFu, 256u, 0xFFFFFFFFu};
  const ClearMode clears[] = {ClearMode::ColorAndDepth, ClearMode::DepthOnly, ClearMode::ColorAndDepth,
                              ClearMode::DepthOnly, ClearMode::None};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(list.cameras[i].cullingMask, masks[i]) << "camera " << i;
    EXPECT_EQ(list.cameras[i].clear, clears[i]) << "camera " << i;
  }

  // Out of every stack the hud is a base camera again, drawn by its depth (0, after Main,
  // which was enabled first); an inactive or destroyed camera leaves the order.
  earlyCam.stack.clear();
  early.SetActive(false);
  app.Destroy(late);
  const render::DrawList& after = Frame();
  ASSERT_EQ(after.cameras.size(), 3u);
  EXPECT_EQ(after.cameras[0].cullingMask, 0xFFFFFFFFu);
  EXPECT_EQ(after.cameras[1].cullingMask, 256u);
  EXPECT_EQ(after.cameras[2].cullingMask, 1u << 5);
  EXPECT_EQ(after.cameras[2].clear, ClearMode::ColorAndDepth);
}

TEST_F(RenderServiceTest, InactiveDisabledAndDestroyedThingsLeaveTheList) {
  Object& box = *app.FindObject("RedBox");
  Object& sun = *app.FindObject("Sun");
  auto& ground = Get<MeshRenderer>(app, "Ground");
  ASSERT_EQ(Frame().meshes.size(), 2u);

  box.SetActive(false);
  EXPECT_EQ(Frame().meshes.size(), 1u);
  box.SetActive(true);
  ground.SetEnabled(false);
  ASSERT_EQ(Frame().meshes.size(), 1u);
  EXPECT_EQ(service().lastDrawList().meshes[0].layer, 8);
  ground.SetEnabled(true);

  // Marked for destruction during the frame: already gone from that frame's picture.
  Object* doomed = &box;
  app.AddStageHook(FrameStage::Tasks, [&] {
    if (doomed) app.Destroy(*doomed);
    doomed = nullptr;
  });
  EXPECT_EQ(Frame().meshes.size(), 1u);
  EXPECT_EQ(app.FindObject("RedBox"), nullptr);
  EXPECT_EQ(Frame().meshes.size(), 1u);

  // The sun: off by its switch, by its component, by its object; back when all are on.
  auto& light = Get<LightComponent>(app, "Sun");
  light.on = false;
  EXPECT_FALSE(Frame().sun.enabled);
  light.on = true;
  light.SetEnabled(false);
  EXPECT_FALSE(Frame().sun.enabled);
  light.SetEnabled(true);
  sun.SetActive(false);
  EXPECT_FALSE(Frame().sun.enabled);
  sun.SetActive(true);
  EXPECT_TRUE(Frame().sun.enabled);

  // A scene unloaded takes all of it along.
  app.UnloadScene(*app.FindScene("Yard"));
  const render::DrawList& empty = Frame();
  EXPECT_TRUE(empty.meshes.empty());
  EXPECT_TRUE(empty.cameras.empty());
  EXPECT_FALSE(empty.sun.enabled);
}

TEST_F(RenderServiceTest, LampsBecomePointAndSpotLightsAndTheFirstSunWins) {
  Object& lamp = app.CreateObject("Lamp");
  lamp.transform().SetLocalPosition(Vec3(1, 2, 3));
  auto& point = lamp.AddComponent<LightComponent>();
  point.lightType = LightType::Point;
  point.color = render::Color(1, 0.5f, 0, 1);
  point.intensity = 3;
  point.range = 7;
  Object& torch = app.CreateObject("Torch");
  torch.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
  auto& spot = torch.AddComponent<LightComponent>();
  spot.lightType = LightType::Spot;
  spot.spotAngle = 45;
  Object& secondSun = app.CreateObject("SecondSun");
  secondSun.AddComponent<LightComponent>().intensity = 5;

  const render::DrawList& list = Frame();
  ASSERT_EQ(list.pointLights.size(), 1u);
  EXPECT_EQ(list.pointLights[0].position, Vec3(1, 2, 3));
  EXPECT_EQ(list.pointLights[0].color, Vec3(1, 0.5f, 0));
  EXPECT_FLOAT_EQ(list.pointLights[0].intensity, 3);
  EXPECT_FLOAT_EQ(list.pointLights[0].range, 7);
  ASSERT_EQ(list.spotLights.size(), 1u);
  EXPECT_NEAR(glm::distance(list.spotLights[0].direction, kRight), 0.0f, 1e-5f);  // yaw 90 faces +x
  EXPECT_FLOAT_EQ(list.spotLights[0].spotAngle, 45);
  EXPECT_FLOAT_EQ(list.sun.intensity, 0.8f);  // the scene's sun came first

  Get<LightComponent>(app, "Sun").SetEnabled(false);
  EXPECT_FLOAT_EQ(Frame().sun.intensity, 5.0f);
}

TEST_F(RenderServiceTest, LampGlassGlowsInTheColourItIsGiven) {
  Object& lamp = app.CreateObject("RearLamp");
  auto& glass = lamp.AddComponent<MeshRenderer>();
  glass.emission = 1.0f;
  glass.emissive = Vec3(0.1f, 0, 0);
  glass.color = render::Color(1, 0, 0, 1);
  EXPECT_EQ(Frame().meshes.back().material.emissive, Vec3(1.1f, 0, 0));
  glass.color = render::Color(1, 1, 1, 1);
  EXPECT_EQ(Frame().meshes.back().material.emissive, Vec3(1.1f, 1, 1));
}

TEST_F(RenderServiceTest, OverlaysAddQuadsInOrderAfterTheScene) {
  std::vector<std::string> calls;
  render::PixelSize seen;
  const int late = service().AddOverlay(10, [&](render::DrawList& list, render::PixelSize) {
    calls.push_back("late");
    list.quads.push_back(render::Quad2D::Rect(Vec2(0), Vec2(10), render::Color(0, 0, 1, 1)));
  });
  service().AddOverlay(-3, [&](render::DrawList& list, render::PixelSize target) {
    calls.push_back("early");
    seen = target;
    EXPECT_EQ(list.meshes.size(), 2u);  // the scene is in the list already
    list.quads.push_back(render::Quad2D::Rect(Vec2(0), Vec2(10), render::Color(1, 0, 0, 1)));
  });
  service().AddOverlay(10, [&](render::DrawList&, render::PixelSize) { calls.push_back("late, added second"); });
  const render::DrawList& list = Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "late", "late, added second"}));
  EXPECT_EQ(seen, (render::PixelSize{1280, 720}));
  ASSERT_EQ(list.quads.size(), 2u);
  EXPECT_EQ(list.quads[0].color, render::Color(1, 0, 0, 1));
  EXPECT_EQ(null().LastStats().quads, 2);

  service().RemoveOverlay(late);
  calls.clear();
  EXPECT_EQ(Frame().quads.size(), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "late, added second"}));
}

TEST_F(RenderServiceTest, RenderTexturesAreMadeOnDemandAndScreenPointsUseTheirSize) {
  auto& camera = Get<CameraComponent>(app, "MainCamera");
  const Vec3 boxFront(0, 0.5f, 4);
  const Vec3 onWindow = camera.WorldToScreenPoint(boxFront);
  EXPECT_NEAR(onWindow.x, 640.0f, 1e-3f);  // straight ahead, centred on the 1280 x 720 screen
  // The camera pitches 10 degrees down; the point lies atan(1.5 / 9) below its eye: a little
  // above the middle, by the tangent of the difference over the tangent of half the view.
  const float above = glm::radians(10.0f) - std::atan(1.5f / 9.0f);
  EXPECT_NEAR(onWindow.y, 360.0f - 360.0f * std::tan(above) / std::tan(glm::radians(30.0f)), 1e-2f);
  EXPECT_NEAR(onWindow.z, glm::dot(boxFront - Vec3(0, 2, -5), EulerToQuat(Vec3(10, 0, 0)) * kForward), 1e-3f);

  camera.targetWidth = 160;
  camera.targetHeight = 120;
  const render::DrawList& list = Frame();
  ASSERT_TRUE(list.cameras[0].target);
  EXPECT_EQ(list.cameras[1].target, list.cameras[0].target);  // the overlay draws into its base's picture
  EXPECT_EQ(null().RenderTargetCount(), 1u);
  EXPECT_EQ(null().TargetSize(list.cameras[0].target), (render::PixelSize{160, 120}));
  const Vec3 onTexture = camera.WorldToScreenPoint(boxFront);
  EXPECT_NEAR(onTexture.x, 80.0f, 1e-3f);
  EXPECT_NEAR(onTexture.y / 120.0f, onWindow.y / 720.0f, 1e-4f);

  // The ray back through that pixel passes through the point.
  const render::Ray ray = camera.ScreenPointToRay(Vec2(onTexture));
  const Vec3 toPoint = glm::normalize(boxFront - ray.origin);
  EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-5f);

  // A new size remakes the texture; back to the window releases it.
  camera.targetWidth = 64;
  Frame();
  EXPECT_EQ(null().RenderTargetCount(), 1u);
  EXPECT_EQ(null().TargetSize(camera.TargetTexture()), (render::PixelSize{64, 120}));
  camera.targetWidth = 0;
  EXPECT_FALSE(Frame().cameras[0].target);
  EXPECT_EQ(null().RenderTargetCount(), 0u);
}

TEST_F(RenderServiceTest, ANewRendererGetsItsOwnMeshesAndRenderTextures) {
  auto& camera = Get<CameraComponent>(app, "MainCamera");
  camera.targetWidth = camera.targetHeight = 32;
  Frame();
  const int before = service().generation();
  service().SetRenderer(std::make_unique<render::NullRenderer>(render::PixelSize{800, 600}));
  EXPECT_EQ(service().generation(), before + 1);
  EXPECT_EQ(null().MeshCount(), 0u);
  const render::DrawList& list = Frame();
  EXPECT_EQ(null().MeshCount(), 2u);
  for (const auto& m : list.meshes) EXPECT_TRUE(null().HasMesh(m.mesh));
  EXPECT_EQ(null().RenderTargetCount(), 1u);
  EXPECT_EQ(null().TargetSize(list.cameras[0].target), (render::PixelSize{32, 32}));
  camera.targetWidth = 0;
  EXPECT_EQ(Get<CameraComponent>(app, "MainCamera").TargetSize(), (render::PixelSize{800, 600}));
}

TEST_F(RenderServiceTest, APictureNamedInADocumentIsFoundUploadedOnceAndCarriedByItsInstance) {
  // A 64 x 32 sheet with two 32 x 32 sprites side by side.
  std::vector<std::uint8_t> sheet(64 * 32 * 4, 200);
  int finds = 0;
  service().SetSpriteFinder([&](const std::string& atlas, const std::string& sprite, RenderService::SpritePixels& out) {
    ++finds;
    if (atlas != "Signs" || (sprite != "Left" && sprite != "Right")) return false;
    out.sheetWidth = 64;
    out.sheetHeight = 32;
    out.rgba = sheet;
    out.rect = {sprite == "Left" ? 0 : 32, 0, 32, 32};
    return true;
  });
  graphics_test::LoadScene(app, R"({"scene": "Signs", "roots": [
    { "name": "A", "components": [ { "type": "MeshRenderer", "mesh": "plane", "atlas": "Signs", "sprite": "Right" } ] },
    { "name": "B", "components": [ { "type": "MeshRenderer", "mesh": "plane", "atlas": "Signs", "sprite": "Left" } ] },
    { "name": "C", "components": [ { "type": "MeshRenderer", "mesh": "plane", "atlas": "Signs", "sprite": "None" } ] },
    { "name": "D", "components": [ { "type": "MeshRenderer", "mesh": "plane" } ] } ]})");
  const render::DrawList& list = Frame();
  ASSERT_EQ(list.meshes.size(), 6u) << "the yard's two, then these four";
  // The material of the new scene's n-th renderer in the frame just drawn.
  auto material = [&](std::size_t n) -> const render::Material& { return service().lastDrawList().meshes[2 + n].material; };
  const render::Material& a = material(0);
  const render::Material& b = material(1);
  ASSERT_TRUE(a.texture);
  EXPECT_EQ(a.texture, b.texture) << "one texture per sheet";
  EXPECT_EQ(a.uvRect, Vec4(0.5f, 0.0f, 0.5f, 1.0f));
  EXPECT_EQ(b.uvRect, Vec4(0.0f, 0.0f, 0.5f, 1.0f));
  EXPECT_EQ(null().TextureSize(a.texture), (render::PixelSize{64, 32}));
  EXPECT_EQ(null().FilterOf(a.texture), render::TextureFilter::Mipmapped) << "pictures are seen small from afar";
  EXPECT_FALSE(material(2).texture) << "a sprite not found shows the colour alone";
  EXPECT_FALSE(material(3).texture);
  const std::size_t textures = null().TextureCount();
  const int lookedUp = finds;
  EXPECT_EQ(lookedUp, 3) << "each named picture looked up once, none for the plain plane";
  Frame();
  EXPECT_EQ(finds, lookedUp) << "nothing changed: nothing looked up again";
  // Another sprite by name: looked up and drawn from the next frame on, on the same texture.
  Get<MeshRenderer>(app, "A").sprite = "Left";
  Frame();
  EXPECT_EQ(material(0).uvRect, Vec4(0.0f, 0.0f, 0.5f, 1.0f));
  EXPECT_EQ(null().TextureCount(), textures);
  Get<MeshRenderer>(app, "A").sprite.clear();
  Get<MeshRenderer>(app, "A").atlas.clear();
  Frame();
  EXPECT_FALSE(material(0).texture) << "the picture taken off";
  // A new renderer gets the sheet anew.
  service().SetRenderer(std::make_unique<render::NullRenderer>());
  Frame();
  const render::Material& again = material(1);
  ASSERT_TRUE(again.texture);
  EXPECT_EQ(null().TextureSize(again.texture), (render::PixelSize{64, 32}));
}

TEST_F(RenderServiceTest, CaptureDrawsOneCameraIntoATextureItReleases) {
  auto& camera = Get<CameraComponent>(app, "MainCamera");
  camera.SetEnabled(false);  // a thumbnail camera can stay off between captures
  const render::Image image = CaptureCamera(camera, 48, 32);
  EXPECT_EQ(image.width, 48);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.rgba.size(), 48u * 32u * 4u);
  EXPECT_EQ(null().RenderTargetCount(), 0u);
  ASSERT_EQ(null().LastPlans().size(), 1u);  // the camera alone, without its overlay
  EXPECT_EQ(null().LastPlans()[0].opaque.size(), 2u);
  EXPECT_FALSE(camera.HasTargetTexture());
  EXPECT_THROW(CaptureCamera(camera, 0, 32), render::RenderError);
  camera.nearClipPlane = 0;
  EXPECT_THROW(CaptureCamera(camera, 16, 16), render::RenderError);
}

TEST_F(RenderServiceTest, AnUnusableCameraIsSkippedNotDrawnWithNaNs) {
  auto& camera = Get<CameraComponent>(app, "MainCamera");
  camera.farClipPlane = 0.1f;  // below the near plane
  const render::DrawList& list = Frame();
  EXPECT_TRUE(list.cameras.empty());  // its stack goes with it
}

// ---- documents ----

class GraphicsDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGraphicsComponents(); }
  App app;
};

TEST_F(GraphicsDocumentTest, CopiesKeepEverySetting) {
  Object& rig = app.CreateObject("Rig");
  auto& cam = rig.AddComponent<CameraComponent>();
  cam.fieldOfView = 42;
  cam.nearClipPlane = 0.5f;
  cam.farClipPlane = 300;
  cam.orthographic = true;
  cam.orthographicSize = 3;
  cam.depth = 2;
  cam.clearFlags = CameraClearFlags::Nothing;
  cam.backgroundColor = render::Color(0.1f, 0.2f, 0.3f, 1);
  cam.cullingMask = 0x80000001u;
  cam.rect = Vec4(0.5f, 0, 0.5f, 1);
  cam.targetWidth = 256;
  cam.targetHeight = 128;
  Object& ui = app.CreateObject("UI");
  ui.transform().SetParent(&rig.transform());
  auto& uiCam = ui.AddComponent<CameraComponent>();
  cam.stack.emplace_back(uiCam);
  auto& light = rig.AddComponent<LightComponent>();
  light.lightType = LightType::Spot;
  light.color = render::Color(0.5f, 0.25f, 1, 1);
  light.intensity = 2;
  light.range = 9;
  light.spotAngle = 70;
  light.on = false;
  auto& mesh = rig.AddComponent<MeshRenderer>();
  mesh.mesh = PrimitiveType::Cylinder;
  mesh.size = Vec3(1, 2, 3);
  mesh.radius = 0.25f;
  mesh.height = 1.5f;
  mesh.segments = 6;
  mesh.color = render::Color(0, 1, 0, 0.5f);
  mesh.emissive = Vec3(0.5f);
  mesh.emission = 0.75f;
  mesh.atlas = "RoadSigns";
  mesh.sprite = "UTurn";

  Object& copy = Instantiate(rig);
  const auto* c = copy.GetComponent<CameraComponent>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->fieldOfView, 42);
  EXPECT_EQ(c->nearClipPlane, 0.5f);
  EXPECT_EQ(c->farClipPlane, 300);
  EXPECT_TRUE(c->orthographic);
  EXPECT_EQ(c->orthographicSize, 3);
  EXPECT_EQ(c->depth, 2);
  EXPECT_EQ(c->clearFlags, CameraClearFlags::Nothing);
  EXPECT_EQ(c->backgroundColor, render::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(c->cullingMask, 0x80000001u);
  EXPECT_EQ(c->rect, Vec4(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(c->targetWidth, 256);
  EXPECT_EQ(c->targetHeight, 128);
  ASSERT_EQ(c->stack.size(), 1u);
  EXPECT_EQ(c->stack[0].Get(), copy.FindDeep("UI")->GetComponent<CameraComponent>());  // into the copy
  const auto* l = copy.GetComponent<LightComponent>();
  EXPECT_EQ(l->lightType, LightType::Spot);
  EXPECT_EQ(l->color, render::Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(l->intensity, 2);
  EXPECT_EQ(l->range, 9);
  EXPECT_EQ(l->spotAngle, 70);
  EXPECT_FALSE(l->on);
  const auto* m = copy.GetComponent<MeshRenderer>();
  EXPECT_EQ(m->mesh, PrimitiveType::Cylinder);
  EXPECT_EQ(m->size, Vec3(1, 2, 3));
  EXPECT_EQ(m->radius, 0.25f);
  EXPECT_EQ(m->height, 1.5f);
  EXPECT_EQ(m->segments, 6);
  EXPECT_EQ(m->color, render::Color(0, 1, 0, 0.5f));
  EXPECT_EQ(m->emissive, Vec3(0.5f));
  EXPECT_EQ(m->emission, 0.75f);
  EXPECT_EQ(m->atlas, "RoadSigns");
  EXPECT_EQ(m->sprite, "UTurn");

  const Json doc = WriteObjectDocument(rig);
  EXPECT_EQ(doc["components"][0]["clearFlags"], "Nothing");
  EXPECT_EQ(doc["components"][1]["lightType"], "Spot");
  EXPECT_EQ(doc["components"][2]["mesh"], "cylinder");
}

TEST_F(GraphicsDocumentTest, BadChoicesNameTheFileAndThePlace) {
  struct Case {
    const char* component;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"type": "MeshRenderer", "mesh": "cone"})", "mesh"},
      {R"({"type": "MeshRenderer", "mesh": 1})", "mesh"},
      {R"({"type": "Light", "lightType": "Area"})", "light type"},
      {R"({"type": "Camera", "clearFlags": "SolidColor"})", "clear mode"},
      {R"({"type": "Camera", "stack": [{"ref": "Nobody"}]})", "Nobody"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"name": "Thing", "components": [)") + c.component + "]}";
    try {
      ReadObjectDocumentText(text, "thing.json");
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const DocumentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("thing.json"), std::string::npos) << what;
      EXPECT_NE(what.find("Thing"), std::string::npos) << what;
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace engine
