/*
 * Reads the map of bone names to paths and resolves a bone name to an object below a given body
 * root.
 */
#include "engine/anim/Avatar.h"

#include "engine/anim/AnimError.h"

namespace engine::anim {

Object* Avatar::FindBone(Object& bodyRoot, const std::string& bone) const {
  auto it = bones.find(bone);
  // A name missing from the map gives null; it is not searched for in the body.
  if (it == bones.end()) return nullptr;
  const std::string& path = it->second;
  if (path.empty()) return &bodyRoot;
  if (Object* exact = bodyRoot.FindPath(path)) return exact;
  // For "Hips/LegL" the search is for "LegL"; a path without a slash is used whole.
  const auto slash = path.find_last_of('/');
  return bodyRoot.FindDeep(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<Avatar> Avatar::FromJson(const nlohmann::json& doc, const std::string& address) {
  const std::string where = "'" + address + "'";
  if (!doc.is_object() || !doc.contains("bones") || !doc["bones"].is_object() || doc["bones"].empty())
    throw AnimError(where + ": an avatar needs an object of bones (name: path)");
  auto a = std::make_shared<Avatar>();
  a->name = address;
  for (const auto& [bone, path] : doc["bones"].items()) {
    if (!path.is_string()) throw AnimError(where + ": bone '" + bone + "' needs a path text");
    a->bones[bone] = path.get<std::string>();
  }
  return a;
}

}  // namespace engine::anim
