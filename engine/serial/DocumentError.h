#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A document that cannot be loaded: names the file and the path inside it.
class DocumentError : public std::runtime_error {
 public:
  DocumentError(const std::string& file, const std::string& path, const std::string& what)
      : std::runtime_error(file + ": " + (path.empty() ? "" : path + ": ") + what), file_(file), path_(path) {}
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }

 private:
  std::string file_;
  std::string path_;
};

}  // namespace engine
