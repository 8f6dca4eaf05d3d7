#pragma once
// Where the game keeps the player's files (persistent) and finds its read-only data.
#include <filesystem>

namespace engine {

class DataFolder {
 public:
  // The persistent folder: set by --data-dir, else $XDG_DATA_HOME/roadtest, else ~/.local/share/roadtest.
  static std::filesystem::path Persistent();
  static void SetPersistent(const std::filesystem::path& folder);
  // The read-only data folder: "../data" beside the running binary unless set.
  static std::filesystem::path ReadOnly();
  static void SetReadOnly(const std::filesystem::path& folder);
  static std::filesystem::path DefaultPersistent();
};

}  // namespace engine
