// Frame time of the OpenGL backend (offscreen unless SDL_VIDEODRIVER says otherwise) for a
// 3D view of 2,000 primitives with lamps, 500 UI widgets (panels and text labels), and both.
// Prints figures; never fails on a number. Under the software rasteriser the vertex work runs
// on the calling thread, so "CPU submit" there is mostly vertex shading.
//
//   renderbench [--frames N] [--width W] [--height H]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/text/TextLayout.h"

using namespace engine;
using namespace engine::render;
using Clock = std::chrono::steady_clock;

namespace {

struct Figures {
  double mean = 0, median = 0, p95 = 0;
};

// Needs at least one value, which main ensures by keeping frames at 1 or more. For 60 frames the
// median is the sorted value at index 30 and p95 the one at index 57.
Figures Summarise(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  Figures f;
  for (double v : ms) f.mean += v;
  f.mean /= static_cast<double>(ms.size());
  f.median = ms[ms.size() / 2];
  f.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  return f;
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  int frames = 60, width = 1280, height = 720;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(1, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--width") == 0) width = std::max(64, std::atoi(argv[i + 1]));
    else if (std::strcmp(argv[i], "--height") == 0) height = std::max(64, std::atoi(argv[i + 1]));
  }
  // The last argument 0 leaves a value already in the environment alone. It has to come before the
  // window is opened, because SDL picks its video driver when video starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  WindowSettings settings;
  settings.title = "renderbench";
  settings.width = width;
  settings.height = height;
  // With vsync on, the buffer swap could wait for the display's refresh, and the figures would
  // show that wait instead of the work.
  settings.vsync = false;
  settings.hidden = true;
  std::string whyNot;
  auto window = Window::TryOpen(settings, whyNot);
  // A machine without OpenGL is not an error here: the reason is printed and the exit code stays
  // 0.
  if (!window) {
    std::printf("renderbench: no OpenGL context (%s); nothing measured\n", whyNot.c_str());
    return 0;
  }
  // Declared after window, so it is destroyed first, while the window it was built on still
  // exists.
  GlRenderer renderer(*window);
  std::printf("renderbench: %s, video driver %s, %d x %d, %d frames per figure\n", renderer.DriverName().c_str(),
              window->VideoDriver().c_str(), width, height, frames);

  // The 3D view: 2,000 primitives over a 400 m square, a sun and 16 lamps.
  const MeshId meshes[] = {renderer.CreateMesh(MakeBox()), renderer.CreateMesh(MakeCylinder()),
                           renderer.CreateMesh(MakeSphere()), renderer.CreateMesh(MakeRamp()),
                           renderer.CreateMesh(MakePlane(1, 1))};
  // The fixed seed gives the same scene on each run of the same build, so figures can be compared.
  // Adding or removing a draw from it shifts the values that follow.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  DrawList world;
  world.meshes.reserve(2000);
  for (int i = 0; i < 2000; ++i) {
    MeshInstance m;
    // The five meshes take turns, giving 400 instances of each.
    m.mesh = meshes[i % 5];
    const Vec3 at((unit(random) - 0.5f) * 400.0f, 0.0f, (unit(random) - 0.5f) * 400.0f);
    const Vec3 size(1.0f + unit(random) * 6.0f, 1.0f + unit(random) * 10.0f, 1.0f + unit(random) * 6.0f);
    // Read from the right: scale, then turn about the up axis, then move. Scaling last would
    // stretch the turned shape. The lift by half the height stands a unit mesh centred on its
    // origin on the ground.
    m.world = glm::scale(glm::rotate(glm::translate(Mat4(1.0f), at + Vec3(0, size.y * 0.5f, 0)),
                                     unit(random) * 6.28f, kUp), size);
    m.material.color = Color(0.3f + 0.7f * unit(random), 0.3f + 0.7f * unit(random), 0.3f + 0.7f * unit(random), 1.0f);
    // Gives 40 glowing instances. Multiples of 50 are also multiples of 5, so they all use the
    // first mesh, the box.
    if (i % 50 == 0) m.material.emissive = Vec3(1.0f, 0.8f, 0.3f);
    world.meshes.push_back(m);
  }
  for (int i = 0; i < 16; ++i) {
    PointLight lamp;
    // Lamps are spread over the inner 200 m square, half the width of the field of primitives,
    // where the camera looks.
    lamp.position = Vec3((unit(random) - 0.5f) * 200.0f, 4.0f, (unit(random) - 0.5f) * 200.0f);
    lamp.range = 25.0f;
    lamp.color = Vec3(1.0f, 0.9f, 0.7f);
    world.pointLights.push_back(lamp);
  }

  // The UI: 250 panels (a textured atlas image under a tinted frame) and 250 text labels.
  const Font font(FindFont());
  // Built on both the renderer and the font, so it is declared after them and destroyed before
  // them.
  GlyphAtlas glyphs(renderer, font);
  std::vector<std::uint8_t> sprite(64 * 64 * 4);
  for (std::size_t p = 0; p < sprite.size(); p += 4) {
    // A gradient: red grows with the column and blue with the row, 4 per pixel, so 63 gives 252
    // and still fits a byte. At p = 260 the pixel is 65, column 1 and row 1, so red and blue are
    // both 4.
    sprite[p] = static_cast<std::uint8_t>(p / 4 % 64 * 4);
    sprite[p + 1] = 128;
    sprite[p + 2] = static_cast<std::uint8_t>(p / 4 / 64 * 4);
    sprite[p + 3] = 255;
  }
  const TextureId spriteTexture = renderer.CreateTexture(64, 64, sprite);
  const char* labels[] = {"速度 42 km/h", "科目二 倒车入库", "请系好安全带", "前方路口请左转", "乘车码：4821", "金币 1200"};

  // Appends to list and adds to layoutMs instead of setting it, so the caller must start it at 0.
  // The clock covers the panel quads as well as the labels.
  auto buildUi = [&](DrawList& list, int frame, double& layoutMs) {
    const auto start = Clock::now();
    for (int i = 0; i < 250; ++i) {
      // 25 panels to a row: panel 30 lands in column 5 of row 1, at (250, 70). Each panel adds two
      // quads, 500 in all.
      const Vec2 at(static_cast<float>(i % 25) * 50.0f, static_cast<float>(i / 25) * 70.0f);
      list.quads.push_back(Quad2D::Rect(at, {46, 30}, Color(0.1f, 0.1f, 0.1f, 0.6f)));
      // Uses the middle half of the sprite, texels 16 to 48 each way, as a picture cut from an
      // atlas would.
      list.quads.push_back(Quad2D::Rect(at + Vec2(2, 2), {20, 20}, Color(1.0f), spriteTexture, {0.25f, 0.25f}, {0.75f, 0.75f}));
    }
    TextStyle style;
    style.pixelSize = 18;
    // Less than the 128 between label columns, so a wrapped label stays clear of its neighbour.
    style.wrapWidth = 120;
    for (int i = 0; i < 250; ++i) {
      // Moves the labels on by one each frame. Warm-up frames are negative and % keeps the sign in
      // C++, hence the second step: i = 0 and frame = -5 give -5, then 1.
      std::string text = labels[((i + frame) % 6 + 6) % 6];
      // Every sixth label also carries the frame number, so its text is new in each frame and a
      // layout kept from the frame before would not fit it.
      if (i % 6 == 0) text += " " + std::to_string(frame);
      const TextLayout layout =
          LayoutText(glyphs, text, style, Vec2(static_cast<float>(i % 10) * 128.0f, 20.0f + static_cast<float>(i / 10) * 28.0f));
      list.quads.insert(list.quads.end(), layout.quads.begin(), layout.quads.end());
    }
    layoutMs += Ms(Clock::now() - start);
  };

  Camera camera;
  camera.fieldOfView = 60;
  camera.farPlane = 600;
  // Circles the centre at radius 120 and height 30, 0.02 radians a frame, looking at a point 5
  // above the ground. The view changes each frame, and with it the set of primitives in sight.
  auto place = [&](int frame) {
    const float a = static_cast<float>(frame) * 0.02f;
    camera.position = Vec3(std::sin(a) * 120.0f, 30.0f, std::cos(a) * 120.0f);
    camera.rotation = glm::quatLookAtLH(glm::normalize(Vec3(0, 5, 0) - camera.position), kUp);
  };

  enum class Scene { World, Ui, Both };
  for (Scene scene : {Scene::World, Scene::Ui, Scene::Both}) {
    std::vector<double> frameMs;
    double layoutMs = 0, submitMs = 0;
    RenderStats stats;
    for (int f = -5; f < frames; ++f) {  // five frames of warm-up
      const auto start = Clock::now();
      DrawList list;
      if (scene != Scene::Ui) {
        // Copies the prepared world into this frame's list, so the camera and the UI quads never
        // pile up in world. The copy counts in the frame time but not in the submit time.
        list = world;
        place(f);
        list.cameras.push_back(camera);
      }
      double layout = 0;
      if (scene != Scene::World) buildUi(list, f, layout);
      // The submit time covers Render alone; Finish and Present fall in the frame time only.
      const auto submit = Clock::now();
      renderer.Render(list);
      const double submitted = Ms(Clock::now() - submit);
      renderer.Finish();
      renderer.Present();
      // Warm-up frames do the full work but leave no figures, so frameMs ends with exactly frames
      // entries and the divisions by frames below are true means.
      if (f >= 0) {
        frameMs.push_back(Ms(Clock::now() - start));
        layoutMs += layout;
        submitMs += submitted;
        // Overwritten each frame, so the printed draw counts describe the last frame, not an
        // average.
        stats = renderer.LastStats();
      }
    }
    const Figures fig = Summarise(frameMs);
    const char* name = scene == Scene::World ? "3D: 2000 primitives, 16 lamps"
                       : scene == Scene::Ui  ? "UI: 500 panels + 250 text labels"
                                             : "3D + UI";
    std::printf("%-34s frame ms: mean %7.2f  median %7.2f  p95 %7.2f | drawn %4d of %4d, %3d draw calls, %5d quads in %3d batches",
                name, fig.mean, fig.median, fig.p95, stats.instancesDrawn, stats.instancesSubmitted, stats.drawCalls,
                stats.quads, stats.quadBatches);
    std::printf(", CPU submit %.2f ms/frame", submitMs / frames);
    if (scene != Scene::World) std::printf(", text layout %.2f ms/frame", layoutMs / frames);
    std::printf("\n");
  }
  return 0;
}
