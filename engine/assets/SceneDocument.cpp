#include "engine/assets/SceneDocument.h"

#include "engine/assets/AssetRuntime.h"
#include "engine/serial/Document.h"

namespace engine::assets {

SceneDocument::SceneDocument(std::string address, Json document)
    : address_(std::move(address)), document_(std::move(document)) {}

std::string SceneDocument::SceneName() const {
  if (document_.is_object() && document_.contains("scene") && document_["scene"].is_string()) {
    return document_["scene"].get<std::string>();
  }
  return address_;
}

void SceneDocument::Build(Scene& scene, const TemplateResolver& resolver) const {
  ReadSceneDocument(document_, address_, scene, resolver);
}

void SceneDocument::Build(Scene& scene) const { Build(scene, AssetRuntime::DefaultResolver(address_)); }

}  // namespace engine::assets
