#pragma once
// CRC-32 (zlib's polynomial) of byte ranges and files, and its text form used in manifests.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::assets {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
// Continues a running CRC; start with 0.
std::uint32_t Crc32Update(std::uint32_t crc, std::span<const std::uint8_t> bytes);
// CRC of a whole file; throws AssetError naming the file when it cannot be read.
std::uint32_t FileCrc32(const std::filesystem::path& path);

// Eight lower-case hexadecimal digits, e.g. "0a1b2c3d".
std::string CrcText(std::uint32_t crc);
// Parses the text form; nothing when it is not eight hexadecimal digits.
std::optional<std::uint32_t> ParseCrcText(std::string_view text);

}  // namespace engine::assets
