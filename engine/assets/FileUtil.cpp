/*
 * Reads whole files into memory and replaces files by way of a temporary one. The text variants
 * and WriteFileIfChanged all end up in ReadFileBytes and the byte version of WriteFileAtomic, so
 * error handling and the rename step live there.
 */
#include "engine/assets/FileUtil.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/assets/AssetError.h"

namespace engine::assets {
namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path.string() + ": cannot be opened for reading");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw AssetError(path.string() + ": cannot tell its size");
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0) in.read(reinterpret_cast<char*>(bytes.data()), size);
  // Also catches a file that shrank after it was measured, because a short read sets the fail bit.
  // An empty file skips the read and returns an empty vector.
  if (!in) throw AssetError(path.string() + ": read error");
  return bytes;
}

std::string ReadFileText(const fs::path& path) {
  const auto bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

void WriteFileAtomic(const fs::path& path, std::span<const std::uint8_t> bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  // An error here is not checked, since the fopen below fails if the folder is still missing.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // A unique temporary name per writer, so two threads never share one.
  const auto tid = std::hash<std::thread::id>{}(std::this_thread::get_id());
  fs::path temp = path;
  // The name extends the target's own, e.g. data.json.tmp34567_3, which keeps it in the same
  // folder and so lets the rename work without crossing file systems.
  temp += ".tmp" + std::to_string(tid % 100000) + "_" + std::to_string(counter++);
  {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw AssetError(path.string() + ": cannot be written (" + temp.string() + ")");
    const bool ok = (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size()) &&
                    std::fflush(f) == 0;
    // Closing comes before the check so that the handle is released on failure too, and because
    // fclose itself can report a late write error.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
      fs::remove(temp, ec);
      throw AssetError(path.string() + ": write error");
    }
  }
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw AssetError(path.string() + ": cannot replace the file: " + ec.message());
  }
}

// The view borrows the string's memory, so the string must outlive it and stay unchanged.
std::span<const std::uint8_t> AsBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void WriteFileAtomic(const fs::path& path, const std::string& text) { WriteFileAtomic(path, AsBytes(text)); }

bool WriteFileIfChanged(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  // Comparing sizes first avoids reading a file that must differ. A missing file or a failed size
  // query falls through to the write.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == bytes.size()) {
    const auto existing = ReadFileBytes(path);
    if (std::equal(existing.begin(), existing.end(), bytes.begin(), bytes.end())) return false;
  }
  WriteFileAtomic(path, bytes);
  return true;
}

}  // namespace engine::assets
