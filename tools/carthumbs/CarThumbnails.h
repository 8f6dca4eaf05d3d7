#pragma once
// Makes the garage's car thumbnails: each car of the car table stands in the garage light, in
// its table colour with its wheels, and is captured; the pictures are packed into the atlas
// "CarModelImg" (a sheet and its rectangle list) for the bundle packer.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace carthumbs {

struct ThumbnailSize {
  int width = 320;   // pixels
  int height = 192;  // pixels
};

struct CarToCapture {
  std::string templateName;  // the car template (content/templates/<name>.json)
  std::string spriteName;    // the thumbnail's name in the atlas
  std::string wheelTemplate;
  unsigned char color[4] = {255, 255, 255, 255};
};

// The cars of content/tables/lb_caritem.json, with the wheels of the default wheel set.
// Throws std::runtime_error naming the file when a table cannot be read.
std::vector<CarToCapture> ReadCars(const std::filesystem::path& contentFolder);

// Lays the pictures out in rows in one sheet and writes <out>/CarModelImg.png and .json.
void WriteAtlas(const std::vector<std::pair<std::string, engine::render::Image>>& pictures, const std::filesystem::path& out);

}  // namespace carthumbs
