#include "engine/assets/PackageOperations.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/InitializeParameters.h"

namespace engine::assets {

const char* ToString(PlayMode mode) {
  switch (mode) {
    case PlayMode::EditorSimulation: return "editor simulation";
    case PlayMode::Offline: return "offline";
    case PlayMode::Host: return "host";
    case PlayMode::Web: return "web";
  }
  return "unknown";
}

void UpdatePackageManifestOperation::SavePackageVersion() {
  if (!Succeeded()) throw PackageError("package version can be saved only after a successful manifest update");
  if (saveVersion_) saveVersion_();
}

}  // namespace engine::assets
