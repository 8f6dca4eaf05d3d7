#pragma once
// The read stream over one scrambled bundle file: every byte on disk is XORed with KEY, and
// each read unscrambles exactly the bytes it delivered. The packer scrambles with the same
// key (both take it from the build's ROADTEST_BUNDLE_KEY).
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/assets/BundleReadStream.h"

#ifndef ROADTEST_BUNDLE_KEY
#error "ROADTEST_BUNDLE_KEY must be defined by the build (the packer's key)"
#endif

class BundleStream : public engine::assets::FileReadStream {
 public:
  static_assert(ROADTEST_BUNDLE_KEY >= 0 && ROADTEST_BUNDLE_KEY <= 0xFF, "the bundle key is one byte");
  static constexpr std::uint8_t KEY = static_cast<std::uint8_t>(ROADTEST_BUNDLE_KEY);

  // How the file is opened; bundles are only ever opened, read and shared for reading.
  enum class FileMode { Open };
  enum class FileAccess { Read };
  enum class FileShare { Read };

  // Throws engine::assets::AssetError naming the file when it cannot be opened.
  BundleStream(const std::filesystem::path& path, FileMode mode, FileAccess access, FileShare share);
  BundleStream(const std::filesystem::path& path, FileMode mode);

  std::size_t Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) override;
};
