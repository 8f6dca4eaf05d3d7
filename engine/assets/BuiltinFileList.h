#pragma once
// The list of bundle files shipped in the read-only data folder, one element per file:
// {"BuildinFiles": [{"PackageName": "...", "FileName": "...", "FileCRC32": "0a1b2c3d"}]}.
// The build writes it as "BuildinFileManifest.json" at the top of the data folder; the
// built-in file query of the host mode reads it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

inline constexpr std::string_view kBuiltinFileListName = "BuildinFileManifest.json";

struct BuiltinFileElement {
  std::string PackageName;
  std::string FileName;
  std::string FileCRC32;  // CRC-32 of the file as stored, as CrcText
};

struct BuiltinFileList {
  std::vector<BuiltinFileElement> BuildinFiles;

  // Throws ManifestError naming `sourceName` when the text is not such a list.
  static BuiltinFileList Parse(const std::string& jsonText, const std::string& sourceName);
  // Reads the file; throws ManifestError when it is missing or malformed.
  static BuiltinFileList Load(const std::filesystem::path& path);
  std::string ToJson() const;
};

}  // namespace engine::assets
