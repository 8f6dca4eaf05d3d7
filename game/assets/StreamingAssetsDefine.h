#pragma once
// The asset system's root folder inside the read-only data folder ("Packages").
#include <string_view>

#include "engine/assets/PackageLayout.h"

struct StreamingAssetsDefine {
  static constexpr std::string_view RootFolderName = engine::assets::kDefaultRootFolderName;
};
