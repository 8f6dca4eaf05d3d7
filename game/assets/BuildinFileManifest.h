#pragma once
// The list of bundle files the build copied into the read-only data folder, one element per
// file, read from "BuildinFileManifest.json" at the top of that folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class BuildinFileManifest {
 public:
  struct Element {
    std::string PackageName;
    std::string FileName;
    std::string FileCRC32;  // CRC-32 of the file as stored, eight hexadecimal digits
  };

  static constexpr const char* kResourceName = "BuildinFileManifest";

  std::vector<Element> BuildinFiles;

  // The list of `dataFolder` (default: the read-only data folder); none when the build
  // placed none there. Throws engine::assets::ManifestError naming the file when it is
  // malformed.
  static std::optional<BuildinFileManifest> Load();
  static std::optional<BuildinFileManifest> Load(const std::filesystem::path& dataFolder);
  static std::filesystem::path PathIn(const std::filesystem::path& dataFolder);
};
