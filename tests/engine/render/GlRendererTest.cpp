// The OpenGL backend drawing into render textures under SDL's offscreen driver (Mesa's software
// rasteriser), read back and checked pixel by pixel. Skips only where no GL context can be made.
#include "../../support/OffscreenGl.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "engine/platform/Window.h"
#include "engine/render/CameraMath.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/Primitives.h"
#include "engine/render/text/TextLayout.h"

namespace engine::render {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Colours of whole steps of 1/255, so 8-bit results are exact.
constexpr float Byte(int v) { return static_cast<float>(v) / 255.0f; }
// These channels are 0.2, 0.6 and 0.8, so the clear colour reads back as exactly 51, 153, 204 and
// sky pixels can be compared with tolerance 0.
const Color kSky{Byte(51), Byte(153), Byte(204), 1.0f};

// The window and the GL renderer are made once and shared by the whole suite, while the box mesh,
// the 64 x 48 target and the draw list are fresh for each test. A test edits `list`, calls Draw()
// and checks pixels. GL objects a test makes itself outlive it in the shared renderer unless it
// destroys them.
class GlRendererTest : public ::testing::Test {
 protected:
  // When no context can be made, the window comes back null with the reason in whyNot, and the
  // renderer stays null. That null renderer is what SetUp() and TearDown() test for.
  static void SetUpTestSuite() {
    window = testsupport::OpenOffscreenGlWindow(64, 64, whyNot);
    if (window) renderer = std::make_unique<GlRenderer>(*window);
  }
  // The renderer was built on the window and its GL objects live in the window's context, so it
  // has to go first.
  static void TearDownTestSuite() {
    renderer.reset();
    window.reset();
  }
  // GTEST_SKIP returns from here, before the mesh and target exist, and the test body is not run.
  // TearDown() still is, which is why it checks the renderer again.
  void SetUp() override {
    if (!renderer) GTEST_SKIP() << "no OpenGL 3.3 context here: " << whyNot;
    // The mesh is 2 across, so a scale of 1 in Box() reaches from -1 to 1 and a scale of 0.5 is
    // one unit wide.
    box = renderer->CreateMesh(MakeBox(Vec3(2.0f)));
    target = renderer->CreateRenderTarget(64, 48);
    Camera camera;
    camera.position = Vec3(0, 0, -5);
    camera.clearColor = kSky;
    list.cameras.push_back(camera);
    // Together with the sun's 0.6 this gives the figure most tests expect on a face turned to the
    // camera: 0.2 + 0.6 = 0.8, and 0.8 * 255 = 204. Changing either value shifts those expected
    // pixels.
    list.ambient = Vec3(0.2f);
    list.sun.direction = Vec3(0, 0, 1);  // from behind the camera, straight onto the box's front
    list.sun.intensity = 0.6f;
  }
  void TearDown() override {
    if (!renderer) return;
    renderer->DestroyMesh(box);
    renderer->DestroyRenderTarget(target);
  }
  // The scale is applied before the translation, so `at` stays the box's centre whatever its size.
  MeshInstance Box(Vec3 at, Color color, Vec3 size = Vec3(1.0f), int layer = 0) {
    MeshInstance i;
    i.mesh = box;
    i.world = glm::scale(glm::translate(Mat4(1.0f), at), size);
    i.material.color = color;
    i.layer = layer;
    return i;
  }
  // The list is left as it is after drawing, so a test can change one setting and draw again to
  // see the effect of that alone.
  Image Draw() {
    renderer->Render(list, target);
    return CaptureTarget(*renderer, target);
  }

