/*
 * Stamps each event with game time, frame and wall time, then sends it to an optional file and to
 * the listeners. The state is shared by the whole process and has no lock, so calls must not
 * overlap between threads. A failed write detaches the file and keeps the reason, while listeners
 * go on receiving events.
 */
#include "engine/core/EventLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
  std::FILE* file = nullptr;
  bool ownsFile = false;
  std::string path;
  std::string writeError;
  int nextId = 1;
  std::vector<std::pair<int, EventLog::Listener>> listeners;
};

// Real seconds since the process started, whatever clock the game runs on: headless runs let
// the game's real time follow frame time, but the log's `wall` is there to measure real time.
const auto gProcessStart = std::chrono::steady_clock::now();
double WallSeconds() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - gProcessStart).count(); }

State& state() {
  static State s;
  return s;
}

// Keeps the first failure and stops writing: a log with a hole in it would mislead.
void Failed(State& s) {
  // Read first, since building the message may change errno.
  const int error = errno;
  if (s.writeError.empty())
    s.writeError = "the event log '" + s.path + "' could not be written: " + (error ? std::strerror(error) : "write error");
  // Standard output is not owned and must stay open for the rest of the process.
  if (s.ownsFile) std::fclose(s.file);
  s.file = nullptr;
  s.ownsFile = false;
}

}  // namespace

bool EventLog::Active() { return state().file != nullptr || !state().listeners.empty(); }

void EventLog::Emit(std::string_view kind, nlohmann::json fields) {
  State& s = state();
  if (!Active()) return;
  nlohmann::json event = nlohmann::json::object();
  if (App::HasCurrent()) {
    const Time& time = App::Current().time();
    event["t"] = time.time;
    event["frame"] = time.frameCount;
  } else {
    event["t"] = 0.0;
    event["frame"] = 0;
  }
  event["wall"] = WallSeconds();
  event["event"] = std::string(kind);
  // Assigned after the common keys, so a field named "t" replaces the game time; anything but an
  // object adds nothing.
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) event[key] = std::move(value);

  if (s.file) {
    // Invalid UTF-8 is replaced, where the default handler would throw out of Emit; the indent of
    // -1 keeps the event on one line.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Cleared so that Failed cannot report an older, unrelated error.
    errno = 0;
    // fwrite may only fill the buffer, so a full disk can first show up in the flush.
    const bool written = std::fwrite(line.data(), 1, line.size(), s.file) == line.size() && std::fflush(s.file) == 0;
    if (!written) Failed(s);
  }
  // A listener may add or remove listeners; run over a copy.
  const auto listeners = s.listeners;
  // A listener removed during this event still receives it; one added waits for the next.
  for (const auto& [id, listener] : listeners) listener(event);
}

void EventLog::OpenFile(const std::string& path) {
  CloseFile();
  State& s = state();
  // Cleared after CloseFile, so a failure while closing the old file is not blamed on the new one.
  s.writeError.clear();
  s.path = path == "-" ? "standard output" : path;
  if (path.empty()) return;
  if (path == "-") {
    s.file = stdout;
    s.ownsFile = false;
    return;
  }
  s.file = std::fopen(path.c_str(), "w");
  if (!s.file) throw std::runtime_error("cannot open the event log '" + path + "' for writing");
  s.ownsFile = true;
}

void EventLog::CloseFile() {
  State& s = state();
  if (!s.file) return;
  errno = 0;
  // Closing flushes what is still buffered, so its result counts as a write result.
  const bool ok = s.ownsFile ? std::fclose(s.file) == 0 : std::fflush(s.file) == 0;
  if (!ok && s.writeError.empty())
    s.writeError = "the event log '" + s.path + "' could not be written: " + (errno ? std::strerror(errno) : "write error");
  s.file = nullptr;
  s.ownsFile = false;
}

const std::string& EventLog::WriteError() { return state().writeError; }

int EventLog::AddListener(Listener listener) {
  State& s = state();
  const int id = s.nextId++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void EventLog::RemoveListener(int id) {
  auto& listeners = state().listeners;
  for (auto it = listeners.begin(); it != listeners.end(); ++it)
    if (it->first == id) {
      listeners.erase(it);
      return;
    }
}

void EventLog::ResetForTests() {
  CloseFile();
  // nextId is left alone, so an id from before the reset cannot remove a later listener.
  state().listeners.clear();
}

}  // namespace engine
