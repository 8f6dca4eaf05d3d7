#pragma once
// An avatar asset: the rig description that maps the bone names clips use to objects of a
// body, as '/'-separated paths of child names below the body's root ("" is the root itself).
// Every body built to the rig answers the same bone names, so one controller animates them all.
//
//   { "bones": { "Hips": "Hips", "LegL": "Hips/LegL", "Head": "Hips/Spine/Head" } }
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine::anim {

class Avatar {
 public:
  std::string name;
  std::map<std::string, std::string> bones;  // bone name -> path below the body root

  // The body's object for a bone: by the path, else (a body that nests its parts differently)
  // the first object of the path's last name, depth first. Null when the body lacks it.
  Object* FindBone(Object& bodyRoot, const std::string& bone) const;

  // Throws AnimError naming `address` when the document is malformed.
  static std::shared_ptr<Avatar> FromJson(const nlohmann::json& doc, const std::string& address);
};

}  // namespace engine::anim