  // Declared before the renderer, so that even static destruction, which runs in reverse, would
  // end the renderer first.
  static inline std::unique_ptr<Window> window;
  static inline std::unique_ptr<GlRenderer> renderer;
  static inline std::string whyNot;
  MeshId box;
  RenderTargetId target;
  DrawList list;
};

// Compares channel by channel. The casts to int in the message matter, since a std::uint8_t would
// be printed as a character.
void ExpectNear(Rgba got, Rgba want, int tolerance, const char* where) {
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(got[static_cast<std::size_t>(c)], want[static_cast<std::size_t>(c)], tolerance)
        << where << " channel " << c << ": got " << int(got[0]) << "," << int(got[1]) << "," << int(got[2]) << ","
        << int(got[3]);
  }
}

TEST_F(GlRendererTest, BoxUnderTheSunOnTheSky) {
  list.meshes = {Box(Vec3(0.0f), Color(1, 0, 0, 1))};
  const Image image = Draw();
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 48);
  ExpectNear(image.At(0, 0), {51, 153, 204, 255}, 0, "sky, top-left");
  ExpectNear(image.At(63, 47), {51, 153, 204, 255}, 0, "sky, bottom-right");
  // Ambient 0.2 plus the sun 0.6 head-on: 0.8 of red.
  ExpectNear(image.At(32, 24), {204, 0, 0, 255}, 1, "box front");
  EXPECT_EQ(renderer->LastStats().instancesDrawn, 1);

  struct Sun {
    Vec3 direction;
    bool enabled;
    int red;
  };
  // The direction is the way the light travels, so +z strikes the box's -z face, the one the
  // camera sees. Ambient alone leaves 0.2 * 255 = 51 there, and the slanted sun adds 0.424 * 255 =
  // 108.
  const Sun suns[] = {
      {{0, 0, -1}, true, 51},                    // lights the back: the front has ambient only
      {{0, 0, 1}, false, 51},                    // sun off
      {{0, -1, 1}, true, 51 + 108},              // 45 degrees: 0.6 * cos 45 = 0.424
      {{0, 0, 5}, true, 204},                    // direction length does not matter
  };
  for (const Sun& sun : suns) {
    list.sun.direction = sun.direction;
    list.sun.enabled = sun.enabled;
    ExpectNear(Draw().At(32, 24), {static_cast<std::uint8_t>(sun.red), 0, 0, 255}, 1, "front under another sun");
  }
}

TEST_F(GlRendererTest, ProjectedPointsLandOnTheirPixels) {
  const Vec3 spots[] = {Vec3(1.2f, 0.8f, 2.0f), Vec3(-1.5f, -0.6f, 1.0f), Vec3(0.3f, 1.1f, 4.0f)};
  // Scaled by 0.1, the boxes are 0.2 across, so a projection that is off by more than a little
  // misses them.
  for (const Vec3& at : spots) list.meshes.push_back(Box(at, Color(0, 1, 0, 1), Vec3(0.1f)));
  const Image image = Draw();
  for (const Vec3& at : spots) {
    // WorldToScreen has to agree with the renderer's own projection, including y counted from the
    // top; the fraction is cut off to name the pixel.
    const Vec3 s = WorldToScreen(list.cameras[0], 64, 48, at);
    const Rgba px = image.At(static_cast<int>(s.x), static_cast<int>(s.y));
    EXPECT_GT(px[1], 100) << "no box at " << s.x << "," << s.y;
    // This is the check that tells box from sky: the sky's green of 153 would also pass the line
    // above, but its red is 51.
    EXPECT_EQ(px[0], 0);
  }
}

