/*
 * Makes small asset packages for tests out of generated content. The ContentFolder methods write
 * templates, panels, scenes, atlases and clips below one root folder, with pictures and sounds
 * encoded in memory; Pack then scans that folder and builds a package from what it finds. The
 * files on disk are the link between the two halves, so content must be written before Pack is
 * called.
 */
#include "tests/game/assets/AssetContent.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/assets/PackageLayout.h"
#include "engine/audio/WavCodec.h"
#include "tools/bundlepack/ContentScanner.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace assettest {
namespace {
// Creates missing parent folders first, so an address with slashes such as "a/b" works as a nested
// path. An existing file is replaced, and binary mode keeps the bytes free of newline translation.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
void WriteText(const fs::path& path, const std::string& text) { WriteFile(path, {text.begin(), text.end()}); }
}  // namespace

// `pixel` is asked row by row for a colour packed as 0xRRGGBBAA: 0xFF000080 becomes the bytes 255,
// 0, 0, 128, a half-transparent red.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixel(x, y);
      // Four bytes per pixel, rows one after another: in a picture 4 wide, pixel (1, 2) starts at
      // (2 * 4 + 1) * 4 = 36.
      const std::size_t at = static_cast<std::size_t>((y * width + x) * 4);
      rgba[at] = static_cast<std::uint8_t>(p >> 24);
      rgba[at + 1] = static_cast<std::uint8_t>(p >> 16);
      rgba[at + 2] = static_cast<std::uint8_t>(p >> 8);
      rgba[at + 3] = static_cast<std::uint8_t>(p);
    }
  std::vector<std::uint8_t> png;
  // stb takes a plain function pointer, so the lambda cannot capture and gets the output vector
  // through `context`. It appends, which also works if the data comes in several pieces. The last
  // argument is the length of a row in bytes.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
      },
      &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

std::vector<std::uint8_t> EncodeWav(int frames) {
  engine::WavData data;
  data.sampleRate = 22050;
  data.channels = 1;
  // A sawtooth that repeats after 16 frames, from -8000 up to 7000 in steps of 1000, well within
  // 16 bits. Being computed from the index alone, it gives the same bytes for the same length.
  for (int i = 0; i < frames; ++i) data.samples.push_back(static_cast<std::int16_t>((i % 16) * 1000 - 8000));
  return engine::WavCodec::Encode(data);
}

void ContentFolder::Template(const std::string& address, const std::string& json) {
  WriteText(root_ / "content" / "templates" / (address + ".json"), json);
}
void ContentFolder::Panel(const std::string& address, const std::string& json) {
  WriteText(root_ / "content" / "panels" / (address + ".json"), json);
}
void ContentFolder::Scene(const std::string& address, const std::string& json) {
  WriteText(root_ / "content" / "scenes" / (address + ".json"), json);
}
void ContentFolder::Clip(const std::string& address, std::vector<std::uint8_t> wav) {
  WriteFile(root_ / "clips" / (address + ".wav"), wav);
}
void ContentFolder::Atlas(const std::string& address, int width, int height,
                          const std::vector<std::pair<std::string, engine::assets::SpriteRect>>& rects,
                          const std::function<std::uint32_t(int, int)>& pixel) {
  // Starts with an empty "sprites" array, so an atlas without rectangles still gets a list.
  nlohmann::json list{{"sprites", nlohmann::json::array()}};
  for (const auto& [name, r] : rects) {
    list["sprites"].push_back({{"name", name}, {"x", r.x}, {"y", r.y}, {"w", r.width}, {"h", r.height}});
  }
  // Picture and sprite list share the address and differ in their extension.
  WriteFile(root_ / "content" / "atlases" / (address + ".png"), EncodePng(width, height, pixel));
  WriteText(root_ / "content" / "atlases" / (address + ".json"), list.dump());
}
void ContentFolder::Raw(const fs::path& relative, const std::string& bytes) { WriteText(root_ / relative, bytes); }

engine::assets::PackageBuildResult ContentFolder::Pack(const fs::path& dataFolder, std::uint8_t key,
                                                       const std::string& version) const {
  // Scans the disk anew on each call, so one folder can be packed again with another key or
  // version, or after more content was added.
  auto scanned = bundlepack::ScanContent({root_ / "content", root_ / "clips"});
  engine::assets::PackageBuildInput input;
  input.packageName = "DefaultPackage";
  input.version = version;
  input.key = key;
  input.groups = std::move(scanned.groups);
  return engine::assets::BuildBuiltinPackage(input, dataFolder, std::string(engine::assets::kDefaultRootFolderName));
}

}  // namespace assettest
