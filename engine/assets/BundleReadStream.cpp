/*
 * Delivers the plain bytes of a bundle file through blocking reads. The base stream owns the open
 * FILE handle from constructor to destructor, and the XOR stream builds on its Read, so read
 * errors and the end of the file are handled in one place.
 */
#include "engine/assets/BundleReadStream.h"

#include "engine/assets/AssetError.h"

namespace engine::assets {

void XorBytes(std::span<std::uint8_t> bytes, std::uint8_t key) {
  for (auto& b : bytes) b ^= key;
}

FileReadStream::FileReadStream(const std::filesystem::path& path) : path_(path) {
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_) throw AssetError(path.string() + ": cannot be opened for reading");
}

FileReadStream::~FileReadStream() {
  if (file_) std::fclose(file_);
}

std::size_t FileReadStream::Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) {
  const std::size_t n = std::fread(buffer + offset, 1, count, file_);
  // A short count is normal at the end of the file; ferror tells a failed read apart from it.
  if (n < count && std::ferror(file_)) throw AssetError(path_.string() + ": read error");
  return n;
}

XorFileReadStream::XorFileReadStream(const std::filesystem::path& path, std::uint8_t key)
    : FileReadStream(path), key_(key) {}

std::size_t XorFileReadStream::Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) {
  const std::size_t n = FileReadStream::Read(buffer, offset, count);
  XorBytes(std::span<std::uint8_t>(buffer + offset, n), key_);
  return n;
}

}  // namespace engine::assets
