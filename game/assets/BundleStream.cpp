/*
 * Reads through the base file stream and unscrambles the result in place; the mode, access and
 * share arguments have no effect.
 */
#include "game/assets/BundleStream.h"

#include <span>

BundleStream::BundleStream(const std::filesystem::path& path, FileMode mode, FileAccess /*access*/, FileShare /*share*/)
    : BundleStream(path, mode) {}

BundleStream::BundleStream(const std::filesystem::path& path, FileMode /*mode*/) : FileReadStream(path) {}

std::size_t BundleStream::Read(std::uint8_t* buffer, std::size_t offset, std::size_t count) {
  const std::size_t n = FileReadStream::Read(buffer, offset, count);
  // Only the n bytes delivered are XORed, starting at offset: after a short read the rest of the
  // buffer must stay as it was.
  engine::assets::XorBytes(std::span<std::uint8_t>(buffer + offset, n), KEY);
  return n;
}
