// Pictured faces must name a drawn atlas and one of its sprites.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TestFolders.h"
#include "tools/scenelint/SpriteChecks.h"

namespace {

using Json = nlohmann::json;

// A plane that takes its picture by two names, the atlas and the sprite within it, which are what
// the lint looks up.
Json Face(const std::string& name, const std::string& atlas, const std::string& sprite) {
  return {{"name", name},
          {"components", Json::array({{{"type", "MeshRenderer"}, {"mesh", "plane"}, {"atlas", atlas}, {"sprite", sprite}}})}};
}

TEST(SpriteChecks, EveryFaceNamesAnAtlasTheBuildDrawsAndOneOfItsSprites) {
  const auto dir = testsupport::ScratchFolder();
  // The only atlas in the folder, known by its file name without the extension, and it holds one
  // sprite.
  std::ofstream(dir / "RoadSigns.json") << R"({"sprites":[{"name":"School","x":0,"y":0,"w":8,"h":8}]})";
  // Typo has the right atlas but a sprite it lacks; Lost has a sprite that exists, but under an
  // atlas with no file.
  const Json sign = {{"name", "Sign"},
                     {"children", Json::array({Face("Good", "RoadSigns", "School"), Face("Typo", "RoadSigns", "Shool"),
                                               Face("Lost", "Signs", "School")})}};
  // Plain has no components at all and must be passed over without a problem.
  const Json document = {{"scene", "Test"}, {"roots", Json::array({sign, {{"name", "Plain"}}})}};
  const auto problems = scenelint::LintSpriteNames(document, "Test.json", dir);
  // Good and Plain add nothing, and the two faults come in document order, which the indexes below
  // rely on.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].object, "Sign/Typo");
  EXPECT_NE(problems[0].message.find("\"Shool\""), std::string::npos) << problems[0].message;
  EXPECT_EQ(problems[1].object, "Sign/Lost");
  EXPECT_NE(problems[1].message.find("atlas \"Signs\""), std::string::npos) << problems[1].message;
}

}  // namespace
