#pragma once
// The run's event log: one JSON object per line, in the order things happened, for scripted
// runs and anyone checking a run from outside. Every module that does something a script or a
// test waits for reports it here; nothing is written unless a sink or a listener is attached.
//
//   {"t": game seconds, "wall": real seconds since start-up, "frame": n, "event": kind, ...}
//
// Listeners see every event as it is emitted (the script's `until` step and tests use them).
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
 public:
  using Listener = std::function<void(const nlohmann::json& event)>;

  // Emits one event: `fields` (an object, or null for none) joined after the common keys.
  static void Emit(std::string_view kind, nlohmann::json fields = nullptr);

  // True when an emitted event would reach anyone (callers may skip building costly fields).
  static bool Active();

  // Writes each event as a line to the file (flushed per line); "-" is standard output. Throws
  // std::runtime_error naming the path when it cannot be opened. An empty path detaches.
  static void OpenFile(const std::string& path);
  // Flushes and detaches the file; later events reach the listeners only.
  static void CloseFile();
  // Why the file stopped taking events (a full disk, a closed pipe), naming it; empty while
  // every line got through. Writing stops at the first line that does not; this stays until the
  // next OpenFile.
  static const std::string& WriteError();

  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Detaches the file and every listener (tests).
  static void ResetForTests();
};

}  // namespace engine
