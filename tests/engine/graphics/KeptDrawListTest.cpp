// The render service keeps each mesh renderer's instance from frame to frame and writes a slot
// of its list only when it holds something else. Whatever changes between frames, the list
// must equal, bit for bit, one made afresh from the renderers as they are.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "GraphicsTestScene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderService.h"
#include "engine/render/FramePlan.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

using graphics_test::Get;

// The instance a renderer draws, worked out from its public state alone.
render::MeshInstance Afresh(RenderService& service, MeshRenderer& m) {
  // The shape is split in two: its unit form picks the mesh, and its size goes into the world
  // matrix as UnitScale.
  const PrimitiveShape shape = m.shape();
  render::MeshInstance out;
  out.mesh = service.PrimitiveMesh(shape.Unit());
  const std::array<int, 2> segments = shape.CoarserSegments();
  for (std::size_t level = 0; level < segments.size(); ++level) {
    // 0 means there is no coarser mesh at this level, so the entry keeps its default.
    if (segments[level] == 0) continue;
    PrimitiveShape coarse = shape.Unit();
    coarse.segments = segments[level];
    out.coarser[level] = service.PrimitiveMesh(coarse);
  }
  // glm::scale multiplies on the right, so the unit mesh is brought to size before the object's
  // own pose applies.
  out.world = glm::scale(m.transform().localToWorldMatrix(), shape.UnitScale());
  out.material = m.material();
  // The picture looked up afresh, not as the renderer remembers it.
  out.material.texture = {};
  // These defaults, no texture and a full rectangle, stand when both names are empty or the sprite
  // is not found, as with the sheet called Nowhere.
  out.material.uvRect = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
  if (!m.atlas.empty() || !m.sprite.empty()) {
    if (const auto found = service.SpriteTexture(m.atlas, m.sprite)) {
      out.material.texture = found->texture;
      out.material.uvRect = found->uvRect;
    }
  }
  out.layer = m.object().layer();
  return out;
}

// Compares bytes because == takes 0.0 and -0.0 as equal, and the kept list has to match a fresh
// one to the bit.
bool SameBits(const Mat4& a, const Mat4& b) { return std::memcmp(&a, &b, sizeof(Mat4)) == 0; }

