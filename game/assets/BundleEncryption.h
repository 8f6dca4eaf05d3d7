#pragma once
// Build side of the two bundle schemes. The stream scheme (the one in use) XORs every byte
// with BundleStream::KEY; the offset scheme puts 32 zero bytes before the unchanged file.
// The packer applies the stream scheme itself (engine PackageBuilder with the same key);
// these give the same bytes for tools and tests that scramble one file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct EncryptResult {
  bool Encrypted = false;
  std::vector<std::uint8_t> EncryptedData;
};

struct FileStreamEncryption {
  // Throws engine::assets::AssetError naming the file when it cannot be read.
  static EncryptResult Encrypt(const std::string& bundleName, const std::filesystem::path& filePath);
};

struct FileOffsetEncryption {
  static constexpr std::size_t kFileOffset = 32;  // bytes of zeros before the bundle
  static EncryptResult Encrypt(const std::string& bundleName, const std::filesystem::path& filePath);
};
