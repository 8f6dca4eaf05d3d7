// The null backend plans every camera as the OpenGL backend draws it: what each camera sees
// (layers, frustum), in what order, with which lamps, and how many 2D draw calls.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/NullRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/QuadBatch.h"

namespace engine::render {
namespace {

Mat4 At(Vec3 p) { return glm::translate(Mat4(1.0f), p); }

// Needs no window or GL. A test fills `list`, renders it and reads the plans, whose numbers are
// indexes into list.meshes. With the camera at z = -10 looking along +z, an instance at depth z is
// z + 10 away, which is how the distances in the tests come out.
class NullRendererTest : public ::testing::Test {
 protected:
  // The meshes are created through `renderer` in the initialiser list, which works because it is
  // declared before them. Moving it below box and ball would call a renderer not yet constructed.
  NullRendererTest() : box(renderer.CreateMesh(MakeBox())), ball(renderer.CreateMesh(MakeSphere())) {
    Camera base;
    base.position = Vec3(0, 0, -10);  // looking along +z at the origin
    list.cameras.push_back(base);
  }
  MeshInstance Instance(MeshId mesh, Vec3 p, int layer = 0, float alpha = 1.0f) {
    MeshInstance i;
    i.mesh = mesh;
    i.world = At(p);
    i.layer = layer;
    // At 1 the instance is planned as opaque; a lower alpha puts it among the blended ones.
    i.material.color.a = alpha;
    return i;
  }
  NullRenderer renderer;
  MeshId box, ball;
  DrawList list;
};

TEST_F(NullRendererTest, CamerasSeeOnlyTheirLayersAndWhatIsInView) {
  // By index: 0 and 3 can be seen, 1 and 2 are out of view, 4 is on a layer a 32-bit mask cannot
  // hold, and 5 names a mesh that was never made.
  list.meshes = {Instance(box, {0, 0, 0}), Instance(box, {0, 0, -20}) /* behind */,
                 Instance(box, {500, 0, 0}) /* far to the side */, Instance(ball, {1, 0, 0}, 3),
                 Instance(box, {0, 0, 0}, 40) /* no such layer */, Instance(MeshId{999}, {0, 0, 0})};
  Camera overlay = list.cameras[0];
  overlay.clear = ClearMode::DepthOnly;
  // Leaves the ball, index 3, as the one instance this camera draws. The base camera sees it too,
  // since its default mask includes layer 3.
  overlay.cullingMask = 1u << 3;
  list.cameras.push_back(overlay);
  renderer.Render(list);

  const auto& plans = renderer.LastPlans();
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0].opaque, (std::vector<std::uint32_t>{0, 3}));
  EXPECT_EQ(plans[1].opaque, (std::vector<std::uint32_t>{3}));
  const RenderStats& s = renderer.LastStats();
  EXPECT_EQ(s.cameras, 2);
  EXPECT_EQ(s.instancesSubmitted, 6);
  // Counted per camera, so the ball counts twice: 2 for the base and 1 for the overlay. The
  // submitted count above is taken once for the list.
  EXPECT_EQ(s.instancesDrawn, 3);
  // Index 5 is on layer 0, which the overlay's mask turns away before the mesh is looked up.
  EXPECT_EQ(s.instancesMissing, 1) << "only the base camera looks the mesh up";
  // A box run and a ball run for the base, then a ball run for the overlay.
  EXPECT_EQ(s.drawCalls, 3);
}

TEST_F(NullRendererTest, OpaqueRunsGroupByMeshAndBlendedGoFarToNear) {
  // The opaque three are all about 10 m away, so distance does not split them and the two boxes
  // can join. The blended ones, 3 to 5, are 15, 40 and 11 m away, giving the order 4, 3, 5.
  list.meshes = {Instance(box, {0, 0, 0}), Instance(ball, {1, 0, 0}), Instance(box, {2, 0, 0}),
                 Instance(box, {0, 0, 5}, 0, 0.5f), Instance(box, {0, 0, 30}, 0, 0.5f), Instance(ball, {0, 0, 1}, 0, 0.2f)};
  renderer.Render(list);
  const CameraPlan& plan = renderer.LastPlans()[0];
  EXPECT_EQ(plan.opaque, (std::vector<std::uint32_t>{0, 2, 1})) << "boxes together, in submission order";
  EXPECT_EQ(plan.transparent, (std::vector<std::uint32_t>{4, 3, 5}));
  // Two opaque runs, then one call for each blended instance: joining those by mesh would break
  // the far-to-near order that blending depends on.
  EXPECT_EQ(renderer.LastStats().drawCalls, 2 + 3);
}

