/*
 * Passes each message to the sink, if one is set, then to standard error when logging is enabled;
 * both settings are global to the process.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = false;
Log::Sink gSink;
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  if (gSink) gSink(level, message);
  if (!gEnabled) return;
  // A string_view need not end in a null, so the length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::Enabled() { return gEnabled; }
void Log::SetSink(Sink sink) { gSink = std::move(sink); }

}  // namespace engine
