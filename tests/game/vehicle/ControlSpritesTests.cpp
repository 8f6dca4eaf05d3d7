// The game screen and the controls' test screen draw their steering wheel and gear knob with the
// sprites the build drew into the package: each sprite a screen names is there, the wheel round
// and the knob clear in its middle, so the chosen gear's number shows through it.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/assets/SpriteTool.h"
#include "tests/game/vehicle/VehicleFixture.h"
#include "tests/support/SourceFiles.h"

namespace vehicletest {
namespace {

struct NamedSprite {
  std::string atlas, sprite;
};

// The atlas and sprite of every image in a document, by object name.
void CollectSprites(const nlohmann::json& node, std::map<std::string, NamedSprite>& out) {
  for (const auto& c : node.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "Image" && c.contains("atlas"))
      out[node.value("name", "")] = {c.value("atlas", ""), c.value("sprite", "")};
  for (const auto& child : node.value("children", nlohmann::json::array())) CollectSprites(child, out);
}

TEST_F(VehicleTest, TheScreensWheelAndKnobSpritesComeFromThePackage) {
  rig->BootToPackage();
  const auto alpha = [](const engine::assets::Sprite& s, int dx, int dy) {
    return s.atlas->PixelAt(s.rect.x + s.rect.width / 2 + dx, s.rect.y + s.rect.height / 2 + dy) & 0xFF;
  };
  for (const char* panel : {"UIGamePanel", "VehicleControlsTest"}) {
    SCOPED_TRACE(panel);
    std::map<std::string, NamedSprite> named;
    CollectSprites(testsupport::ReadJson(testsupport::SourcePath(std::string("content/panels/") + panel + ".json")), named);
    for (const auto& [object, s] : named)
      EXPECT_NE(SpriteTool::GetSprite(s.sprite, s.atlas), nullptr) << object << ": " << s.atlas << "/" << s.sprite;

    ASSERT_TRUE(named.count("WheelGraphic") && named.count("Knob"));
    const auto wheel = SpriteTool::GetSprite(named["WheelGraphic"].sprite, named["WheelGraphic"].atlas);
    const auto knob = SpriteTool::GetSprite(named["Knob"].sprite, named["Knob"].atlas);
    ASSERT_TRUE(wheel && knob);
    const int half = wheel->rect.width / 2;
    EXPECT_EQ(alpha(*wheel, -half, -half), 0u) << "a round wheel leaves its corners clear";
    EXPECT_EQ(alpha(*wheel, half - 1, half - 1), 0u);
    EXPECT_EQ(alpha(*wheel, 0, -half + 12), 0xFFu) << "the rim at the top";
    EXPECT_EQ(alpha(*knob, 0, 0), 0u) << "the knob's middle lets the number show";
  }
}

}  // namespace
}  // namespace vehicletest
