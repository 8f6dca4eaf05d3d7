#pragma once
// The one way every JSON file of ours is read: scripts, settings, records, manifests, scenes,
// templates and panels. Nesting is limited before the tree is built, so a file nested a
// hundred thousand levels deep is a bad file like any other, not a crash: the tree's copies and
// serialisation recurse once per level, and the stack does not hold that many.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Far deeper than any document of ours nests (a scene's object tree is a few dozen levels).
inline constexpr int kMaxJsonDepth = 256;

// Text that is not one JSON document within the depth limit. The message says what is wrong
// and where, without the file's name: the caller names the file in its own error.
class JsonTextError : public std::runtime_error {
 public:
  JsonTextError(const std::string& what, std::optional<std::size_t> element)
      : std::runtime_error(what), element_(element) {}
  // When the document is an array: the index of the top-level element being read when it
  // failed (a script's step), if it got that far.
  std::optional<std::size_t> element() const { return element_; }

 private:
  std::optional<std::size_t> element_;
};

// Parses one JSON document. Throws JsonTextError for invalid JSON, invalid UTF-8, a number
// beyond a double, and arrays and objects nested deeper than `maxDepth`.
nlohmann::json ParseJsonText(std::string_view text, int maxDepth = kMaxJsonDepth);

// At most `maxChars` characters of `value` written as JSON, ending in "..." when cut short;
// only what is shown is ever serialised, however large or deep the value. For messages that
// quote a bad value.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 40);

}  // namespace engine
