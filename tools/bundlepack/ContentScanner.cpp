/*
 * Turns the content folders into bundle groups and refuses malformed input on the way. ScanContent
 * drives one Scanner through the folders in a fixed order, and each call appends one group to the
 * shared ScannedContent. Every file goes the same way: Files lists it, Read records and loads it,
 * a format check looks at the bytes, and Add gives it an address. The Scanner also keeps a map of
 * the addresses taken, which spans all groups, so a single instance has to do the whole scan. Any
 * failed check throws AssetError and ends the scan.
 */
#include "tools/bundlepack/ContentScanner.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/assets/AssetError.h"
#include "engine/assets/AtlasAsset.h"
#include "engine/assets/FileUtil.h"
#include "engine/serial/JsonText.h"

namespace bundlepack {
namespace fs = std::filesystem;
using engine::assets::AssetError;
using engine::assets::BundleAsset;
using engine::assets::BundleGroupInput;

namespace {
// The extension includes its dot and is compared exactly, so ".png" does not match "A.PNG". A
// folder that is missing gives an empty list.
std::vector<fs::path> FilesWithExtension(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting gives the same asset order on each run
  // over the same files.
  std::sort(files.begin(), files.end());
  return files;
}

// The parsed value is dropped, since the bundle carries the file's own bytes. The catch is there
// to put the path in front of the parser's message.
void CheckJson(const fs::path& path, const std::string& text) {
  try {
    const auto parsed = engine::ParseJsonText(text);
    (void)parsed;
  } catch (const engine::JsonTextError& e) {
    throw AssetError(path.string() + ": not valid JSON: " + e.what());
  }
}

// The length test comes first, so a short file gives false instead of a read past its end: "WAVE"
// at 8 needs at least 12 bytes.
bool StartsWith(const std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view text) {
  if (bytes.size() < at + text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (bytes[at + i] != static_cast<std::uint8_t>(text[i])) return false;
  }
  return true;
}

class Scanner {
 public:
  explicit Scanner(ScannedContent& out) : out_(out) {}

  void Documents(const std::string& group, const fs::path& folder, const std::string& type) {
    BundleGroupInput input{group, {}};
    for (const auto& path : Files(folder, ".json")) {
      auto bytes = Read(path);
      CheckJson(path, std::string(bytes.begin(), bytes.end()));
      Add(input, path, type, std::move(bytes));
    }
    // Pushed even when no file was found, so a missing folder still yields its named, empty group.
    out_.groups.push_back(std::move(input));
  }

  void Clips(const fs::path& folder) {
    BundleGroupInput input{"clips", {}};
    for (const auto& path : Files(folder, ".wav")) {
      auto bytes = Read(path);
      // A WAV file starts with "RIFF", four bytes of size, then "WAVE". The size is not compared
      // with the file's length.
      if (!StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WAVE")) {
        throw AssetError(path.string() + ": not a WAV file");
      }
      Add(input, path, "clip", std::move(bytes));
    }
    out_.groups.push_back(std::move(input));
  }

  void Atlases(const std::vector<fs::path>& folders) {
    BundleGroupInput input{"atlases", {}};
    for (const auto& folder : folders) AtlasesIn(folder, input);
    out_.groups.push_back(std::move(input));
  }

 private:
  void AtlasesIn(const fs::path& folder, BundleGroupInput& input) {
    const auto pngs = Files(folder, ".png");
    // Sheets and lists must pair up both ways. This loop catches a list without a sheet, the next
    // one a sheet without a list.
    for (const auto& path : Files(folder, ".json")) {
      fs::path png = path;
      png.replace_extension(".png");
      if (std::find(pngs.begin(), pngs.end(), png) == pngs.end()) {
        throw AssetError(path.string() + ": rectangle list without its sheet " + png.filename().string());
      }
    }
    for (const auto& png : pngs) {
      fs::path rects = png;
      rects.replace_extension(".json");
      std::error_code ec;
      if (!fs::is_regular_file(rects, ec)) {
        throw AssetError(png.string() + ": atlas sheet without its rectangle list " + rects.filename().string());
      }
      engine::assets::AtlasAsset atlas;
      atlas.png = Read(png);
      if (!StartsWith(atlas.png, 0, "\x89PNG\r\n\x1a\n")) throw AssetError(png.string() + ": not a PNG file");
      const auto rectBytes = Read(rects);
      atlas.rectsJson.assign(rectBytes.begin(), rectBytes.end());
      CheckJson(rects, atlas.rectsJson);
      // Only the sheet gets an address. The rectangle list travels inside the packed atlas; adding
      // it too would clash with its own sheet, as both have the same stem.
      Add(input, png, "atlas", atlas.Pack());
    }
  }

  std::vector<fs::path> Files(const fs::path& folder, const std::string& extension) {
    // Recorded before the folder is known to exist, because the depfile also has to watch folders
    // that may appear later. The search keeps out duplicates, as AtlasesIn asks for the same
    // folder twice.
    if (std::find(out_.folders.begin(), out_.folders.end(), folder) == out_.folders.end()) out_.folders.push_back(folder);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
      for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_directory() &&
            std::find(out_.folders.begin(), out_.folders.end(), entry.path()) == out_.folders.end()) {
          out_.folders.push_back(entry.path());
        }
      }
    }
    return FilesWithExtension(folder, extension);
  }

  std::vector<std::uint8_t> Read(const fs::path& path) {
    out_.inputFiles.push_back(path);
    return engine::assets::ReadFileBytes(path);
  }

  void Add(BundleGroupInput& group, const fs::path& path, const std::string& type, std::vector<std::uint8_t> bytes) {
    const std::string address = path.stem().string();
    // The emplace leaves an existing entry alone, so on a clash it->second is the earlier file.
    // Type and subfolder do not count: templates/a/car.json and clips/car.wav both claim "car".
    auto [it, added] = sources_.emplace(address, path);
    if (!added) {
      throw AssetError(path.string() + ": address '" + address + "' is taken already by " + it->second.string());
    }
    group.assets.push_back(BundleAsset{address, type, std::move(bytes)});
  }

  ScannedContent& out_;
  std::map<std::string, fs::path> sources_;
};
}  // namespace

// The order of the calls sets the order of the groups, and decides which of two files with the
// same address is reported as the holder.
ScannedContent ScanContent(const ContentSources& sources) {
  ScannedContent out;
  Scanner scanner(out);
  scanner.Documents("templates", sources.contentFolder / "templates", "document");
  scanner.Documents("panels", sources.contentFolder / "panels", "document");
  scanner.Documents("scenes", sources.contentFolder / "scenes", "scene");
  scanner.Documents("animations", sources.contentFolder / "animations", "animcontroller");
  scanner.Documents("avatars", sources.contentFolder / "avatars", "avatar");
  scanner.Clips(sources.clipsFolder);
  std::vector<fs::path> atlasFolders{sources.contentFolder / "atlases"};
  if (!sources.atlasesFolder.empty()) atlasFolders.push_back(sources.atlasesFolder);
  scanner.Atlases(atlasFolders);
  return out;
}

}  // namespace bundlepack
