/*
 * Reads the cars to photograph from the content tables, and later packs the finished pictures into
 * one sheet with a JSON list of rectangles. The two public functions share no state: the caller
 * takes the list from ReadCars, makes one picture per car and hands them to WriteAtlas.
 */
#include "tools/carthumbs/CarThumbnails.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include "engine/serial/JsonText.h"

namespace carthumbs {
namespace {
nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return engine::ParseJsonText(text.str());
  } catch (const engine::JsonTextError& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}
}  // namespace

std::vector<CarToCapture> ReadCars(const std::filesystem::path& contentFolder) {
  const auto wheels = ReadJson(contentFolder / "tables" / "lb_wheelitem.json");
  std::string wheel;
  // The loop runs to the end, so the last matching row would win. Without a match the name stays
  // empty, and each car gets that empty name.
  for (const auto& row : wheels)
    if (row.value("Id", 0) == 1002) wheel = row.value("ModelResName", "");
  const auto cars = ReadJson(contentFolder / "tables" / "lb_caritem.json");
  std::vector<CarToCapture> out;
  for (const auto& row : cars) {
    CarToCapture car;
    // The names and the colour object are required, and at() throws when one is missing. A missing
    // colour channel just counts as 255.
    car.templateName = row.at("CarName").get<std::string>();
    car.spriteName = row.at("CarModelImgName").get<std::string>();
    car.wheelTemplate = wheel;
    const auto& c = row.at("ColorCarBody");
    const char* keys[] = {"R", "G", "B", "A"};
    for (int i = 0; i < 4; ++i) car.color[i] = static_cast<unsigned char>(c.value(keys[i], 255));
    out.push_back(car);
  }
  return out;
}

void WriteAtlas(const std::vector<std::pair<std::string, engine::render::Image>>& pictures, const std::filesystem::path& out) {
  constexpr int kPerRow = 4;
  // Starting at 1 keeps the sheet valid for an empty list, which gives a single transparent pixel
  // and no sprites.
  int cellW = 1, cellH = 1;
  for (const auto& [name, image] : pictures) cellW = std::max(cellW, image.width), cellH = std::max(cellH, image.height);
  const int count = static_cast<int>(pictures.size());
  const int columns = std::max(1, std::min(count, kPerRow));
  // Rounds up: five pictures of 320x192 need (5 + 3) / 4 = 2 rows and 4 columns, a sheet of
  // 1280x384. The fifth, i = 4, lands at x 0, y 192.
  const int rows = std::max(1, (count + kPerRow - 1) / kPerRow);
  engine::render::Image sheet;
  sheet.width = columns * cellW;
  sheet.height = rows * cellH;
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 0);
  nlohmann::json rects = {{"sprites", nlohmann::json::array()}};
  for (int i = 0; i < count; ++i) {
    const auto& [name, image] = pictures[i];
    const int x0 = (i % kPerRow) * cellW, y0 = (i / kPerRow) * cellH;
    // Copied row by row because a sheet row is wider than a picture row. Pixels of a cell that a
    // smaller picture does not cover stay transparent.
    for (int y = 0; y < image.height; ++y)
      std::memcpy(&sheet.rgba[(static_cast<std::size_t>(y0 + y) * sheet.width + x0) * 4],
                  &image.rgba[static_cast<std::size_t>(y) * image.width * 4], static_cast<std::size_t>(image.width) * 4);
    rects["sprites"].push_back({{"name", name}, {"x", x0}, {"y", y0}, {"w", image.width}, {"h", image.height}});
  }
  std::filesystem::create_directories(out);
  engine::render::WritePng(out / "CarModelImg.png", sheet);
  std::ofstream(out / "CarModelImg.json") << rects.dump(1) << "\n";
}

}  // namespace carthumbs