TEST_F(NullRendererTest, PicturedInstancesDrawOneByOneAfterThePlainRunsWithTheirTexture) {
  // Empty pixel data is accepted here, unlike data of the wrong length, so a test can make a
  // texture by size alone.
  const TextureId sheet = renderer.CreateTexture(8, 8, {}, TextureFilter::Mipmapped);
  EXPECT_EQ(renderer.FilterOf(sheet), TextureFilter::Mipmapped);
  auto pictured = [&](Vec3 p, float alpha = 1.0f) {
    MeshInstance i = Instance(box, p, 0, alpha);
    i.material.texture = sheet;
    i.material.uvRect = Vec4(0.5f, 0.0f, 0.5f, 0.5f);
    return i;
  };
  // The solid pictures 0 and 2 are 30 and 15 m away, hence 2 before 0. The blended 4 and 5 are 18
  // and 13 m away, hence 4 before 5 although one has a picture and the other has not.
  list.meshes = {pictured({0, 0, 20}), Instance(box, {0, 0, 0}), pictured({1, 0, 5}), Instance(box, {2, 0, 0}),
                 pictured({0, 0, 8}, 0.5f), Instance(box, {0, 0, 3}, 0, 0.5f)};
  renderer.Render(list);
  const CameraPlan& plan = renderer.LastPlans()[0];
  EXPECT_EQ(plan.opaque, (std::vector<std::uint32_t>{1, 3})) << "the plain boxes stay one run";
  EXPECT_EQ(plan.textured, (std::vector<std::uint32_t>{2, 0})) << "cut-out pictures, near to far";
  EXPECT_EQ(plan.transparent, (std::vector<std::uint32_t>{4, 5})) << "a blended picture sorts with the blended";
  // One run for the two plain boxes, two cut-out pictures, two blended instances.
  EXPECT_EQ(renderer.LastStats().drawCalls, 1 + 2 + 2);
  EXPECT_EQ(renderer.LastStats().instancesDrawn, 6);
}

TEST_F(NullRendererTest, OpaqueGoesNearToFarInBandsWithTheLargeSurfacesLast) {
  MeshInstance ground = Instance(box, {0, -1, 200});
  // Scaling the finished matrix on the right leaves the position as it was and stretches the box
  // about its own centre.
  ground.world = glm::scale(ground.world, Vec3(500.0f, 0.1f, 500.0f));
  MeshInstance road = Instance(box, {0, -0.9f, 100});
  road.world = glm::scale(road.world, Vec3(7.0f, 0.1f, 300.0f));
  // Indexes 1, 2, 4, 5 and 6 are the small shapes; 0 and 3 are the large surfaces, put last
  // whatever their distance.
  list.meshes = {ground, Instance(box, {0, 0, 90}), Instance(ball, {0, 0, 40}), road, Instance(box, {0, 0, 1}),
                 Instance(ball, {1, 0, 0}), Instance(box, {-1, 0, 38})};
  renderer.Render(list);
  const CameraPlan& plan = renderer.LastPlans()[0];
  // 10 m: box 4 then ball 5; 48 to 50 m: box 6 then ball 2; 100 m: box 1; then the road and the
  // ground, the smaller first.
  EXPECT_EQ(plan.opaque, (std::vector<std::uint32_t>{4, 5, 6, 2, 1, 3, 0}));
  EXPECT_EQ(renderer.LastStats().drawCalls, 5) << "the last box, the road and the ground are one run";
}