TEST_F(GlRendererTest, OverlayClearsDepthOnlyAndDrawsItsLayerOnTop) {
  list.cameras[0].cullingMask = 1u << 0;
  // The red box's front is 4 from the camera and the blue one's is 10.5, so without a depth clear
  // the blue box would be hidden. It shows about a fifth as wide as the red (0.5 / 10.5 against 1
  // / 4), which leaves red around it at x = 24.
  list.meshes = {Box(Vec3(0.0f), Color(1, 0, 0, 1)), Box(Vec3(0, 0, 6), Color(0, 0, 1, 1), Vec3(0.5f), 1)};
  ExpectNear(Draw().At(32, 24), {204, 0, 0, 255}, 1, "base alone: the blue box is on a layer it does not draw");

  // Copied from the base camera, so both project alike and differ in what they clear and which
  // layer they draw.
  Camera overlay = list.cameras[0];
  overlay.clear = ClearMode::DepthOnly;
  overlay.cullingMask = 1u << 1;
  list.cameras.push_back(overlay);
  const Image image = Draw();
  ExpectNear(image.At(32, 24), {0, 0, 204, 255}, 1, "overlay draws over the nearer red box");
  ExpectNear(image.At(24, 24), {204, 0, 0, 255}, 1, "red box around it stays");
  ExpectNear(image.At(1, 1), {51, 153, 204, 255}, 0, "overlay did not clear the sky");

  list.cameras[1].clear = ClearMode::ColorAndDepth;
  list.cameras[1].clearColor = Color(0, 0, 0, 1);
  // On 64 x 48 this covers x 32 to 63 and y 24 to 47, so (62, 46) lies inside it, away from the
  // small blue box, and (2, 2) lies outside.
  list.cameras[1].viewport = Vec4(0.5f, 0.5f, 0.5f, 0.5f);  // bottom-right quarter
  const Image inset = Draw();
  ExpectNear(inset.At(2, 2), {51, 153, 204, 255}, 0, "outside the overlay's viewport");
  ExpectNear(inset.At(62, 46), {0, 0, 0, 255}, 0, "the overlay cleared only its own viewport");
}

TEST_F(GlRendererTest, LampsLightTheirSurroundingsAndEmissiveGlows) {
  // With sun and ambient gone, a surface that no lamp reaches is exactly black, so the dark checks
  // can use tolerance 0.
  list.sun.enabled = false;
  list.ambient = Vec3(0.0f);
  // The wall is 0.4 thick with its front at z = 0.8. The lamp below hangs 0.3 in front of it, and
  // the dark point, 4 to the side, is well past the lamp's range of 1.5.
  list.meshes = {Box(Vec3(0, 0, 1), Color(1, 1, 1, 1), Vec3(10, 10, 0.2f))};  // a wall facing the camera
  PointLight lamp;
  lamp.position = Vec3(-2, 0, 0.5f);
  lamp.range = 1.5f;
  lamp.color = Vec3(1, 1, 0);
  list.pointLights = {lamp};
  Image image = Draw();
  // These two pixels are used again further down: `lit` once the lamp is off, `dark` once the
  // spotlight shines on it.
  const Vec3 lit = WorldToScreen(list.cameras[0], 64, 48, Vec3(-2, 0, 0.9f));
  const Vec3 dark = WorldToScreen(list.cameras[0], 64, 48, Vec3(2, 0, 0.9f));
  const Rgba near = image.At(static_cast<int>(lit.x), static_cast<int>(lit.y));
  EXPECT_GT(near[0], 100);
  EXPECT_GT(near[1], 100);
  EXPECT_EQ(near[2], 0) << "a yellow lamp";
  ExpectNear(image.At(static_cast<int>(dark.x), static_cast<int>(dark.y)), {0, 0, 0, 255}, 0, "out of the lamp's range");

  list.pointLights[0].enabled = false;
  image = Draw();
  ExpectNear(image.At(static_cast<int>(lit.x), static_cast<int>(lit.y)), {0, 0, 0, 255}, 0, "lamp switched off");

  SpotLight spot;
  spot.position = Vec3(2, 0, -1);
  spot.direction = Vec3(0, 0, 1);  // straight at the wall
  spot.range = 5;
  // The angle is the full width of the cone, 10 degrees to either side. From 1.8 in front of the
  // wall that lights a circle of radius about 0.32 (1.8 * tan 10) around x = 2.
  spot.spotAngle = 20;
  list.spotLights = {spot};
  image = Draw();
  EXPECT_GT(image.At(static_cast<int>(dark.x), static_cast<int>(dark.y))[0], 100) << "inside the cone";
  // This point is 1.5 to the side and about 2.3 from the spotlight, inside its range of 5, so it
  // is the cone that keeps it dark.
  const Vec3 beside = WorldToScreen(list.cameras[0], 64, 48, Vec3(0.5f, 0, 0.9f));
  ExpectNear(image.At(static_cast<int>(beside.x), static_cast<int>(beside.y)), {0, 0, 0, 255}, 0, "outside the cone");

  list.spotLights.clear();
  // The box is black, so light could add nothing to it, and the point lamp is still switched off.
  // The blue has to come from the emissive term.
  list.meshes.push_back(Box(Vec3(0, 0, 0), Color(0, 0, 0, 1), Vec3(1.0f)));
  list.meshes.back().material.emissive = Vec3(0, 0, 1);
  ExpectNear(Draw().At(32, 24), {0, 0, 255, 255}, 0, "emissive needs no light");
}

