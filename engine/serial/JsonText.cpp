#include "engine/serial/JsonText.h"

namespace engine {
namespace {

using Json = nlohmann::json;
// Bytes that are no UTF-8 character become U+FFFD: the library quotes what it last read, and a
// message must not carry the bad bytes of the file on to a terminal or a log.
std::string Printable(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    bool ok = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (ok) {
      out.append(text, i, n);
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

// The library's messages start with their own tag ("[json.exception.parse_error.101] "),
// which tells a player nothing.
std::string WithoutTag(const char* what) {
  std::string text(what);
  if (!text.empty() && text.front() == '[')
    if (const auto end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
  return Printable(text);
}

// Cuts at a character boundary, so an excerpt of UTF-8 text stays UTF-8.
void CutTo(std::string& text, std::size_t size) {
  if (text.size() <= size) return;
  while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
  text.resize(size);
}

constexpr int kExcerptDepth = 32;

// Writes `value` into `out` until `out` holds more than `budget` characters.
void Append(const Json& value, std::string& out, std::size_t budget, int depth) {
  if (out.size() > budget) return;
  if (depth > kExcerptDepth) {
    out += "...";
    return;
  }
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
        if (!first) out += ',';
        first = false;
        Append(Json(it.key()), out, budget, depth + 1);
        out += ':';
        Append(it.value(), out, budget, depth + 1);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (auto it = value.begin(); it != value.end() && out.size() <= budget; ++it) {
        if (!first) out += ',';
        first = false;
        Append(*it, out, budget, depth + 1);
      }
      out += ']';
      return;
    }
    case Json::value_t::string: {
      std::string text = value.get_ref<const std::string&>();
      CutTo(text, budget + 1);
      out += Json(std::move(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
      return;
    }
    default:
      out += value.dump();
      return;
  }
}

}  // namespace

Json ParseJsonText(std::string_view text, int maxDepth) { return ParseJsonTextAs<Json>(text, maxDepth); }

std::string detail::JsonTextMessage(const char* what) { return WithoutTag(what); }

std::string JsonExcerpt(const Json& value, std::size_t maxChars) {
  constexpr std::string_view kCut = "...";
  std::string out;
  Append(value, out, maxChars, 0);
  if (out.size() <= maxChars) return out;
  CutTo(out, maxChars > kCut.size() ? maxChars - kCut.size() : 0);
  out += kCut;
  return out;
}

}  // namespace engine
