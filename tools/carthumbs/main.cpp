// carthumbs --content DIR --out DIR [--stamp FILE]
// Stages each car of the car table in the garage light, captures it and packs the pictures into
// the atlas "CarModelImg" in DIR. Where no OpenGL context can be had it says so, leaves no atlas
// (the garage then shows each car's name on a plain tile) and still succeeds.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/graphics/LightComponent.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderService.h"
#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"
#include "engine/serial/Document.h"
#include "engine/store/DataFolder.h"
#include "game/app/GameRunner.h"
#include "game/devtools/CaptureScreenshot.h"
#include "game/vehicle/CarModel.h"
#include "tools/carthumbs/CarThumbnails.h"

namespace fs = std::filesystem;

namespace {
// Binary mode matters because the captured PNG files are read through here as well as the
// templates.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Removes the atlas of an earlier run, so that the outcome matches the message. Both files go
// together, since the bundle packer rejects a sheet or a list without its partner. The error code
// lets files that were never there pass quietly.
void NoDrawing(const fs::path& out, const std::string& why) {
  std::printf("carthumbs: no OpenGL context here (%s); no car thumbnails are made, and the garage shows each car's name on a plain tile\n",
              why.c_str());
  std::error_code ec;
  fs::remove(out / "CarModelImg.png", ec);
  fs::remove(out / "CarModelImg.json", ec);
}

// The garage light: a sun from the front left, soft light from everywhere, a pale floor.
void StageGarage(engine::App& app) {
  engine::RenderService::Get().SetAmbient({0.42f, 0.44f, 0.48f});
  engine::Object& sun = app.CreateObject("GarageSun");
  sun.transform().SetEulerAngles({42.0f, 150.0f, 0.0f});
  sun.AddComponent<engine::LightComponent>().intensity = 1.15f;
  engine::Object& floor = app.CreateObject("GarageFloor");
  auto& disc = floor.AddComponent<engine::MeshRenderer>();
  disc.mesh = engine::PrimitiveType::Cylinder;
  disc.radius = 6.0f;
  disc.height = 0.02f;
  disc.color = {0.62f, 0.64f, 0.68f, 1.0f};
}
}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  // Arguments are taken as name and value pairs with the leading "--" cut off. A last name without
  // a value is ignored, so a trailing "--out" ends in the usage message.
  for (int i = 1; i + 1 < argc; i += 2) args[std::string(argv[i]).substr(2)] = argv[i + 1];
  if (!args.count("content") || !args.count("out")) {
    std::fprintf(stderr, "usage: carthumbs --content DIR --out DIR [--stamp FILE]\n");
    return 2;
  }
  const fs::path content = args["content"], out = args["out"];
  // Called on each path that returns 0, including those without a drawing context, and not after
  // an error.
  auto stamp = [&] {
    if (args.count("stamp")) std::ofstream(args["stamp"]) << "done\n";
  };
  try {
    // Comes before the window is tried, so a broken table is an error even on a machine that
    // cannot draw.
    const auto cars = carthumbs::ReadCars(content);
    // The final 0 keeps a driver the user has already chosen. It must be set before the window is
    // opened to have an effect.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings settings;
    // The window only supplies the context; the picture size is passed to each capture separately.
    settings.width = 64;
    settings.height = 64;
    settings.hidden = true;
    settings.vsync = false;
    std::string why;
    auto window = engine::Window::TryOpen(settings, why);
    if (!window) {
      NoDrawing(out, why);
      stamp();
      return 0;
    }
    std::unique_ptr<engine::render::GlRenderer> renderer;
    try {
      renderer = std::make_unique<engine::render::GlRenderer>(*window);
    } catch (const std::exception& e) {
      NoDrawing(out, e.what());
      stamp();
      return 0;
    }
    GameRunner::RegisterComponents();
    // The process id keeps two runs at the same time out of each other's captures.
    const fs::path scratch = fs::temp_directory_path() / ("carthumbs-" + std::to_string(::getpid()));
    std::vector<std::pair<std::string, engine::render::Image>> pictures;
    {
      engine::App app;
      // Ownership moves to the service here, so the local pointer is empty from now on.
      engine::RenderService::Get().SetRenderer(std::move(renderer));
      StageGarage(app);
      engine::Object& eye = app.CreateObject("ThumbnailCamera");
      auto& camera = eye.AddComponent<engine::CameraComponent>();
      camera.fieldOfView = 30.0f;
      camera.backgroundColor = {0.86f, 0.88f, 0.92f, 1.0f};
      camera.SetEnabled(false);  // drawn only by the captures
      // A three-quarter view from the front right, a little above the roof.
      eye.transform().SetPosition({5.0f, 2.2f, 6.0f});
      // The angles belong to the position above: atan2(-5, -6) is about -140 degrees, which turns
      // the view back to the origin where each car stands. Over the 7.8 units of ground distance,
      // 13 degrees drop about 1.8, so the view meets the car some 0.4 above the floor. Move the
      // camera and both need working out again.
      eye.transform().SetEulerAngles({13.0f, -140.0f, 0.0f});
      auto& capture = eye.AddComponent<CaptureScreenshot>();
      capture.captureCamera.Reset(&camera);
      capture.projectFolder = scratch;
      const carthumbs::ThumbnailSize size;
      for (const auto& car : cars) {
        engine::Object& model = engine::PlaceTree(
            engine::ReadObjectDocumentText(ReadText(content / "templates" / (car.templateName + ".json")), car.templateName + ".json"));
        model.transform().SetPosition({0.0f, 0.0f, 0.0f});
        // A template without a CarModel is still photographed, but with no wheels added and no
        // table colour.
        if (auto* carModel = model.GetComponent<CarModel>()) {
          const std::string wheelText = ReadText(content / "templates" / (car.wheelTemplate + ".json"));
          // The wheel text is read once per car and parsed for each mount, so each gets a tree of
          // its own. Empty references are skipped.
          for (const auto& node : carModel->Wheel_Models)
            if (engine::Object* mount = node.Get())
              engine::PlaceTree(engine::ReadObjectDocumentText(wheelText, car.wheelTemplate + ".json"), &mount->transform());
          carModel->ChangeCarBodyColor(cfg::Color32Cfg(car.color[0], car.color[1], car.color[2], car.color[3]), false);
        }
        // Wheels and colour are in place by now; the frame runs on the complete car before it is
        // captured.
        app.RunFrame();
        if (!capture.CaptureAndSaveScreenshot(size.width, size.height, car.spriteName))
          throw std::runtime_error("the capture of " + car.spriteName + " failed");
        std::string whyNot;
        // The capture goes through a file in the scratch folder named after the sprite, and is
        // read back to get the pixels.
        const auto bytes = ReadText(CaptureScreenshot::ThumbnailFolder(scratch) / (car.spriteName + ".png"));
        auto image = engine::render::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 4096, whyNot);
        if (!image) throw std::runtime_error(car.spriteName + ".png: " + whyNot);
        pictures.emplace_back(car.spriteName, std::move(*image));
        // Each car is placed at the origin, so this one has to be gone before the next arrives or
        // both would be in the picture.
        app.DestroyImmediate(model);
      }
    }
    std::error_code ec;
    // The decoded pictures are held in memory, so the files are no longer needed. Failing to
    // delete them does not fail the run.
    fs::remove_all(scratch, ec);
    carthumbs::WriteAtlas(pictures, out);
    std::printf("carthumbs: %zu car thumbnails in %s\n", pictures.size(), (out / "CarModelImg.png").string().c_str());
    // Written last, so a failed atlas leaves no new stamp.
    stamp();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "carthumbs: %s\n", e.what());
    return 1;
  }
}
