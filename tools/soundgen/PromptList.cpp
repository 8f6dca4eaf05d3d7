/*
 * Reads the voice settings and prompt texts from a JSON file and throws at the first entry that
 * breaks a rule, so a returned list has passed every check. Each text doubles as a clip name and
 * must therefore satisfy the rules for file names too.
 */
#include "tools/soundgen/PromptList.h"

#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include "engine/serial/JsonText.h"

namespace soundgen {

// `where` only opens the error message, so that callers can say which entry or clip is meant.
void CheckClipName(std::string_view name, std::string_view where) {
  const std::string at(where);
  if (name.empty()) throw std::runtime_error(at + ": empty clip name");
  if (name.front() == '.') throw std::runtime_error(at + ": clip name '" + std::string(name) + "' starts with a dot");
  // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and pass for control
  // characters.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
      throw std::runtime_error(at + ": clip name '" + std::string(name) + "' holds a separator or control character");
  }
  // Refused anywhere in the name, so "a..b" fails although it holds no separator.
  if (name.find("..") != std::string_view::npos)
    throw std::runtime_error(at + ": clip name '" + std::string(name) + "' holds \"..\"");
}

PromptList ReadPromptList(const std::filesystem::path& path) {
  const std::string file = path.string();
  std::ifstream in(path);
  if (!in) throw std::runtime_error(file + ": cannot open the prompt list");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = engine::ParseJsonText(text.str());
  } catch (const engine::JsonTextError& e) {
    throw std::runtime_error(file + ": not valid JSON: " + e.what());
  }
  if (!doc.is_object()) throw std::runtime_error(file + ": the top level must be an object");

  PromptList list;
  const auto voice = doc.find("voice");
  if (voice == doc.end() || !voice->is_string() || voice->get<std::string>().empty())
    throw std::runtime_error(file + ": \"voice\" must be a non-empty string");
  list.voice = voice->get<std::string>();
  // Optional: when absent, the field keeps the value PromptList starts with.
  if (const auto wpm = doc.find("wordsPerMinute"); wpm != doc.end()) {
    // JSON keeps floats as a type of their own, so 170.0 is refused like "170". Both 80 and 450
    // are allowed.
    if (!wpm->is_number_integer() || wpm->get<int>() < 80 || wpm->get<int>() > 450)
      throw std::runtime_error(file + ": \"wordsPerMinute\" must be a whole number from 80 to 450");
    list.wordsPerMinute = wpm->get<int>();
  }

  const auto prompts = doc.find("prompts");
  if (prompts == doc.end() || !prompts->is_array()) throw std::runtime_error(file + ": \"prompts\" must be a list");
  std::set<std::string> seen;
  for (std::size_t i = 0; i < prompts->size(); ++i) {
    // Entries are counted from 0 in the messages, as in the JSON array.
    const std::string where = file + ": prompts[" + std::to_string(i) + "]";
    const nlohmann::json& entry = (*prompts)[i];
    if (!entry.is_object() || !entry.contains("text") || !entry["text"].is_string())
      throw std::runtime_error(where + ": needs a \"text\" string");
    std::string text = entry["text"].get<std::string>();
    CheckClipName(text, where);
    // Two equal texts would claim the same clip name.
    if (!seen.insert(text).second) throw std::runtime_error(where + ": \"" + text + "\" is listed twice");
    list.texts.push_back(std::move(text));
  }
  return list;
}

}  // namespace soundgen
