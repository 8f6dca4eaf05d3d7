// uisprites: draws the sprite sheets that are made rather than painted (the UI's and the road
// signs' faces), and writes each as
// <name>.png with its rectangle list <name>.json into the output folder, where the bundle
// packer takes them into the package as atlases.
//
//   uisprites --out DIR
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/assets/FileUtil.h"
#include "tools/uisprites/DriveControlSprites.h"
#include "tools/uisprites/RoadSignSprites.h"
#include "tools/uisprites/TestStickSprites.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: uisprites --out DIR\n");
    return 2;
  }
  try {
    const fs::path out = argv[2];
    fs::create_directories(out);
    for (const uisprites::SpriteSheet& sheet : {uisprites::DriveControlsSheet(), uisprites::TestStickSheet(), uisprites::RoadSignsSheet()}) {
      engine::assets::WriteFileAtomic(out / (sheet.name + ".png"), engine::render::EncodePng(sheet.image));
      engine::assets::WriteFileAtomic(out / (sheet.name + ".json"), sheet.RectsJson());
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "uisprites: %s\n", e.what());
    return 1;
  }
}
