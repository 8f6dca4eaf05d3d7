// bundlepack: builds an asset package from the content folders into the read-only data
// folder: scrambled bundles, the package manifest, the version file and the built-in file
// list. Rewrites only files whose contents changed.
//
//   bundlepack --content DIR --clips DIR --data DIR --package NAME --key N
//              [--atlases DIR] [--version TEXT] [--root NAME] [--stamp FILE --depfile FILE]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/FileUtil.h"
#include "engine/assets/PackageBuilder.h"
#include "engine/assets/PackageLayout.h"
#include "tools/bundlepack/ContentScanner.h"

namespace fs = std::filesystem;

namespace {
std::string DepfileEscape(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

int Usage() {
  std::fprintf(stderr,
               "usage: bundlepack --content DIR --clips DIR --data DIR --package NAME --key N "
               "[--atlases DIR] [--version TEXT] [--root NAME] [--stamp FILE --depfile FILE]\n");
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string key = argv[i];
    if (key.rfind("--", 0) != 0 || i + 1 >= argc) return Usage();
    args[key.substr(2)] = argv[++i];
  }
  for (const char* required : {"content", "clips", "data", "package", "key"}) {
    if (!args.count(required)) return Usage();
  }
  try {
    char* end = nullptr;
    const unsigned long key = std::strtoul(args["key"].c_str(), &end, 0);
    if (*end != '\0' || key > 0xff) throw engine::assets::AssetError("--key " + args["key"] + ": not an 8-bit value");

    bundlepack::ContentSources sources{args["content"], args["clips"], args.count("atlases") ? args["atlases"] : ""};
    auto scanned = bundlepack::ScanContent(sources);

    engine::assets::PackageBuildInput input;
    input.packageName = args["package"];
    input.version = args.count("version") ? args["version"] : std::string();
    input.key = static_cast<std::uint8_t>(key);
    input.groups = std::move(scanned.groups);
    const std::string root = args.count("root") ? args["root"] : std::string(engine::assets::kDefaultRootFolderName);
    auto result = engine::assets::BuildBuiltinPackage(input, args["data"], root);

    std::size_t assets = 0;
    for (const auto& bundle : result.manifest.bundles) assets += bundle.assets.size();
    std::printf("bundlepack: %s version %s: %zu bundles, %zu assets, %d files written, %d removed\n",
                input.packageName.c_str(), result.manifest.packageVersion.c_str(), result.manifest.bundles.size(),
                assets, result.filesWritten, result.filesRemoved);

    if (args.count("stamp")) {
      engine::assets::WriteFileAtomic(args["stamp"], result.manifest.packageVersion + "\n");
      if (args.count("depfile")) {
        // The content folder always, so the list is never empty (an empty one reads as missing).
        std::string deps = DepfileEscape(fs::absolute(args["stamp"]).string()) + ": " +
                           DepfileEscape(fs::absolute(args["content"]).string());
        for (const auto& file : scanned.inputFiles) deps += " \\\n  " + DepfileEscape(fs::absolute(file).string());
        // Folders too, so adding or removing a file re-runs the step; for a folder that does
        // not exist yet, its nearest existing parent, so its creation re-runs it too.
        std::set<std::string> folders;
        for (const auto& folder : scanned.folders) {
          std::error_code ec;
          fs::path existing = fs::absolute(folder);
          while (!fs::is_directory(existing, ec) && existing.has_parent_path() && existing.parent_path() != existing) {
            existing = existing.parent_path();
          }
          folders.insert(existing.string());
        }
        for (const auto& folder : folders) deps += " \\\n  " + DepfileEscape(folder);
        engine::assets::WriteFileAtomic(args["depfile"], deps + "\n");
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bundlepack: %s\n", e.what());
    return 1;
  }
  return 0;
}
