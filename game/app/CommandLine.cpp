/*
 * Turns the argument list into a CommandLine in one pass from left to right, throwing at the first
 * argument it cannot take. Options with a value fetch it through one local helper, which also
 * moves the loop past it. The clash between the two quit limits is judged after the pass, since
 * either may come first.
 */
#include "game/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <set>

namespace {
template <class T>
T Number(const std::string& flag, const std::string& text) {
  T value{};
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end pointer must reach the end
  // of the text: "12x" reads as 12 and is refused, as is a leading space or plus sign.
  if (ec != std::errc() || ptr != text.data() + text.size()) throw std::invalid_argument(flag + " needs a number, not '" + text + "'");
  return value;
}
}  // namespace

const char* CommandLine::Usage() {
  return "usage: roadtest [--headless] [--seconds S | --frames N] [--data-dir DIR] [--debug] [--set key=value]... [--script FILE] [--events FILE|-]";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine c;
  // An option that takes one value, given twice, is a mistake either way it is read.
  std::set<std::string> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      if (a != "--set" && !given.insert(a).second) throw std::invalid_argument(a + " is given twice");
      // Stepping i here makes the loop skip the value; `a` stays bound to the flag itself, so
      // later messages still name it.
      return args[++i];
    };
    if (a == "--headless") {
      c.headless = true;
    } else if (a == "--debug") {
      c.debug = true;
    } else if (a == "--seconds") {
      const double s = Number<double>(a, value());
      // from_chars reads "inf" and "nan" as doubles, and nan < 0 is false, so finiteness is tested
      // on its own.
      if (!std::isfinite(s) || s < 0) throw std::invalid_argument("--seconds needs a time of 0 or more");
      c.seconds = s;
    } else if (a == "--frames") {
      const long long n = Number<long long>(a, value());
      if (n < 0) throw std::invalid_argument("--frames needs a count of 0 or more");
      c.frames = n;
    } else if (a == "--data-dir") {
      c.dataDir = value();
      if (c.dataDir.empty()) throw std::invalid_argument("--data-dir needs a folder");
    } else if (a == "--set") {
      const std::string& kv = value();
      // front() is reached after an '=' was found, so the text is not empty there; "key=" passes
      // with an empty value.
      if (kv.find('=') == std::string::npos || kv.front() == '=') throw std::invalid_argument("--set needs key=value, not '" + kv + "'");
      c.settings.push_back(kv);
    } else if (a == "--script") {
      c.script = value();
      if (c.script.empty()) throw std::invalid_argument("--script needs a file");
    } else if (a == "--events") {
      c.events = value();
      if (c.events.empty()) throw std::invalid_argument("--events needs a file or -");
    } else {
      throw std::invalid_argument("unknown argument '" + a + "'");
    }
  }
  if (c.seconds && c.frames) throw std::invalid_argument("--seconds and --frames both say when to quit: give one of them");
  return c;
}
