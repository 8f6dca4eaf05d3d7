#pragma once
// Whole-file writes that never leave a truncated file: write a temporary file beside the
// target, flush it to disk, then rename it over the target.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void WriteFileAtomically(const std::filesystem::path& target, std::string_view contents);
// Throws FileError naming the file when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

// Test hook: called between the steps of an atomic write; throwing from it simulates a
// crash at that point ("open", "write", "flush", "rename").
void SetAtomicWriteProbe(void (*probe)(const char* step));

}  // namespace engine
