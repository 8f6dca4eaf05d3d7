#pragma once
// The stream a decryption service hands to the package system for one bundle file. The
// package reads it to the end through a small buffer; the stream delivers plain bytes.
// Streams may be read on an I/O worker thread.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

namespace engine::assets {

class BundleReadStream {
 public:
  virtual ~BundleReadStream() = default;
  // Reads up to `count` plain bytes into buffer[offset ...]; returns how many were read
  // (0 at the end). Throws AssetError on a read error.
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) = 0;
};

// XORs every byte with the key: the scrambling scheme of bundle files, its own inverse.
void XorBytes(std::span<std::uint8_t> bytes, std::uint8_t key);

// A read-only file stream with no transformation (unscrambled builds).
class FileReadStream : public BundleReadStream {
 public:
  // Throws AssetError naming the file when it cannot be opened.
  explicit FileReadStream(const std::filesystem::path& path);
  ~FileReadStream() override;
  FileReadStream(const FileReadStream&) = delete;
  FileReadStream& operator=(const FileReadStream&) = delete;

  std::size_t Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) override;

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

// A file stream over a scrambled file: each read unscrambles exactly the bytes it delivered
// and leaves the rest of the buffer alone.
class XorFileReadStream : public FileReadStream {
 public:
  XorFileReadStream(const std::filesystem::path& path, std::uint8_t key);
  std::size_t Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) override;

 private:
  std::uint8_t key_;
};

}  // namespace engine::assets