TEST_F(NullRendererTest, RoundShapesDrawTheirCoarserMeshesWhenTheyShowSmall) {
  const MeshId coarse = renderer.CreateMesh(MakeSphere(0.5f, 4, 8));
  const MeshId coarsest = renderer.CreateMesh(MakeSphere(0.5f, 3, 6));
  MeshInstance near = Instance(ball, {0, 0, -7});  // 3 m away: about 100 pixels across
  // Copied before `coarser` is set, so the loop below has to fill it in for three of them, and
  // `unknown` gets ids of its own.
  MeshInstance middle = near, far = near, unknown = near;
  middle.world = At({0, 0, 5});   // 15 m: about 20 pixels
  far.world = At({0, 0, 60});     // 70 m: about 4 pixels
  unknown.world = At({0, 0, 61});
  for (MeshInstance* i : {&near, &middle, &far}) i->coarser = {coarse, coarsest};
  unknown.coarser = {MeshId{998}, MeshId{999}};  // never made: the instance keeps its own mesh
  list.meshes = {near, middle, far, unknown};
  renderer.Render(list);
  const CameraPlan& plan = renderer.LastPlans()[0];
  // The last two share a band, the full mesh's run first.
  ASSERT_EQ(plan.opaque, (std::vector<std::uint32_t>{0, 1, 3, 2}));
  // Entry for entry this runs beside plan.opaque and names the mesh drawn. Instance 3 comes third
  // and keeps the ball, since neither of its coarser ids exists; instance 2 comes last with the
  // coarsest.
  EXPECT_EQ(plan.opaqueMeshes, (std::vector<MeshId>{ball, coarse, ball, coarsest}));
}

TEST_F(NullRendererTest, LampsOnlyWhenOnAndNearTheViewNearestFirstWhenTooMany) {
  PointLight off;
  off.enabled = false;
  PointLight behind;
  // It is 90 m behind the camera with a reach of 5, so its light cannot touch the view.
  behind.position = Vec3(0, 0, -100);
  behind.range = 5;
  list.pointLights = {off, behind};
  // With the spotlight added there are kMaxLights + 5 lamps that count, five more than there are
  // slots.
  for (int i = 0; i < kMaxLights + 4; ++i) {
    PointLight lamp;
    lamp.position = Vec3(0, 0, static_cast<float>(i * 10));
    lamp.range = 5;
    list.pointLights.push_back(lamp);
  }
  SpotLight spot;
  spot.position = Vec3(0, 3, 0);
  // Given with length 2 on purpose of the check below: the plan must hold it as the unit vector
  // (0, -1, 0).
  spot.direction = Vec3(0, -2, 0);
  spot.spotAngle = 60;
  spot.intensity = 2;
  spot.color = Vec3(1, 0.5f, 0);
  list.spotLights = {spot};
  renderer.Render(list);
  const auto& lights = renderer.LastPlans()[0].lights;
  ASSERT_EQ(lights.size(), static_cast<std::size_t>(kMaxLights));
  float farthest = 0;
  bool hasSpot = false;
  for (const LightSlot& l : lights) {
    EXPECT_NE(l.position.z, -100.0f) << "a lamp behind the camera lights nothing it sees";
    farthest = std::max(farthest, l.position.z);
    // A cosine is never below -1, so a value under -1.5 can stand for a lamp without a cone. This
    // is how the point lamps in the plan are told from the spotlight.
    if (l.cosOuter > -1.5f) {
      hasSpot = true;
      // The angle of 60 is the whole cone, so the plan keeps the cosine of half of it.
      EXPECT_NEAR(l.cosOuter, std::cos(glm::radians(30.0f)), 1e-5f);
      EXPECT_EQ(l.direction, Vec3(0, -1, 0));
      // The plan holds the colour already multiplied by the intensity: (1, 0.5, 0) * 2.
      EXPECT_EQ(l.color, Vec3(2, 1, 0));
    }
  }
  EXPECT_TRUE(hasSpot);
  // The bound works out to (kMaxLights + 3) * 10, exactly where the last lamp stands, so a strict
  // "less than" proves that one was dropped.
  EXPECT_LT(farthest, static_cast<float>((kMaxLights + 4) * 10 - 10)) << "the farthest lamps are the ones left out";
}

