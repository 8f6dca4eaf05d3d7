// The thumbnail step's packing: every car picture lands in the atlas sheet where its rectangle
// says, and the cars come from the car table in its order.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/SpriteSheet.h"
#include "tools/carthumbs/CarThumbnails.h"
#include "../../support/TestFolders.h"

namespace {
// Fills all four channels with the shade, then sets each fourth byte back to 255, so the picture
// is opaque grey but for the red of its first pixel.
engine::render::Image Solid(int w, int h, std::uint8_t shade) {
  engine::render::Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(static_cast<std::size_t>(w) * h * 4, shade);
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  // One marked corner shows the rows stayed top-down.
  image.rgba[0] = 255 - shade;
  return image;
}
}  // namespace

// The shades are 10, 50, 90, 130 and 170 and the marked corners 245, 205, 165, 125 and 85. No two
// of these ten values are equal, so a picture swapped with another, shifted or turned upside down
// reads a wrong value.
TEST(CarThumbnails, EachPictureSitsInTheSheetWhereItsRectangleSays) {
  const auto out = testsupport::ScratchFolder();
  std::vector<std::pair<std::string, engine::render::Image>> pictures;
  for (int i = 0; i < 5; ++i) pictures.emplace_back("Car_" + std::to_string(i), Solid(20, 12, static_cast<std::uint8_t>(40 * i + 10)));
  carthumbs::WriteAtlas(pictures, out);
  std::ifstream png(out / "CarModelImg.png", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(png)), {});
  std::ifstream rects(out / "CarModelImg.json");
  const auto sheet = engine::ui::SpriteSheet::FromPng("CarModelImg", bytes, nlohmann::json::parse(rects));
  ASSERT_EQ(sheet->spriteCount(), 5u);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const auto r = sheet->Find("Car_" + std::to_string(i));
    // Stops the test here, since the rectangle is dereferenced below.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->width, 20);
    EXPECT_EQ(r->height, 12);
    const auto px = sheet->pixels();
    // Reads the red channel, the only one the mark changes: the rectangle's origin is added to the
    // point, and rows are as wide as the whole sheet, not the picture.
    auto at = [&](int x, int y) { return px[(static_cast<std::size_t>(r->y + y) * sheet->width() + r->x + x) * 4]; };
    EXPECT_EQ(at(0, 0), 255 - (40 * i + 10));
    EXPECT_EQ(at(19, 11), 40 * i + 10);
  }
}

TEST(CarThumbnails, TheCarsComeFromTheCarTableWithTheDefaultWheels) {
  const auto cars = carthumbs::ReadCars(std::string(ROADTEST_SOURCE_DIR) + "/content");
  ASSERT_FALSE(cars.empty());
  EXPECT_EQ(cars.front().templateName, "Car_1001");
  for (const auto& car : cars) {
    EXPECT_FALSE(car.spriteName.empty());
    EXPECT_EQ(car.wheelTemplate, "Wheel_1002");
  }
  // A content folder that is not there must throw, not give an empty list of cars.
  EXPECT_THROW(carthumbs::ReadCars("/nonexistent"), std::runtime_error);
}
