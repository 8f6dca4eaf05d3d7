#pragma once
// A "scene" asset: the parsed JSON of a scene document ({"scene": name, "roots": [...]}),
// decoded once per load. The scene flow decides when and into which scene it is built.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/serial/SerialContext.h"

namespace engine::assets {

class SceneDocument {
 public:
  SceneDocument(std::string address, Json document);

  const std::string& Address() const { return address_; }
  const Json& Document() const { return document_; }
  // The document's "scene" name, else the address.
  std::string SceneName() const;

  // Builds every root into `scene` (they wake there); templates come from `resolver`.
  void Build(Scene& scene, const TemplateResolver& resolver) const;
  // Templates from the running App's default package.
  void Build(Scene& scene) const;

 private:
  std::string address_;
  Json document_;
};

}  // namespace engine::assets
