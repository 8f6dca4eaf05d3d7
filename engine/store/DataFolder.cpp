/*
 * Keeps two folder paths in file-wide variables, each worked out on first use and then reused, so
 * later changes to the environment or working directory do not move them. An empty path means not
 * chosen yet: setting one brings the default back at the next call.
 */
#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {
std::filesystem::path gPersistent;
std::filesystem::path gReadOnly;
}  // namespace

std::filesystem::path DataFolder::DefaultPersistent() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "roadtest";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/roadtest";
  return std::filesystem::current_path() / "roadtest-data";
}

std::filesystem::path DataFolder::Persistent() {
  if (gPersistent.empty()) gPersistent = DefaultPersistent();
  return gPersistent;
}

void DataFolder::SetPersistent(const std::filesystem::path& folder) { gPersistent = folder; }

std::filesystem::path DataFolder::ReadOnly() {
  if (gReadOnly.empty()) {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Two steps up from the binary: /opt/game/bin/app gives /opt/game/data.
    gReadOnly = ec ? std::filesystem::current_path() / "data" : exe.parent_path().parent_path() / "data";
  }
  return gReadOnly;
}

void DataFolder::SetReadOnly(const std::filesystem::path& folder) { gReadOnly = folder; }

}  // namespace engine
