/*
 * Builds a package folder from groups of assets: one scrambled bundle per non-empty group, a
 * manifest and a version file. BuildPackage prepares all bundles in memory first, so a bad name or
 * a duplicate address throws before the folder is touched. It then writes what changed and finally
 * removes leftovers. BuildBuiltinPackage runs the same build inside the data folder and then
 * updates the list of built-in files there.
 */
#include "engine/assets/PackageBuilder.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/assets/AssetError.h"
#include "engine/assets/BuiltinFileList.h"
#include "engine/assets/BundleReadStream.h"
#include "engine/assets/Crc32.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/PackageLayout.h"

namespace engine::assets {
namespace fs = std::filesystem;

namespace {
std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Decides what the clean-up may delete: build output of earlier runs and temporary files left by
// an interrupted write. A readme.txt in the folder stays, but a foreign notes.json would be
// removed.
bool OwnedByBuild(const fs::path& file) {
  const auto ext = file.extension().string();
  return ext == ".bundle" || ext == ".json" || ext == ".version" || file.filename().string().find(".tmp") != std::string::npos;
}
}  // namespace

PackageBuildResult BuildPackage(const PackageBuildInput& input, const fs::path& packageFolder) {
  CheckSafeFileName(input.packageName, "package build: package name");
  PackageBuildResult result;
  result.packageFolder = packageFolder;
  auto& manifest = result.manifest;
  manifest.packageName = input.packageName;

  struct Stored {
    std::string fileName;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Stored> files;
  std::set<std::string> addresses;
  for (const auto& group : input.groups) {
    if (group.assets.empty()) continue;
    CheckSafeFileName(group.group, "package build: group name");
    BundleWriter writer;
    for (const auto& asset : group.assets) {
      // The set spans all groups, whereas the writer's own check sees just one bundle.
      if (!addresses.insert(asset.address).second) {
        throw AssetError("package build: address '" + asset.address + "' appears in more than one place");
      }
      writer.Add(asset);
    }
    std::vector<std::uint8_t> bytes = writer.Serialize();
    ManifestBundle bundle;
    // contentCrc is taken before scrambling and fileCrc after it, so the order of these three
    // lines matters. The file name follows the content alone, and fileCrc matches the bytes on
    // disk.
    bundle.contentCrc = Crc32(bytes);
    XorBytes(bytes, input.key);
    bundle.fileCrc = Crc32(bytes);
    bundle.fileSize = bytes.size();
    // Only the package name is lowered: package Main, group UI and CRC 0a1b2c3d give
    // main_UI_0a1b2c3d.bundle.
    bundle.fileName = Lower(input.packageName) + "_" + group.group + "_" + CrcText(bundle.contentCrc) + ".bundle";
    for (const auto& asset : group.assets) bundle.assets.push_back({asset.address, asset.type});
    // The name is copied here before the bundle is moved into the manifest on the next line.
    files.push_back({bundle.fileName, std::move(bytes)});
    manifest.bundles.push_back(std::move(bundle));
  }
  manifest.Index();

  if (input.version.empty()) {
    std::uint32_t crc = 0;
    // Bundle names carry their content CRC, so a content change alters the derived version.
    // Reordering the groups alters it too.
    for (const auto& bundle : manifest.bundles) crc = Crc32Update(crc, AsBytes(bundle.fileName));
    manifest.packageVersion = CrcText(crc);
  } else {
    manifest.packageVersion = input.version;
  }
  CheckSafeFileName(manifest.packageVersion, "package build: version");

  const std::string manifestName = ManifestFileName(manifest.packageName, manifest.packageVersion);
  const std::string versionName = VersionFileName(manifest.packageName);
  std::set<std::string> keep{manifestName, versionName};
  fs::create_directories(packageFolder);
  for (const auto& file : files) {
    keep.insert(file.fileName);
    if (WriteFileIfChanged(packageFolder / file.fileName, file.bytes)) ++result.filesWritten;
  }
  if (WriteFileIfChanged(packageFolder / manifestName, AsBytes(manifest.ToJson()))) ++result.filesWritten;
  // Written last, so the version file does not name a manifest or bundles that are still to be
  // written.
  if (WriteFileIfChanged(packageFolder / versionName, AsBytes(manifest.packageVersion))) ++result.filesWritten;

  // Looks at this folder only, not at subfolders, and runs after all writes, so a failed write
  // leaves the old files in place.
  for (const auto& entry : fs::directory_iterator(packageFolder)) {
    if (!entry.is_regular_file() || keep.count(entry.path().filename().string()) || !OwnedByBuild(entry.path())) continue;
    fs::remove(entry.path());
    ++result.filesRemoved;
  }
  return result;
}

PackageBuildResult BuildBuiltinPackage(const PackageBuildInput& input, const fs::path& dataFolder,
                                       const std::string& rootFolderName) {
  auto result = BuildPackage(input, dataFolder / rootFolderName / input.packageName);
  const fs::path listPath = dataFolder / std::string(kBuiltinFileListName);
  BuiltinFileList list;
  if (fs::exists(listPath)) list = BuiltinFileList::Load(listPath);
  // Dropping this package's old entries first prevents duplicates and forgets bundles that are
  // gone; other packages keep theirs. With 3 entries for this package and 2 for another, a rebuild
  // into 4 bundles leaves 2 + 4 = 6.
  std::erase_if(list.BuildinFiles, [&](const BuiltinFileElement& e) { return e.PackageName == input.packageName; });
  for (const auto& bundle : result.manifest.bundles) {
    list.BuildinFiles.push_back({input.packageName, bundle.fileName, CrcText(bundle.fileCrc)});
  }
  if (WriteFileIfChanged(listPath, AsBytes(list.ToJson()))) ++result.filesWritten;
  return result;
}

}  // namespace engine::assets
