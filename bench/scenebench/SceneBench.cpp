// Prints the frame time of a screen of 500 UI widgets over a 3D view of 2,000 primitives,
// drawn through the scene's components on the OpenGL backend (an offscreen or hidden window).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/graphics/RegisterGraphicsComponents.h"
#include "engine/graphics/RenderService.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/serial/Document.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiService.h"

namespace {
// Builds the 3D scene document as JSON text: a camera, a directional light and `count` primitives
// in rows of 50, spaced 2 units apart. For 2,000 primitives that is 40 rows, x from -50 to 48 and
// z from 0 to 78, well inside the camera's far plane of 400.
std::string Primitives(int count) {
  std::string roots = R"({"name":"Camera","position":[0,12,-40],"rotation":[15,0,0],
    "components":[{"type":"Camera","fieldOfView":60,"farClipPlane":400}]},
    {"name":"Sun","rotation":[50,30,0],"components":[{"type":"Light","lightType":"Directional"}]})";
  const char* shapes[] = {"box", "cylinder", "sphere", "ramp"};
  // Shape and colour cycle at different lengths (4 and 7), so a pairing repeats only after 28
  // primitives. Primitive 123 has x = 23 and z = 2, which gives position [-4, 0.5, 4], a ramp and
  // red 4/7.
  for (int i = 0; i < count; ++i) {
    const int x = i % 50, z = i / 50;
    // The camera and light already stand in the list, so a leading comma is right even for the
    // first primitive.
    roots += ",{\"name\":\"P" + std::to_string(i) + "\",\"position\":[" + std::to_string(x * 2 - 50) + ",0.5," +
             std::to_string(z * 2) + "],\"components\":[{\"type\":\"MeshRenderer\",\"mesh\":\"" + shapes[i % 4] +
             "\",\"color\":[" + std::to_string((i % 7) / 7.0) + ",0.6,0.4,1]}]}";
  }
  return R"({"scene":"Bench","roots":[)" + roots + "]}";
}

// Lays the widgets out 25 to a row at a pitch of 75 by 50 units. At 70 by 44 each they leave gaps
// of 5 and 6, so none overlap.
std::string Widgets(int count) {
  std::string children;
  for (int i = 0; i < count; ++i) {
    const int col = i % 25, row = i / 25;
    const std::string pos = "[" + std::to_string(-900 + col * 75) + "," + std::to_string(480 - row * 50) + "]";
    std::string widget;
    // Equal shares of four kinds, 125 each for 500 widgets. The index in the text makes every
    // label a different string.
    switch (i % 4) {
      case 0: widget = R"({"type":"Image","color":[0.2,0.3,0.5,0.8]})"; break;
      case 1: widget = R"({"type":"Text","text":"科目二 )" + std::to_string(i) + R"(","fontSize":20})"; break;
      case 2: widget = R"({"type":"Image","color":[0.9,0.9,0.9,1]},{"type":"Button"})"; break;
      default: widget = R"({"type":"Image","color":[0.3,0.8,0.4,1],"imageType":"Filled","fillAmount":0.6})"; break;
    }
    // Widgets are the whole child array, so the comma goes only between entries.
    if (!children.empty()) children += ",";
    children += R"({"name":"W)" + std::to_string(i) + R"(","components":[{"type":"RectTransform","anchoredPosition":)" + pos +
                R"(,"sizeDelta":[70,44]},)" + widget + "]}";
  }
  return R"({"name":"Canvas","components":[{"type":"Canvas"},{"type":"CanvasScaler","uiScaleMode":"ScaleWithScreenSize",
    "referenceResolution":[1920,1080],"matchWidthOrHeight":1}],"children":[)" + children + "]}";
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
}  // namespace

int main(int argc, char** argv) {
  // Text that is not a number reads as 0 and is raised to 1, so the statistics below have at least
  // one sample.
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
  // Must run before the window opens; the final 0 keeps a driver the caller has already set.
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowSettings settings;
  settings.hidden = true;
  settings.vsync = false;
  std::string whyNot;
  auto window = engine::Window::TryOpen(settings, whyNot);
  if (!window) {
    std::printf("scenebench: no OpenGL window (%s); nothing measured\n", whyNot.c_str());
    return 0;
  }
  engine::App app(engine::AppConfig{.headless = false});
  // Both documents name their component types as strings, so the types are registered before
  // either is read.
  engine::RegisterGraphicsComponents();
  engine::ui::RegisterUiComponents();
  engine::RenderService::Get().SetRenderer(std::make_unique<engine::render::GlRenderer>(*window));
  engine::ui::UiService::Get().SetScreenSize(engine::Vec2(1280.0f, 720.0f));
  engine::ReadSceneDocument(engine::ParseDocumentText(Primitives(2000), "bench scene"), "bench scene", app.activeScene());
  engine::PlaceTree(engine::ReadObjectDocumentText(Widgets(500), "bench screen"));

  for (int i = 0; i < 10; ++i) app.RunFrame(1.0f / 60.0f);  // meshes, glyphs and textures made
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    // The step passed in is fixed, however long the frame really took.
    app.RunFrame(1.0f / 60.0f);
    times.push_back(Ms(std::chrono::steady_clock::now() - t0));
  }
  // Median and p95 are read by position, so the samples must be in order: with 120 frames they are
  // entries 60 and 114.
  std::sort(times.begin(), times.end());
  double sum = 0.0;
  for (double t : times) sum += t;
  const auto& stats = engine::RenderService::Get().renderer().LastStats();
  std::printf("scenebench: %s, 1280 x 720, 500 UI widgets over 2,000 primitives, %d frames\n",
              std::string(engine::RenderService::Get().renderer().BackendName()).c_str(), frames);
  std::printf("frame ms: mean %.2f  median %.2f  p95 %.2f  (instances drawn %d, quads %d)\n", sum / frames, times[frames / 2],
              times[std::min(frames - 1, frames * 95 / 100)], stats.instancesDrawn, stats.quads);
  return 0;
}
