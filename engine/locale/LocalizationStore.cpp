/*
 * Parses a terms file into a language list and a map from key to texts, then answers lookups by
 * key and column. Loading builds both in local variables and stores them only once the whole
 * document has passed, so a throw leaves the earlier contents in place. The current language is
 * only a remembered name: lookups take their column from the caller and don't consult it.
 */
#include "engine/locale/LocalizationStore.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>
#include "engine/serial/JsonText.h"

namespace engine {

LocalizationStore& LocalizationStore::Shared() {
  static LocalizationStore store;
  return store;
}

void LocalizationStore::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot open the terms file");
  std::ostringstream ss;
  ss << in.rdbuf();
  LoadText(ss.str(), file.string());
}

// `file` only labels the error messages; the content comes from `text`.
void LocalizationStore::LoadText(const std::string& text, const std::string& file) {
  nlohmann::json doc;
  try {
    doc = ParseJsonText(text);
  } catch (const JsonTextError& e) {
    throw std::runtime_error(file + ": not valid JSON: " + e.what());
  }
  // `contains` has to come before `[]`, which would insert a missing key as null into this
  // non-const document.
  if (!doc.is_object() || !doc.contains("languages") || !doc["languages"].is_array() || !doc.contains("terms") ||
      !doc["terms"].is_object())
    throw std::runtime_error(file + ": needs \"languages\" (array) and \"terms\" (object)");
  std::vector<std::string> languages;
  for (const auto& l : doc["languages"]) {
    if (!l.is_string()) throw std::runtime_error(file + ": languages: every entry must be a name");
    languages.push_back(l.get<std::string>());
  }
  std::unordered_map<std::string, std::vector<std::string>> terms;
  for (auto it = doc["terms"].begin(); it != doc["terms"].end(); ++it) {
    if (!it->is_array()) throw std::runtime_error(file + ": terms." + it.key() + ": must be an array of texts");
    std::vector<std::string> texts;
    for (const auto& t : *it) {
      if (!t.is_string()) throw std::runtime_error(file + ": terms." + it.key() + ": every text must be a string");
      texts.push_back(t.get<std::string>());
    }
    terms[it.key()] = std::move(texts);
  }
  languages_ = std::move(languages);
  terms_ = std::move(terms);
  // A language chosen earlier survives a reload; the first listed one becomes current only when
  // none is set.
  if (current_.empty() && !languages_.empty()) current_ = languages_.front();
}

bool LocalizationStore::HasLanguage(const std::string& name) const {
  return std::find(languages_.begin(), languages_.end(), name) != languages_.end();
}

bool LocalizationStore::SetCurrentLanguage(const std::string& name) {
  if (!HasLanguage(name)) return false;
  current_ = name;
  return true;
}

std::optional<std::string> LocalizationStore::Translation(const std::string& key, int index) const {
  auto it = terms_.find(key);
  if (it == terms_.end()) return std::nullopt;
  // A known key with no such column gives an empty string, an unknown key nullopt, so callers can
  // tell them apart. With two texts, index 1 gives the second and index 2 the empty string.
  if (index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return std::string();
  return it->second[static_cast<std::size_t>(index)];
}

}  // namespace engine