TEST_F(GlRendererTest, QuadsAreInTopDownPixelsOverTheSceneInOrder) {
  list.meshes = {Box(Vec3(0.0f), Color(1, 0, 0, 1))};
  list.quads.push_back(Quad2D::Rect({0, 0}, {10, 8}, Color(0, 1, 0, 1)));
  // Spans x 5 to 14 and y 4 to 11. Over green, red becomes 0 * 127/255 + 128 * 255/255, that is
  // 128 give or take rounding; over the sky it is 51 * 127/255 + 128 = 153.
  list.quads.push_back(Quad2D::Rect({5, 4}, {10, 8}, Color(1, 1, 1, Byte(128))));  // half over green and sky
  Quad2D clipped = Quad2D::Rect({40, 30}, {20, 15}, Color(0, 0, 0, 1));
  // The clip is x, y, width, height and reaches past the target's edge. The quad covers x 40 to
  // 59, so 50 to 59 is what remains.
  clipped.clip = PixelRect{50, 30, 100, 100};  // only its right half survives
  list.quads.push_back(clipped);
  const Image image = Draw();
  ExpectNear(image.At(0, 0), {0, 255, 0, 255}, 0, "first quad at the top-left");
  ExpectNear(image.At(9, 7) , {127, 255, 127, 255}, 1, "white at half over green");
  ExpectNear(image.At(12, 10), {153, 204, 229, 255}, 1, "white at half over sky");
  ExpectNear(image.At(41, 32), {204, 0, 0, 255}, 1, "clipped away: the box shows");
  ExpectNear(image.At(55, 35), {0, 0, 0, 255}, 0, "inside the clip");
  // The first two quads share having no texture and no clip and go in one batch; the clip on the
  // third starts another.
  EXPECT_EQ(renderer->LastStats().quadBatches, 2);

  // A region read back is the same as that part of the whole.
  const std::vector<std::uint8_t> part = renderer->ReadPixels(target, PixelRect{8, 6, 4, 3});
  // The region holds white over green in its upper left and white over sky elsewhere, its last row
  // included, so reading it shifted or upside down would not match.
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The bytes are packed as four per pixel with no gap between rows, the top row first.
      const std::size_t at = static_cast<std::size_t>(y * 4 + x) * 4;
      const Rgba whole = image.At(8 + x, 6 + y);
      EXPECT_EQ((Rgba{part[at], part[at + 1], part[at + 2], part[at + 3]}), whole);
    }
  }
}

