#pragma once
// The built-in file query of the host mode: a bundle listed in the built-in file manifest is
// read from the read-only data folder instead of being downloaded.
#include <string>

#include "engine/assets/PackageServices.h"
#include "engine/core/StaticResets.h"

class GameQueryServices : public engine::assets::BuiltinQueryServices {
 public:
  // Also compare the listed CRC with the one asked about (off: the name alone counts).
  static inline bool CompareFileCRC = false;

  bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCRC) override;
};
ENGINE_RESET_FOR_TESTS(GameQueryServices, engine::ResetOrder::State, [] { GameQueryServices::CompareFileCRC = false; });
