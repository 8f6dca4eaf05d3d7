#pragma once
// Data folders on which saves fail the way a player's can: a folder that is read only, and a
// file system that is full. As root (CI) both are a small tmpfs of their own, since root writes
// through file modes; otherwise the read-only folder is a folder without write permission, and
// a full file system cannot be made (the test says so and is skipped).
//
// The folder lies outside the tests' scratch folders, under a name that carries the test
// process's id, so that a test process that dies with its tmpfs mounted blocks no later run:
// the next one takes such left-over mounts down.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace recordtest {

class UnwritableFolder {
 public:
  enum class Kind { ReadOnly, Full };

  // A fresh, writable folder; `Break` then makes saves fail in it.
  explicit UnwritableFolder(Kind kind) : kind_(kind) {
    const bool root = ::geteuid() == 0;
    if (root) SweepLeftOvers();
    std::string name = (std::filesystem::temp_directory_path() / (kPrefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(name.data())) {
      why_ = std::string("cannot make a folder: ") + std::strerror(errno);
      return;
    }
    path_ = name;
    if (root) {
      // Small, so that filling it is quick; a record of a few KiB fits while it is not full.
      if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0)
        why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
      else
        mounted_ = true;
    } else if (kind_ == Kind::Full) {
      why_ = "a full file system needs root (to mount a small tmpfs)";
    }
  }
  ~UnwritableFolder() {
    Mend();
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  // Empty when the folder can be made; otherwise why not (the test is skipped with it).
  const std::string& unavailable() const { return why_; }
  const std::filesystem::path& path() const { return path_; }
  // The words the system uses for the failure.
  const char* cause() const {
    if (kind_ == Kind::Full) return "No space left on device";
    return mounted_ ? "Read-only file system" : "Permission denied";
  }

  void Break() {
    if (kind_ == Kind::ReadOnly) {
      if (mounted_) {
        ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr);
      } else {
        ::chmod(path_.c_str(), 0555);
      }
    } else {
      // Fills every block: the last write that fits is a short one.
      std::ofstream filler(path_ / "filler", std::ios::binary);
      const std::vector<char> block(4096, 'x');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
      }
    }
    broken_ = true;
  }
  void Mend() {
    if (!broken_) return;
    broken_ = false;
    if (kind_ == Kind::ReadOnly) {
      if (mounted_) {
        ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr);
      } else {
        ::chmod(path_.c_str(), 0755);
      }
    } else {
      std::error_code ec;
      std::filesystem::remove(path_ / "filler", ec);
    }
  }

 private:
  static constexpr const char* kPrefix = "roadtest-unwritable-";

  // Takes down the mounts of test processes that are gone.
  static void SweepLeftOvers() {
    std::ifstream mounts("/proc/self/mounts");
    const std::string base = (std::filesystem::temp_directory_path() / kPrefix).string();
    for (std::string line; std::getline(mounts, line);) {
      std::istringstream fields(line);
      std::string device, point;
      fields >> device >> point;
      if (point.rfind(base, 0) != 0) continue;
      const int pid = std::atoi(point.c_str() + base.size());
      if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
      ::umount2(point.c_str(), MNT_DETACH);
      std::error_code ec;
      std::filesystem::remove_all(point, ec);
    }
  }

  Kind kind_;
  std::filesystem::path path_;
  bool mounted_ = false;
  bool broken_ = false;
  std::string why_;
};

}  // namespace recordtest
