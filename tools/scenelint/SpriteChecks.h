#pragma once
// Pictured faces (a mesh renderer naming an atlas and a sprite) must name a sprite that the build
// draws: a wrong name would only show the face's bare colour in the game.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenelint/SceneLint.h"

namespace scenelint {

// The problems of one scene document's pictured faces; `atlasFolder` holds the drawn sheets'
// sprite lists (`<atlas>.json`).
std::vector<Problem> LintSpriteNames(const nlohmann::json& document, const std::string& file,
                                     const std::filesystem::path& atlasFolder);

}  // namespace scenelint
