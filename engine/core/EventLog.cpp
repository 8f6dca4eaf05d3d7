#include "engine/core/EventLog.h"

#include <chrono>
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
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) event[key] = std::move(value);

  if (s.file) {
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fflush(s.file);
  }
  // A listener may add or remove listeners; run over a copy.
  const auto listeners = s.listeners;
  for (const auto& [id, listener] : listeners) listener(event);
}

void EventLog::OpenFile(const std::string& path) {
  CloseFile();
  if (path.empty()) return;
  State& s = state();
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
  if (s.file && s.ownsFile) std::fclose(s.file);
  else if (s.file) std::fflush(s.file);
  s.file = nullptr;
  s.ownsFile = false;
}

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
  state().listeners.clear();
}

}  // namespace engine