// SetUp builds the scene and fills order with the renderers in the order they should draw. A test
// changes the scene and calls ExpectFrameMatches, which runs a frame and compares the service's
// list and the null renderer's plans with fresh ones. A change that enables, disables, adds or
// destroys a renderer must update order by hand too, or slots are compared with the wrong
// renderer.
class KeptDrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_test::LoadScene(app);
    // A sheet of four 8 x 8 sprites in a row, "S0" to "S3".
    service().SetSpriteFinder([this](const std::string& atlas, const std::string& sprite, RenderService::SpritePixels& out) {
      // Anything but S0 to S3 on Sheet is refused, which lets a step ask for a picture that is not
      // there. The length is tested first, so indexes 0 and 1 exist.
      if (atlas != "Sheet" || sprite.size() != 2 || sprite[0] != 'S' || sprite[1] < '0' || sprite[1] > '3') return false;
      out.sheetWidth = 32;
      out.sheetHeight = 8;
      out.rgba = sheet;
      // The digit picks the sprite's left edge in pixels: S3 gives 3 * 8 = 24, so it covers
      // columns 24 to 31 of the 32.
      out.rect = {(sprite[1] - '0') * 8, 0, 8, 8};
      return true;
    });
    // A rig of two levels carrying a box and a ball, so poses change through parents.
    Object& rig = app.CreateObject("Rig");
    rig.transform().SetLocalPosition(Vec3(1, 0, 2));
    Object& arm = app.CreateObject("Arm");
    arm.transform().SetParent(&rig.transform(), false);
    arm.transform().SetLocalPosition(Vec3(0, 1, 0));
    Object& crate = app.CreateObject("Crate");
    crate.transform().SetParent(&arm.transform(), false);
    crate.transform().SetLocalPosition(Vec3(0.5f, 0, 0));
    crate.AddComponent<MeshRenderer>().size = Vec3(1, 2, 3);
    Object& ball = app.CreateObject("Ball");
    ball.transform().SetParent(&arm.transform(), false);
    auto& sphere = ball.AddComponent<MeshRenderer>();
    sphere.mesh = PrimitiveType::Sphere;
    sphere.radius = 0.25f;
    // Renderers draw in the order they were enabled: the scene document's two first, then the
    // crate's and the ball's as they were added above.
    order = {&Get<MeshRenderer>(app, "Ground"), &Get<MeshRenderer>(app, "RedBox"), &Get<MeshRenderer>(app, "Crate"),
             &sphere};
  }
  RenderService& service() { return RenderService::Get(); }
  Transform& T(const std::string& name) { return app.FindObject(name)->transform(); }
  MeshRenderer& R(const std::string& name) { return Get<MeshRenderer>(app, name); }
  // Moves a renderer to the end of the expected order (it was enabled again).
  void Reenabled(MeshRenderer& m) {
    std::erase(order, &m);
    order.push_back(&m);
  }

  // Runs a frame and compares its meshes with the expected renderers made afresh.
  void ExpectFrameMatches(const std::string& step) {
    app.RunFrame();
    const std::vector<render::MeshInstance>& meshes = service().lastDrawList().meshes;
    std::vector<MeshRenderer*> drawn;
    // A renderer with an invalid shape takes no slot but keeps its place in order, so it comes
    // back between the same neighbours.
    for (MeshRenderer* m : order)
      if (m->shape().Valid()) drawn.push_back(m);
    ASSERT_EQ(meshes.size(), drawn.size()) << step;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const render::MeshInstance want = Afresh(service(), *drawn[i]);
      const render::MeshInstance& got = meshes[i];
      EXPECT_EQ(got.mesh, want.mesh) << step << ", slot " << i;
      EXPECT_EQ(got.coarser, want.coarser) << step << ", slot " << i;
      EXPECT_TRUE(SameBits(got.world, want.world)) << step << ", slot " << i;
      EXPECT_EQ(got.material, want.material) << step << ", slot " << i;
      EXPECT_EQ(got.layer, want.layer) << step << ", slot " << i;
      EXPECT_TRUE(service().renderer().HasMesh(got.mesh)) << step << ", slot " << i;
    }
    // The null renderer keeps its own copy of the meshes up to date slot by slot: its plans
    // are those of the list as it is.
    auto& null = dynamic_cast<render::NullRenderer&>(service().renderer());
    const render::DrawList& list = service().lastDrawList();
    const std::vector<render::CameraPlan>& plans = null.LastPlans();
    ASSERT_EQ(plans.size(), list.cameras.size()) << step;
    const render::BoundsLookup bounds = [&](render::MeshId id) { return null.Bounds(id); };
    for (std::size_t c = 0; c < list.cameras.size(); ++c) {
      render::CameraPlan want;
      render::RenderStats stats;
      // Plans the camera again from the finished list, with the renderer's own target size and
      // mesh bounds, so a difference points to the copy of the meshes the renderer keeps.
      render::PlanCamera(list, list.cameras[c], null.TargetSize(list.cameras[c].target), bounds, want, stats);
      EXPECT_EQ(plans[c].opaque, want.opaque) << step << ", camera " << c;
      EXPECT_EQ(plans[c].opaqueMeshes, want.opaqueMeshes) << step << ", camera " << c;
      EXPECT_EQ(plans[c].textured, want.textured) << step << ", camera " << c;
      EXPECT_EQ(plans[c].transparent, want.transparent) << step << ", camera " << c;
      planned += plans[c].opaque.size() + plans[c].textured.size() + plans[c].transparent.size();
    }
  }

  App app;
  std::vector<std::uint8_t> sheet = std::vector<std::uint8_t>(32 * 8 * 4, 255);
  std::vector<MeshRenderer*> order;  // the renderers in the order they draw
  std::size_t planned = 0;           // instances the cameras' plans drew, over all frames
};

