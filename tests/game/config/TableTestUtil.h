/*
 * Moves bytes and text between memory and disk for the table tests, and works out where built
 * tables, their JSON sources and scratch folders lie. Text is read through the byte reader, so
 * both fail with the same exception naming the path. The built-table and scratch paths start from
 * environment variables read at each call, while the source path starts from a compile-time macro.
 */
#pragma once
// Small helpers shared by the table tests.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace tabletest {

// Takes ints so that callers can write plain literals; a value is cut to its low 8 bits, so 256
// would become 0.
inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (const int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

// The first argument is a copy, so appending to it leaves the caller's vector as it was.
inline std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path.string() + ": cannot open");
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::string ReadFileText(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  // Replaces the whole file: without trunc's effect, the tail of a longer old file would remain
  // after the new bytes.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // The check comes first because building a std::string from a null pointer is undefined. A
  // variable that is set but empty is returned as it is.
  if (value == nullptr) throw std::runtime_error(std::string(name) + " is not set");
  return value;
}

// The generated table file of the build's read-only data folder, e.g. "lb_caritem".
inline std::filesystem::path DataTable(const std::string& name) {
  return std::filesystem::path(Env("ROADTEST_TEST_DATA")) / "Config" / "bytes" / (name + ".bytes");
}

inline std::filesystem::path SourceTable(const std::string& name) {
  return std::filesystem::path(ROADTEST_SOURCE_DIR) / "content" / "tables" / (name + ".json");
}

// A clean scratch folder for this test program.
inline std::filesystem::path ScratchDir(const std::string& sub) {
  const auto dir = std::filesystem::path(Env("ROADTEST_TEST_TMP")) / sub;
  // Removing before creating drops what an earlier run left. A second call with the same name
  // therefore wipes the first caller's files.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace tabletest
