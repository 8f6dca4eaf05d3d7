#pragma once
// Translated terms: each term has one text per language column. Loaded from a JSON file:
//   { "languages": ["c_chs", "c_english", ...], "terms": { "key": ["文字", "text", ...] } }
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class LocalizationStore {
 public:
  static LocalizationStore& Shared();

  // Throws std::runtime_error naming the file when it is unreadable or malformed.
  void LoadFile(const std::filesystem::path& file);
  void LoadText(const std::string& text, const std::string& file);

  bool HasLanguage(const std::string& name) const;
  // Makes `name` current when the store has it; returns whether it did.
  bool SetCurrentLanguage(const std::string& name);
  const std::string& currentLanguage() const { return current_; }
  const std::vector<std::string>& languages() const { return languages_; }

  bool HasTerm(const std::string& key) const { return terms_.count(key) != 0; }
  // The text in column `index`; empty when the term has no text there.
  std::optional<std::string> Translation(const std::string& key, int index) const;

 private:
  std::vector<std::string> languages_;
  std::unordered_map<std::string, std::vector<std::string>> terms_;
  std::string current_;
};

}  // namespace engine
