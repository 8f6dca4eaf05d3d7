#pragma once
// Small file helpers shared by the package system, its cache and the build side.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine::assets {

// Whole file; throws AssetError naming the file when it is missing or unreadable.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
std::string ReadFileText(const std::filesystem::path& path);

// Writes to a temporary file beside the target, flushes, then renames over the target, so a
// reader never sees half a file. Creates the parent folder. Throws AssetError on failure.
void WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void WriteFileAtomic(const std::filesystem::path& path, const std::string& text);

// Writes only when the file is missing or its contents differ, so build steps keep
// timestamps stable. Returns whether it wrote.
bool WriteFileIfChanged(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

std::span<const std::uint8_t> AsBytes(const std::string& text);

}  // namespace engine::assets