TEST_F(NullRendererTest, CamerasWithTheirOwnTargetPlanForItsSize) {
  const RenderTargetId thumbnail = renderer.CreateRenderTarget(256, 128);
  list.cameras[0].target = thumbnail;
  list.cameras[0].viewport = Vec4(0, 0, 0.5f, 1);
  renderer.Render(list);
  // Half of the target's width of 256, not of the screen's 1280, and its full height.
  EXPECT_EQ(renderer.LastPlans()[0].viewport, (PixelRect{0, 0, 128, 128}));
  EXPECT_EQ(renderer.TargetSize(thumbnail), (PixelSize{256, 128}));
  EXPECT_EQ(renderer.TargetSize(), (PixelSize{1280, 720}));
  // The null backend draws nothing but still returns four bytes for every pixel asked for.
  EXPECT_EQ(renderer.ReadPixels(thumbnail, PixelRect{0, 0, 256, 128}).size(), 256u * 128u * 4u);
}

TEST_F(NullRendererTest, ResourcesAndTheirMisuse) {
  const std::vector<std::uint8_t> pixels(4 * 2 * 4, 255);
  const TextureId t = renderer.CreateTexture(4, 2, pixels);
  EXPECT_EQ(renderer.TextureSize(t), (PixelSize{4, 2}));
  // The 32 bytes fit 4 x 2 texels; 4 x 3 would need 48.
  EXPECT_THROW(renderer.CreateTexture(4, 3, pixels), RenderError) << "bytes do not match the size";
  EXPECT_THROW(renderer.CreateTexture(0, 3, {}), RenderError);
  // The 8 bytes are right for 2 x 1 texels, so the region alone is at fault: 3 + 2 passes the
  // width of 4. The region two lines on ends exactly at both edges and is allowed.
  EXPECT_THROW(renderer.UpdateTexture(t, PixelRect{3, 0, 2, 1}, std::vector<std::uint8_t>(8)), RenderError)
      << "region leaves the texture";
  EXPECT_NO_THROW(renderer.UpdateTexture(t, PixelRect{2, 1, 2, 1}, std::vector<std::uint8_t>(8)));
  // The default target is the 1280 x 720 screen, and 1270 + 20 goes beyond it.
  EXPECT_THROW(renderer.ReadPixels({}, PixelRect{1270, 0, 20, 20}), RenderError);

  const RenderTargetId target = renderer.CreateRenderTarget(8, 8);
  const TextureId colour = renderer.RenderTargetTexture(target);
  EXPECT_TRUE(colour);
  EXPECT_THROW(renderer.DestroyTexture(colour), RenderError) << "the target owns its texture";
  renderer.DestroyRenderTarget(target);
  // The texture goes with its target, and asking the size of one that is gone gives an empty size
  // rather than an error.
  EXPECT_EQ(renderer.TextureSize(colour), (PixelSize{}));
  EXPECT_THROW(renderer.Render(list, target), RenderError) << "rendering into a destroyed target";

  renderer.DestroyMesh(box);
  EXPECT_FALSE(renderer.HasMesh(box));
  list.meshes = {Instance(box, {0, 0, 0})};
  renderer.Render(list);
  // A destroyed mesh in the list is counted and passed over, while a destroyed target throws.
  EXPECT_EQ(renderer.LastStats().instancesMissing, 1);
  const MeshId next = renderer.CreateMesh(MakeBox());
  EXPECT_NE(next, box) << "ids are not reused";
}

