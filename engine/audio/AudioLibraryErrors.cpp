#include "engine/audio/AudioLibraryErrors.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The library's printer and its setter, as its header declares them (the header is not needed
// at build time, nor the library at link time).
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler handler);

// The library's own lines read "ALSA lib FILE:LINE:(FUNCTION) MESSAGE[: ERROR]"; the log keeps
// the same words.
void ToLog(const char* file, int line, const char* function, int err, const char* fmt, ...) {
  char message[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(message, sizeof message, fmt ? fmt : "", args);
  va_end(args);
  std::string text = "audio library: " + std::string(file ? file : "?") + ":" + std::to_string(line) + ":(" +
                     (function ? function : "?") + ") " + message;
  if (err != 0) text += std::string(": ") + std::strerror(err < 0 ? -err : err);
  Log::Info(text);
}

}  // namespace

bool AudioLibraryErrors::RouteToLog() {
  static std::once_flag once;
  static bool routed = false;
  std::call_once(once, [] {
    // SDL opens the same file by this name, and a library is loaded once per process, so the
    // printer set here is the one SDL's calls reach. The handle is kept for the process.
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
    if (!set) return;
    routed = set(&ToLog) == 0;
  });
  return routed;
}

}  // namespace engine
