/*
 * Walks a scene's object tree and looks up the atlas and sprite named by each component in lists
 * read from the atlas folder. One lister serves the whole walk and caches every atlas it is asked
 * for, so a list is read at most once per document. An atlas whose list cannot be opened becomes a
 * problem in the result, whereas a list that is not valid JSON throws and ends the check.
 */
#include "tools/scenelint/SpriteChecks.h"

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/serial/JsonText.h"

namespace scenelint {
namespace {

using Json = nlohmann::json;

class SpriteLister {
 public:
  explicit SpriteLister(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The sprite names of an atlas, or none when the build draws no such atlas.
  const std::set<std::string>* Sprites(const std::string& atlas) {
    // The first request for an atlas creates its empty set and sets `added`, so later requests
    // skip the disk, even for a missing atlas.
    auto [it, added] = lists_.try_emplace(atlas);
    if (added) {
      const std::filesystem::path file = folder_ / (atlas + ".json");
      std::ifstream in(file, std::ios::binary);
      if (!in) {
        missing_.insert(atlas);
      } else {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Json list;
        try {
          list = engine::ParseJsonText(text);
        } catch (const engine::JsonTextError& e) {
          throw std::runtime_error(file.string() + ": not JSON: " + e.what());
        }
        for (const Json& sprite : list.value("sprites", Json::array()))
          if (sprite.contains("name") && sprite["name"].is_string()) it->second.insert(sprite["name"].get<std::string>());
      }
    }
    // Missing atlases are kept apart because a list that exists but holds no sprites is also an
    // empty set. The pointer survives later calls, as inserting into a std::map does not move its
    // elements.
    return missing_.count(atlas) ? nullptr : &it->second;
  }

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::set<std::string>> lists_;
  std::set<std::string> missing_;
};

void Walk(const Json& object, const std::string& parentPath, const std::string& file, SpriteLister& sprites,
          std::vector<Problem>& problems) {
  if (!object.is_object()) return;
  const std::string name = object.value("name", std::string());
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  for (const Json& component : object.value("components", Json::array())) {
    // Any component with a string "atlas" is checked, whatever its type.
    if (!component.is_object() || !component.contains("atlas") || !component["atlas"].is_string()) continue;
    const std::string atlas = component["atlas"].get<std::string>();
    const std::string sprite = component.value("sprite", std::string());
    const std::set<std::string>* names = sprites.Sprites(atlas);
    if (!names)
      problems.push_back({file, path, "names the atlas \"" + atlas + "\", which the build does not draw"});
    else if (!names->count(sprite))
      problems.push_back({file, path, "names the sprite \"" + sprite + "\", which the atlas \"" + atlas + "\" does not hold"});
  }
  // The path goes down with the walk, so a problem names the object from its root.
  for (const Json& child : object.value("children", Json::array())) Walk(child, path, file, sprites, problems);
}

}  // namespace

std::vector<Problem> LintSpriteNames(const Json& document, const std::string& file, const std::filesystem::path& atlasFolder) {
  std::vector<Problem> problems;
  SpriteLister sprites(atlasFolder);
  for (const Json& root : document.value("roots", Json::array())) Walk(root, "", file, sprites, problems);
  return problems;
}

}  // namespace scenelint
