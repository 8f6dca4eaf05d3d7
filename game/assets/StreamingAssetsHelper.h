#pragma once
// Answers whether a bundle file ships inside the application (the read-only data folder),
// from the built-in file manifest. The lookup is built once, completely, on the first query;
// a manifest that lists a file twice is refused and answers nothing.
#include <string>
#include <unordered_map>

#include "game/assets/BuildinFileManifest.h"

class StreamingAssetsHelper {
 public:
  struct PackageQuery {
    std::unordered_map<std::string, BuildinFileManifest::Element> Elements;
  };

  // Builds the lookup when it has not been built. Throws engine::assets::ManifestError naming
  // the manifest when it is malformed or lists a file twice; nothing is kept then.
  static void Init();
  // Whether the file of the package is listed; with GameQueryServices::CompareFileCRC on,
  // also whether its listed CRC is `fileCRC` exactly.
  static bool FileExists(const std::string& packageName, const std::string& fileName, const std::string& fileCRC);

  static bool IsInit() { return _isInit; }
  // Forgets the lookup (tests switch data folders).
  static void ResetForTests();

 private:
  static inline bool _isInit = false;
  static inline std::unordered_map<std::string, PackageQuery> _packages;
};
