#pragma once
// Finds the package's content and turns it into bundle groups, one group per kind:
//   templates  <content>/templates/**/*.json   "document"
//   panels     <content>/panels/**/*.json      "document"
//   scenes     <content>/scenes/**/*.json      "scene"
//   animations <content>/animations/**/*.json  "animcontroller"
//   avatars    <content>/avatars/**/*.json     "avatar"
//   clips      <clips>/**/*.wav                "clip"
//   atlases    <content>/atlases/**/*.png with the rectangle list <stem>.json beside it, "atlas"
//              (and the same from the folder of drawn sheets, when one is given)
// An asset's address is its file name without the extension. Missing folders hold nothing.
#include <filesystem>
#include <vector>

#include "engine/assets/PackageBuilder.h"

namespace bundlepack {

struct ContentSources {
  std::filesystem::path contentFolder;  // content/
  std::filesystem::path clipsFolder;    // build/content-gen/clips
  std::filesystem::path atlasesFolder;  // build/content-gen/atlases (drawn sheets); empty: none
};

struct ScannedContent {
  std::vector<engine::assets::BundleGroupInput> groups;
  std::vector<std::filesystem::path> inputFiles;  // every file read
  std::vector<std::filesystem::path> folders;     // every folder looked into (existing or not)
};

// Throws engine::assets::AssetError naming the file when a document is not JSON, a clip is
// not a WAV file, an atlas lacks its PNG or rectangle list, or two files share an address.
ScannedContent ScanContent(const ContentSources& sources);

}  // namespace bundlepack
