#pragma once
// How a package starts: its play mode and the services that mode needs.
#include <filesystem>
#include <memory>

#include "engine/assets/PackageServices.h"

namespace engine::assets {

enum class PlayMode {
  EditorSimulation = 0,  // unscrambled package folder given by simulationRoot
  Offline = 1,           // built-in files from the read-only data folder only
  Host = 2,              // built-in files, the sandbox cache and a remote server
  Web = 3,               // not supported: initialisation fails with an error
};

const char* ToString(PlayMode mode);

struct InitializeParameters {
  PlayMode mode = PlayMode::Offline;
  std::shared_ptr<DecryptionServices> decryption;       // null: bundles are read as they are
  std::shared_ptr<BuiltinQueryServices> builtinQuery;   // host mode; null: nothing is built in
  std::shared_ptr<RemoteAddressServices> remote;        // host mode; required
  std::filesystem::path simulationRoot;                 // editor simulation; the package folder
};

}  // namespace engine::assets
