#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {
void (*gProbe)(const char*) = nullptr;
void Probe(const char* step) {
  if (gProbe) gProbe(step);
}
std::string Errno(const std::filesystem::path& p, const char* what) {
  return p.string() + ": " + what + ": " + std::strerror(errno);
}
}  // namespace

void SetAtomicWriteProbe(void (*probe)(const char*)) { gProbe = probe; }

void WriteFileAtomically(const std::filesystem::path& target, std::string_view contents) {
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) throw FileError(target.parent_path().string() + ": cannot create folder: " + ec.message());
  // Errors name the target, not the temporary file, so the same failure reads the same each time.
  // Each write has a temporary file of its own (process id and a count): a second copy of the
  // game saving the same record at the same moment must not write into this one's file.
  static std::atomic<unsigned> writes{0};
  const std::filesystem::path temp =
      target.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(++writes) + ".tmp";
  Probe("open");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError(Errno(target, "cannot open a temporary file beside it for writing"));
  try {
    Probe("write");
    std::size_t written = 0;
    while (written < contents.size()) {
      const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw FileError(Errno(target, "write failed"));
      }
      written += static_cast<std::size_t>(n);
    }
    Probe("flush");
    if (::fsync(fd) != 0) throw FileError(Errno(target, "flush failed"));
  } catch (...) {
    ::close(fd);
    std::filesystem::remove(temp, ec);
    throw;
  }
  ::close(fd);
  Probe("rename");
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const std::string message = Errno(target, "cannot replace");
    std::filesystem::remove(temp, ec);
    throw FileError(message);
  }
  // Make the rename itself durable.
  const int dir = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  // Opened without blocking and refused unless it is a regular file: a pipe or a device in
  // its place would otherwise hang the reader.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw FileError(Errno(file, "cannot open for reading"));
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const std::string message = Errno(file, "cannot be examined");
    ::close(fd);
    throw FileError(message);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    throw FileError(file.string() + ": not a regular file");
  }
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string message = Errno(file, "read failed");
      ::close(fd);
      throw FileError(message);
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace engine