// The plans are made when first asked for; they must still be those of the frame as it was
// submitted after the caller has changed its list or the renderer's resources.
TEST_F(NullRendererTest, PlansAskedForLateAreThoseOfTheFrameAsSubmitted) {
  const RenderTargetId mirror = renderer.CreateRenderTarget(200, 100);
  Camera inMirror = list.cameras[0];
  inMirror.target = mirror;
  list.cameras.push_back(inMirror);
  list.meshes = {Instance(box, {0, 0, 0}), Instance(ball, {1, 0, 0}), Instance(box, {0, 0, 3}, 0, 0.5f)};
  PointLight lamp;
  lamp.range = 5;
  list.pointLights = {lamp};
  renderer.Render(list);

  // Copied out first because Clear() empties the cameras too.
  const Camera base = list.cameras[0];
  list.Clear();
  list.cameras = {base};
  list.meshes = {Instance(ball, {0, 0, 0})};
  // From here to SetScreenSize, each change would show in plans made from the present state: the
  // ball would be missing, the mirror would have no size and the base viewport would be 640 x 480.
  renderer.DestroyMesh(ball);
  renderer.DestroyRenderTarget(mirror);
  const MeshId later = renderer.CreateMesh(MakeBox());
  renderer.SetScreenSize({640, 480});

  // This is the first request for the plans, made after everything above has changed.
  const auto& plans = renderer.LastPlans();
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(plans[0].viewport, (PixelRect{0, 0, 1280, 720}));
  EXPECT_EQ(plans[1].viewport, (PixelRect{0, 0, 200, 100}));
  for (const CameraPlan& plan : plans) {
    EXPECT_EQ(plan.opaque, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(plan.transparent, (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(plan.lights.size(), 1u);
  }
  const RenderStats& s = renderer.LastStats();
  EXPECT_EQ(s.cameras, 2);
  EXPECT_EQ(s.instancesSubmitted, 3);
  // Three instances for each of the two cameras; the lights below add up the same way, one lamp
  // seen twice.
  EXPECT_EQ(s.instancesDrawn, 6);
  EXPECT_EQ(s.instancesMissing, 0) << "the ball still existed when the frame was drawn";
  EXPECT_EQ(s.lights, 2);

  // A mesh made after a frame is not found by it, even under an id that frame named.
  list.meshes = {Instance(MeshId{later.value + 1}, {0, 0, 0})};
  renderer.Render(list);
  // Made between drawing and asking, so a lookup delayed until the next line could wrongly find
  // it.
  renderer.CreateMesh(MakeBox());
  EXPECT_EQ(renderer.LastStats().instancesMissing, 1);
  EXPECT_EQ(renderer.LastStats().cameras, 1) << "asking again plans nothing twice";
}

TEST(QuadBatches, RunsOfOneTextureAndClipKeepingOrder) {
  const TextureId a{1}, b{2};
  std::vector<Quad2D> quads;
  for (TextureId t : {a, a, b, b, b, a}) quads.push_back(Quad2D::Rect({0, 0}, {1, 1}, Color(1.0f), t));
  // Quad 4 has the same texture as 2 and 3, so the clip alone splits it off. The batches are then
  // quads 0-1, 2-3, 4 and 5.
  quads[4].clip = PixelRect{0, 0, 10, 10};
  std::vector<QuadBatch> batches;
  BuildQuadBatches(quads, batches);
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].count, 2);
  EXPECT_EQ(batches[1].count, 2);
  EXPECT_EQ(batches[2].first, 4);
  EXPECT_EQ(batches[2].clip, (PixelRect{0, 0, 10, 10}));
  // The last quad uses the first batch's texture but is not moved up to join it, since that would
  // draw it beneath the quads between.
  EXPECT_EQ(batches[3].texture, a);

  // Plain quads make runs of their own, since they draw without a texture.
  quads.clear();
  for (TextureId t : {TextureId{}, TextureId{}, a, a, TextureId{}, b}) quads.push_back(Quad2D::Rect({0, 0}, {1, 1}, Color(1.0f), t));
  // The vector still holds the four earlier batches; a size of 4 afterwards shows that they are
  // replaced, not added to.
  BuildQuadBatches(quads, batches);
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_FALSE(batches[0].texture);
  EXPECT_EQ(batches[0].count, 2);
  EXPECT_EQ(batches[1].texture, a);
  EXPECT_EQ(batches[1].count, 2);
  EXPECT_FALSE(batches[2].texture);
  EXPECT_EQ(batches[3].texture, b);
}

}  // namespace
}  // namespace engine::render