// The steps share one scene and run in order, each starting from what the last one left, so moving
// or removing one changes what later ones test.
TEST_F(KeptDrawListTest, EveryChangeBetweenFramesReachesTheList) {
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"nothing changed", [] {}},
      {"the rig moved", [&] { T("Rig").SetLocalPosition(Vec3(3, 0, -1)); }},
      {"the arm turned", [&] { T("Arm").SetLocalEulerAngles(Vec3(0, 45, 10)); }},
      {"the rig grew", [&] { T("Rig").SetLocalScale(Vec3(2, 1, 0.5f)); }},
      {"the crate was set to where it was", [&] { T("Crate").SetLocalPosition(T("Crate").localPosition()); }},
      {"the crate went under the ground plane", [&] { T("Crate").SetParent(&T("Ground"), true); }},
      {"the ground moved, carrying the crate", [&] { T("Ground").SetPosition(Vec3(0, -1, 0)); }},
      {"the crate's size", [&] { R("Crate").size = Vec3(4, 1, 1); }},
      {"the crate became a ramp", [&] { R("Crate").mesh = PrimitiveType::Ramp; }},
      {"the ball's radius", [&] { R("Ball").radius = 0.75f; }},
      {"the ball's segments", [&] { R("Ball").segments = 24; }},
      {"the ball became a cylinder", [&] { R("Ball").mesh = PrimitiveType::Cylinder; }},
      {"the cylinder's height", [&] { R("Ball").height = 3.0f; }},
      {"a field the shape does not use", [&] { R("Ball").size = Vec3(9.0f); }},
      {"the crate's colour", [&] { R("Crate").color = render::Color(0, 0, 1, 0.5f); }},
      {"the crate's glow", [&] { R("Crate").emission = 1.0f; }},
      {"the crate's emissive colour", [&] { R("Crate").emissive = Vec3(0.1f, 0.2f, 0.3f); }},
      {"the box's layer", [&] { app.FindObject("RedBox")->SetLayer(3); }},
      {"the ground got a picture",
       [&] {
         R("Ground").atlas = "Sheet";
         R("Ground").sprite = "S1";
       }},
      {"the ground's picture changed sprite", [&] { R("Ground").sprite = "S3"; }},
      {"the ground's picture changed sheet, to one there is not", [&] { R("Ground").atlas = "Nowhere"; }},
      {"the ground's picture back, and its colour changed",
       [&] {
         // The sprite is still S3 from two steps ago, so restoring the sheet's name is enough to
         // bring the picture back.
         R("Ground").atlas = "Sheet";
         R("Ground").color = render::Color(0.5f, 0.5f, 0.5f, 1.0f);
       }},
      {"the ball got a picture and went see-through",
       [&] {
         R("Ball").atlas = "Sheet";
         R("Ball").sprite = "S0";
         R("Ball").color.a = 0.5f;
       }},
      {"the box's size set to minus zero and back",
       [&] {
         // -0.0f equals 0.0f under == but differs in its bits. The frame run here lets the service
         // take in that size before it is put back; that frame is not compared itself.
         R("RedBox").size.x = -0.0f;
         app.RunFrame();
         R("RedBox").size.x = 1.0f;
       }},
      {"the ground disabled",
       [&] {
         R("Ground").SetEnabled(false);
         std::erase(order, &R("Ground"));
       }},
      {"the ground enabled again",
       [&] {
         R("Ground").SetEnabled(true);
         // Enabling puts the renderer at the end, not in its old place: box, crate, ball, ground.
         order.push_back(&R("Ground"));
       }},
      {"the arm made inactive",
       [&] {
         app.FindObject("Arm")->SetActive(false);
         // Only the ball goes: the crate was moved under the ground plane earlier, so the arm no
         // longer carries it.
         std::erase(order, &R("Ball"));
       }},
      {"the arm active again, the ball moved meanwhile",
       [&] {
         T("Ball").SetLocalPosition(Vec3(0, 0, 1));
         app.FindObject("Arm")->SetActive(true);
         order.push_back(&R("Ball"));
       }},
      {"the crate's shape not valid", [&] { R("Crate").size = Vec3(0.0f); }},
      {"the crate's shape valid again, moved meanwhile",
       [&] {
         // The crate is a child of the ground, so this moves it while it has no slot; its pose
         // must be right when it returns.
         T("Ground").SetPosition(Vec3(0, 2, 0));
         R("Crate").size = Vec3(1.0f);
       }},
      {"a new renderer", [&] { service().SetRenderer(std::make_unique<render::NullRenderer>()); }},
      {"the box destroyed and another made",
       [&] {
         // Has to come before the destruction, since R finds the renderer through its object.
         std::erase(order, &R("RedBox"));
         app.DestroyImmediate(*app.FindObject("RedBox"));
         Object& late = app.CreateObject("Late");
         late.transform().SetLocalPosition(Vec3(0, 0, 9));
         order.push_back(&late.AddComponent<MeshRenderer>());
       }},
      {"the ball disabled and enabled in one frame",
       [&] {
         // The number of renderers stays the same and only the order changes, from crate, ground,
         // ball, late to crate, ground, late, ball.
         R("Ball").SetEnabled(false);
         R("Ball").SetEnabled(true);
         Reenabled(R("Ball"));
       }},
      // The late box's slot goes to the ball, then comes back to the late box unchanged.
      {"the late box disabled",
       [&] {
         R("Late").SetEnabled(false);
         std::erase(order, &R("Late"));
       }},
      {"the ball disabled and the late box enabled in one frame",
       [&] {
         // The step before left crate, ground, ball; now slot 2 returns to the late box. Neither
         // the count nor the late box's own instance has changed, so the slot has to be judged by
         // what it holds, or the ball would stay in it.
         R("Ball").SetEnabled(false);
         std::erase(order, &R("Ball"));
         R("Late").SetEnabled(true);
         order.push_back(&R("Late"));
       }},
  };
  ExpectFrameMatches("the first frame");
  for (const auto& [step, change] : steps) {
    change();
    ExpectFrameMatches(step);
    ExpectFrameMatches(step + ", one frame later");
  }
  // Empty plans would compare equal too, so this makes sure that instances were really planned.
  EXPECT_GT(planned, 100u) << "the cameras see the rig";
}

TEST_F(KeptDrawListTest, ACaptureListIsBuiltAfreshBesideTheKeptOne) {
  app.RunFrame();
  T("Rig").SetLocalPosition(Vec3(0, 5, 0));
  R("Crate").color = render::Color(0, 1, 0, 1);
  // A list of the caller's own, made between frames, and the frame after it.
  render::DrawList own;
  service().BuildSceneContent(own);
  ASSERT_EQ(own.meshes.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_TRUE(SameBits(own.meshes[i].world, Afresh(service(), *order[i]).world)) << i;
    EXPECT_EQ(own.meshes[i].material, order[i]->material()) << i;
  }
  // Making the caller's list must not use up the two changes above: the kept list has yet to take
  // them in.
  ExpectFrameMatches("the frame after a capture");
}

}  // namespace
}  // namespace engine