TEST_F(GlRendererTest, UploadedTexturesAndRenderTexturesShowTheRightWayUp) {
  // 2 x 2: red, green on the top row; blue, white below.
  const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  // Nearest filtering keeps the texels unblended. Drawn 20 pixels wide, each texel covers 10 x 10
  // pixels, so pixels 2 and 17 fall in different ones.
  const TextureId texture = renderer->CreateTexture(2, 2, pixels, TextureFilter::Nearest);
  list.cameras.clear();
  list.quads = {Quad2D::Rect({0, 0}, {20, 20}, Color(1.0f), texture),
                Quad2D::Rect({40, 0}, {10, 10}, Color(Byte(10), Byte(20), Byte(30), 1))};  // plain: a run of its own
  Image image = Draw();
  EXPECT_EQ(renderer->LastStats().quadBatches, 2);
  ExpectNear(image.At(42, 2), {10, 20, 30, 255}, 0, "a plain quad shows its colour");
  ExpectNear(image.At(2, 2), {255, 0, 0, 255}, 0, "top-left texel");
  ExpectNear(image.At(17, 2), {0, 255, 0, 255}, 0, "top-right texel");
  ExpectNear(image.At(2, 17), {0, 0, 255, 255}, 0, "bottom-left texel");
  ExpectNear(image.At(30, 30), {0, 0, 0, 255}, 0, "a frame without cameras starts black");

  const std::vector<std::uint8_t> yellow(4 * 4, 0);
  std::vector<std::uint8_t> patch = {255, 255, 0, 255};
  // One texel takes four bytes. (1, 1) is the lower right texel, white until now, which also shows
  // that update regions count rows from the top.
  renderer->UpdateTexture(texture, PixelRect{1, 1, 1, 1}, patch);
  ExpectNear(Draw().At(17, 17), {255, 255, 0, 255}, 0, "updated texel");
  renderer->DestroyTexture(texture);

  // A scene in one render texture, shown through a quad in another.
  const RenderTargetId scene = renderer->CreateRenderTarget(64, 48);
  DrawList sceneList;
  sceneList.cameras.push_back(Camera{});
  sceneList.cameras[0].position = Vec3(0, 0, -5);
  sceneList.cameras[0].clearColor = kSky;
  sceneList.quads = {Quad2D::Rect({0, 0}, {8, 8}, Color(1, 0, 1, 1))};  // magenta mark, top-left
  // The scene is drawn into its own target before the other one samples it; GL does not define the
  // result of sampling a texture while drawing into it.
  renderer->Render(sceneList, scene);
  // The v coordinate runs from 1 at the top to 0 at the bottom because GL stores a render texture
  // with its bottom row first, the reverse of the uploaded pixels above.
  list.quads = {Quad2D::Rect({0, 0}, {64, 48}, Color(1.0f), renderer->RenderTargetTexture(scene), Vec2(0, 1), Vec2(1, 0))};
  image = Draw();
  ExpectNear(image.At(2, 2), {255, 0, 255, 255}, 0, "the mark stays top-left");
  ExpectNear(image.At(40, 30), {51, 153, 204, 255}, 0, "sky");
  renderer->DestroyRenderTarget(scene);
}

