/*
 * Computes CRC-32 values through zlib and converts them to and from text. Memory ranges and files
 * both go through Crc32Update, so data cut into pieces gives the same result as the whole,
 * provided the pieces come in order.
 */
#include "engine/assets/Crc32.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "engine/assets/AssetError.h"

namespace engine::assets {

std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
  uLong value = crc;
  // zlib takes a 32-bit length; feed large ranges in slices.
  constexpr std::size_t kSlice = 1u << 30;
  std::size_t done = 0;
  // An empty range skips the loop and returns crc unchanged. Calling zlib with a null buffer would
  // instead return its start value and lose the running CRC.
  while (done < bytes.size()) {
    const std::size_t n = std::min(kSlice, bytes.size() - done);
    value = crc32(value, bytes.data() + done, static_cast<uInt>(n));
    done += n;
  }
  return static_cast<std::uint32_t>(value);
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) { return Crc32Update(0, bytes); }

std::uint32_t FileCrc32(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path.string() + ": cannot be opened for reading");
  std::array<std::uint8_t, 64 * 1024> buffer{};
  std::uint32_t crc = 0;
  while (in) {
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    // The last read usually hits the end and fails the stream, yet gcount still reports its bytes:
    // 100000 bytes arrive as 65536 and then 34464.
    const auto n = static_cast<std::size_t>(in.gcount());
    crc = Crc32Update(crc, std::span<const std::uint8_t>(buffer.data(), n));
  }
  if (in.bad()) throw AssetError(path.string() + ": read error");
  return crc;
}

std::string CrcText(std::uint32_t crc) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", crc);
  return text;
}

std::optional<std::uint32_t> ParseCrcText(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    // Each digit shifts in four bits, so eight digits exactly fill the value: "0000001f" ends as 1
    // * 16 + 15 = 31.
    value = (value << 4) | static_cast<std::uint32_t>(digit);
  }
  return value;
}

}  // namespace engine::assets
