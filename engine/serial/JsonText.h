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

// The same into another kind of JSON tree (a table source whose numbers are floats, so that a
// number beyond a float is refused as it is read).
template <class JsonT>
JsonT ParseJsonTextAs(std::string_view text, int maxDepth = kMaxJsonDepth);

namespace detail {
// The library's message for a player: without its tag, UTF-8 whatever bytes it quotes.
std::string JsonTextMessage(const char* what);
}  // namespace detail

template <class JsonT>
JsonT ParseJsonTextAs(std::string_view text, int maxDepth) {
  using Event = typename JsonT::parse_event_t;
  struct TooDeep {};  // thrown out of the parser's callback before it builds a level too many
  // Which element of a top-level array is being read, for messages that name a script's step.
  bool topIsArray = false;
  std::size_t elementsRead = 0;
  const typename JsonT::parser_callback_t watch = [&](int depth, Event event, JsonT&) {
    if (event == Event::object_start || event == Event::array_start) {
      if (depth == 0) topIsArray = event == Event::array_start;
      if (depth + 1 > maxDepth) throw TooDeep{};
    } else if (depth == 1 && topIsArray && (event == Event::value || event == Event::object_end || event == Event::array_end)) {
      ++elementsRead;
    }
    return true;
  };
  const auto element = [&]() -> std::optional<std::size_t> {
    if (!topIsArray) return std::nullopt;
    return elementsRead;
  };
  try {
    return JsonT::parse(text.begin(), text.end(), watch);
  } catch (const TooDeep&) {
    throw JsonTextError("arrays and objects nested deeper than " + std::to_string(maxDepth) + " levels", element());
  } catch (const typename JsonT::exception& e) {
    throw JsonTextError(detail::JsonTextMessage(e.what()), element());
  }
}

// At most `maxChars` characters of `value` written as JSON, ending in "..." when cut short;
// only what is shown is ever serialised, however large or deep the value. For messages that
// quote a bad value.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 40);

}  // namespace engine