TEST_F(GlRendererTest, APictureOnAPlaneIsUprightTintedAndCutOutWhereItIsClear) {
  // 4 x 4 texels in quadrants: red top-left, green top-right, blue bottom-left, clear bottom-right.
  std::vector<std::uint8_t> rgba(4 * 4 * 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 4 + x) * 4)];
      // Texel (3, 0) gives 0 * 2 + 1 = 1, green, and (0, 3) gives 1 * 2 + 0 = 2, blue.
      const int quadrant = (y / 2) * 2 + x / 2;
      // The clear texels are white beneath their zero alpha. Drawn solid under the tint they would
      // show 204, 102, 204, which the check for the white box behind would catch.
      const Rgba colours[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 0}};
      std::copy(colours[quadrant].begin(), colours[quadrant].end(), p);
    }
  const TextureId picture = renderer->CreateTexture(4, 4, rgba, TextureFilter::Mipmapped);
  const MeshId plane = renderer->CreateMesh(MakePlane(4.0f, 4.0f));
  // The plane turned to face the camera: its normal (+y) to -z, the picture's top (+z) up.
  MeshInstance face;
  face.mesh = plane;
  // The vectors are columns: x stays, y goes to -z and z goes to y. This is a pure rotation, not a
  // mirroring, so the triangles keep their winding. The face also meets the sun head-on.
  face.world = Mat4(Vec4(1, 0, 0, 0), Vec4(0, 0, -1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
  face.material.color = Color(1.0f, 0.5f, 1.0f, 1.0f);
  face.material.texture = picture;
  // A white box 3 m across behind the clear quadrant, to show through the hole.
  list.meshes = {face, Box(Vec3(1, -1, 3), Color(1, 1, 1, 1), Vec3(1.5f))};
  // The plane reaches from -2 to 2, so (-1, 1) and (1, -1) are the centres of two opposite
  // quadrants, and mixing their x and y gives the other two.
  const Vec3 topLeft = WorldToScreen(list.cameras[0], 64, 48, Vec3(-1, 1, 0));
  const Vec3 bottomRight = WorldToScreen(list.cameras[0], 64, 48, Vec3(1, -1, 0));
  const int left = static_cast<int>(topLeft.x), top = static_cast<int>(topLeft.y);
  const int right = static_cast<int>(bottomRight.x), bottom = static_cast<int>(bottomRight.y);
  // If the quadrants came out smaller than this, the samples would lie too near their blended
  // borders to mean anything.
  ASSERT_GT(right - left, 8);
  {
    const Image image = Draw();
    // Lit 0.8 (ambient 0.2, the sun 0.6 head-on), the green halved by the colour.
    ExpectNear(image.At(left, top), {204, 0, 0, 255}, 1, "red, top-left as in the picture");
    ExpectNear(image.At(right, top), {0, 102, 0, 255}, 1, "green, top-right, tinted by the colour");
    ExpectNear(image.At(left, bottom), {0, 0, 204, 255}, 1, "blue, bottom-left");
    ExpectNear(image.At(right, bottom), {204, 204, 204, 255}, 1, "the box behind, through the clear quadrant");
    ExpectNear(image.At(1, 1), {51, 153, 204, 255}, 0, "sky");
    EXPECT_EQ(renderer->LastStats().drawCalls, 2);
  }
  // A region of the sheet: its top-right quadrant fills the whole plane.
  list.meshes[0].material.uvRect = Vec4(0.5f, 0.0f, 0.5f, 0.5f);
  // Back to white, so the green is the full 204 rather than the 102 the tint gave.
  list.meshes[0].material.color = Color(1.0f);
  {
    const Image image = Draw();
    // Its middle samples the region's middle (its edges blend with the texels beside it).
    const Vec3 middle = WorldToScreen(list.cameras[0], 64, 48, Vec3(0.0f));
    ExpectNear(image.At(static_cast<int>(middle.x), static_cast<int>(middle.y)), {0, 204, 0, 255}, 1,
               "the region's green in the middle");
    // Halfway between the plane's middle and the old red centre. It was red while the whole sheet
    // was shown and is green now that the region is stretched over the plane.
    ExpectNear(image.At((left + static_cast<int>(middle.x)) / 2, (top + static_cast<int>(middle.y)) / 2),
               {0, 204, 0, 255}, 1, "and towards the top-left");
  }
  // Blended: the picture's opacity times the colour's, over what is behind.
  list.meshes[0].material.uvRect = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
  // An alpha below 1 moves the picture from cut-out to blended drawing.
  list.meshes[0].material.color = Color(1.0f, 1.0f, 1.0f, 0.5f);
  {
    const Image image = Draw();
    // Half the lit red plus half the sky: red 102 + 25.5, green 76.5, blue 102. The tolerance of 2
    // leaves room for rounding in both lighting and blending.
    ExpectNear(image.At(left, top), {128, 77, 102, 255}, 2, "half red over the sky");
    ExpectNear(image.At(right, bottom), {204, 204, 204, 255}, 1, "the clear quadrant adds nothing");
  }
  // A texture that is gone shows white, tinted and lit like any other.
  renderer->DestroyTexture(picture);
  list.meshes[0].material.color = Color(1.0f);
  // The instance still names the destroyed texture, and drawing it must not fail: 0.8 of white is
  // 204.
  ExpectNear(Draw().At(left, top), {204, 204, 204, 255}, 1, "white in place of a lost picture");
  // And the plain path is untouched beside it: the box alone still draws its colour.
  list.meshes = {Box(Vec3(0.0f), Color(1, 0, 0, 1))};
  ExpectNear(Draw().At(32, 24), {204, 0, 0, 255}, 1, "plain box");
  // By now the list no longer names the plane.
  renderer->DestroyMesh(plane);
}

TEST_F(GlRendererTest, ChineseTextDrawsItsGlyphsAndSavesAsPng) {
  const Font font(FindFont());
  GlyphAtlas atlas(*renderer, font);
  const RenderTargetId canvas = renderer->CreateRenderTarget(256, 64);
  TextStyle style;
  style.pixelSize = 32;
  style.color = Color(1, 1, 0, 1);
  const TextLayout text = LayoutText(atlas, "科目二考试", style, Vec2(8, 8));
  // One quad for each character; a glyph that was dropped would change the count.
  ASSERT_EQ(text.quads.size(), 5u);
  DrawList frame;
  frame.cameras.push_back(Camera{});
  frame.cameras[0].clearColor = Color(0, 0, 0, 1);
  frame.quads = text.quads;
  renderer->Render(frame, canvas);
  const Image image = CaptureTarget(*renderer, canvas);

  // Every glyph box holds solid yellow strokes; nothing is drawn outside the text's box.
  for (const Quad2D& q : text.quads) {
    int strokes = 0;
    // Corner 0 is a glyph box's top-left and corner 2 its bottom-right.
    for (int y = static_cast<int>(q.corners[0].y); y < static_cast<int>(q.corners[2].y); ++y) {
      for (int x = static_cast<int>(q.corners[0].x); x < static_cast<int>(q.corners[2].x); ++x) {
        const Rgba px = image.At(x, y);
        // Counts nearly full yellow, leaving out soft glyph edges. Blue has to be 0 in every pixel
        // here, since neither the yellow text nor the black background has any.
        if (px[0] > 200 && px[1] > 200) ++strokes;
        EXPECT_EQ(px[2], 0);
      }
    }
    EXPECT_GT(strokes, 20) << "a glyph without ink";
  }
  int outside = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Two extra pixels are allowed to the right and below, but none to the left or above the
      // layout's origin at (8, 8).
      const bool inText = x >= 8 && x < 8 + static_cast<int>(text.size.x) + 2 && y >= 8 && y < 8 + static_cast<int>(text.size.y) + 2;
      // Red alone is enough to find ink, as the text is yellow on black. Counting gives one
      // failure instead of up to 16384.
      if (!inText && image.At(x, y)[0] != 0) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);

  const char* tmp = std::getenv("ROADTEST_TEST_TMP");
  const std::filesystem::path dir = tmp != nullptr ? tmp : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(dir);
  const std::filesystem::path png = dir / "chinese-text.png";
  WritePng(png, image);
  WritePng(png, image);  // replaces the file
  int w = 0, h = 0, channels = 0;
  // Four channels are requested whatever the file holds, so the decoded bytes line up with
  // image.rgba, 256 * 64 * 4 of them.
  stbi_uc* decoded = stbi_load(png.string().c_str(), &w, &h, &channels, 4);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 64);
  EXPECT_TRUE(std::equal(image.rgba.begin(), image.rgba.end(), decoded)) << "PNG holds the pixels as read back";
  stbi_image_free(decoded);
  // WritePng does not make missing folders; it reports the failure as a RenderError.
  EXPECT_THROW(WritePng(dir / "no-such-folder" / "x.png", image), RenderError);
  renderer->DestroyRenderTarget(canvas);
}

}  // namespace
}  // namespace engine::render
