#pragma once
// Small content for package tests: templates, atlases and clips written into a content
// folder, packed with the real packer into a data folder's "DefaultPackage".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/PackageBuilder.h"
#include "engine/assets/SpriteAtlas.h"

namespace assettest {

namespace fs = std::filesystem;

// RGBA8 PNG bytes of a width x height image whose pixel (x, y) is pixel(x, y) as 0xRRGGBBAA.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::function<std::uint32_t(int, int)>& pixel);
// A short 16-bit mono WAV.
std::vector<std::uint8_t> EncodeWav(int frames = 64);

class ContentFolder {
 public:
  explicit ContentFolder(fs::path root) : root_(std::move(root)) {}

  void Template(const std::string& address, const std::string& json);
  void Panel(const std::string& address, const std::string& json);
  void Scene(const std::string& address, const std::string& json);
  void Clip(const std::string& address, std::vector<std::uint8_t> wav = EncodeWav());
  void Atlas(const std::string& address, int width, int height,
             const std::vector<std::pair<std::string, engine::assets::SpriteRect>>& rects,
             const std::function<std::uint32_t(int, int)>& pixel);
  // Writes a file of the content folder as it is (for malformed content).
  void Raw(const fs::path& relative, const std::string& bytes);

  // Scans the folder with the packer and builds "DefaultPackage" into `dataFolder`.
  engine::assets::PackageBuildResult Pack(const fs::path& dataFolder, std::uint8_t key,
                                          const std::string& version = {}) const;

  const fs::path& Root() const { return root_; }

 private:
  fs::path root_;
};

}  // namespace assettest
