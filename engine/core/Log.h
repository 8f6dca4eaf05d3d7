#pragma once
// Logging behind the debug switch: three levels, silent unless enabled.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  static void SetEnabled(bool enabled);
  static bool Enabled();

  // Every line also goes to the sink when one is set, enabled or not (tests read it).
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
};

}  // namespace engine
