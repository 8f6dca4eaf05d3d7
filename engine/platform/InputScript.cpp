/*
 * Builds a timeline of input events and replays it one frame per Pump. The builder methods move a
 * cursor and end in Add, which stamps each event with a frame and a running number. Pump applies
 * the events that are due to the Input and then counts the frame. JSON scripts run through the
 * same builder methods on a scratch script before being appended, so both sources can be mixed.
 */
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/serial/JsonText.h"

namespace engine {

InputScript::InputScript(double frameSeconds) : frameSeconds_(frameSeconds) {
  // The negated comparison also rejects NaN, which a plain test for <= 0 would let through.
  if (!(frameSeconds > 0.0)) throw InputScriptError("input script: frame time must be positive");
}

// Never returns a frame that has already been pumped: a cursor of -1 or 5 after 8 pumped frames
// gives 8.
std::int64_t InputScript::CursorFrame() const { return std::max(cursor_, framesPumped_); }

InputScript& InputScript::AtFrame(std::int64_t frame) {
  cursor_ = frame;
  return *this;
}

// Rounds up to a whole frame: at 60 fps, 0.51 s is 30.6 frames and lands on frame 31.
InputScript& InputScript::AtSeconds(double seconds) {
  // Frame k starts at k * dt; the small slack keeps 0.5 s at 30 fps on frame 15, not 16.
  cursor_ = static_cast<std::int64_t>(std::ceil(seconds / frameSeconds_ - 1e-6));
  return *this;
}

InputScript& InputScript::Wait(std::int64_t frames) {
  // Counts from the clamped cursor, so on a fresh script Wait(1) means frame 1, not frame 0.
  cursor_ = CursorFrame() + frames;
  return *this;
}

InputScript& InputScript::Add(InputEvent event) {
  const std::int64_t frame = CursorFrame();
  // Only stepping back, such as AtFrame(10) and then AtFrame(5), costs a sort at the next Pump;
  // events added in frame order stay sorted as they are.
  if (!events_.empty() && frame < events_.back().frame) sorted_ = false;
  events_.push_back(Timed{frame, order_++, std::move(event)});
  return *this;
}

InputScript& InputScript::PressKey(Key key) { return Add(InputEvent::KeyDownEvent(key)); }
InputScript& InputScript::ReleaseKey(Key key) { return Add(InputEvent::KeyUpEvent(key)); }

// The release is one frame later so that the key reads as held for a frame; within a single frame
// it would show both edges but never be held.
InputScript& InputScript::TapKey(Key key) {
  PressKey(key);
  Wait(1);
  return ReleaseKey(key);
}

InputScript& InputScript::PointerDown(int id, Vec2 pixels) {
  return Add(InputEvent::Pointer(InputEvent::Type::PointerDown, id, pixels));
}
InputScript& InputScript::MovePointer(int id, Vec2 pixels) {
  return Add(InputEvent::Pointer(InputEvent::Type::PointerMove, id, pixels));
}
InputScript& InputScript::PointerUp(int id, Vec2 pixels) {
  return Add(InputEvent::Pointer(InputEvent::Type::PointerUp, id, pixels));
}

InputScript& InputScript::Click(Vec2 pixels) {
  PointerDown(0, pixels);
  Wait(1);
  return PointerUp(0, pixels);
}

InputScript& InputScript::Drag(int id, Vec2 from, Vec2 to, int frames) {
  PointerDown(id, from);
  // Zero or negative counts become one step, which also keeps the division below valid. Dragging x
  // from 0 to 100 in 4 frames, starting at frame 10, goes down at 10, moves to 25, 50, 75 and 100
  // at frames 11 to 14, and lifts at 15.
  const int steps = std::max(frames, 1);
  for (int i = 1; i <= steps; ++i) {
    Wait(1);
    MovePointer(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
  }
  Wait(1);
  return PointerUp(id, to);
}

InputScript& InputScript::TypeText(std::string utf8) { return Add(InputEvent::TextEvent(std::move(utf8))); }
InputScript& InputScript::Resize(int width, int height) { return Add(InputEvent::ResizeEvent(width, height)); }
InputScript& InputScript::Quit() { return Add(InputEvent::QuitEvent()); }

void InputScript::Sort() {
  if (sorted_) return;
  // Only the undelivered tail is reordered; delivered events stay where they are.
  std::stable_sort(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(),
                   [](const Timed& a, const Timed& b) {
                     return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
                   });
  sorted_ = true;
}

void InputScript::Pump(Input& input) {
  Sort();
  // Before the increment below, framesPumped_ is the zero-based index of the current frame, so the
  // first Pump delivers frame 0. The <= also picks up overdue events.
  while (next_ < events_.size() && events_[next_].frame <= framesPumped_) {
    input.Apply(events_[next_].event);
    ++next_;
  }
  ++framesPumped_;
  // Once everything is delivered the list is emptied, so a long run does not keep old events.
  // next_ must be reset with it, or PendingEvents would underflow.
  if (next_ == events_.size()) {
    events_.clear();
    next_ = 0;
  }
}

namespace {

// The index in the message counts array entries from 0.
[[noreturn]] void Fail(std::string_view source, std::size_t index, const std::string& what) {
  throw InputScriptError(std::string(source) + ": input event " + std::to_string(index) + ": " + what);
}

float Number(const nlohmann::json& item, const char* name, std::string_view source, std::size_t index) {
  // The contains test has to come first, because operator[] on a const JSON object is undefined
  // for a missing key.
  if (!item.contains(name) || !item[name].is_number()) Fail(source, index, std::string("needs a number \"") + name + "\"");
  return item[name].get<float>();
}

}  // namespace

void InputScript::LoadJson(const nlohmann::json& document, std::string_view sourceName) {
  if (!document.is_array()) throw InputScriptError(std::string(sourceName) + ": an input script is a JSON array of events");
  // Parse everything first so a bad event leaves the script as it was.
  InputScript parsed(frameSeconds_);
  // The scratch script takes over the clock and cursor, so entries without a time land on the same
  // frames they would have here.
  parsed.framesPumped_ = framesPumped_;
  parsed.cursor_ = cursor_;
  for (std::size_t i = 0; i < document.size(); ++i) {
    const nlohmann::json& item = document[i];
    if (!item.is_object()) Fail(sourceName, i, "is not an object");
    // "frame" wins when both are given. With neither, the entry continues at the cursor its
    // predecessor left, which after a tap is the release frame.
    if (item.contains("frame")) {
      if (!item["frame"].is_number_integer() || item["frame"].get<std::int64_t>() < 0) {
        Fail(sourceName, i, "\"frame\" must be a whole number from 0");
      }
      parsed.AtFrame(item["frame"].get<std::int64_t>());
    } else if (item.contains("time")) {
      if (!item["time"].is_number() || item["time"].get<double>() < 0.0) Fail(sourceName, i, "\"time\" must be seconds from 0");
      parsed.AtSeconds(item["time"].get<double>());
    }
    // A missing or non-string action matches none of the names below, so key and pointer entries
    // are rejected, while text and resize entries do not look at it.
    const std::string action = item.contains("action") && item["action"].is_string() ? item["action"].get<std::string>() : "";
    // The first name found in this chain decides the kind: an entry with both "key" and "text" is
    // read as a key event.
    if (item.contains("key")) {
      if (!item["key"].is_string()) Fail(sourceName, i, "\"key\" must be a key name");
      const auto key = KeyFromName(item["key"].get<std::string>());
      if (!key) Fail(sourceName, i, "unknown key " + JsonExcerpt(item["key"]));
      if (action == "down") parsed.PressKey(*key);
      else if (action == "up") parsed.ReleaseKey(*key);
      else if (action == "tap") parsed.TapKey(*key);
      else Fail(sourceName, i, "a key event's \"action\" is down, up or tap");
    } else if (item.contains("pointer")) {
      if (!item["pointer"].is_number_integer() || item["pointer"].get<int>() < 0) Fail(sourceName, i, "\"pointer\" must be an id from 0");
      const int id = item["pointer"].get<int>();
      const Vec2 at(Number(item, "x", sourceName, i), Number(item, "y", sourceName, i));
      if (action == "down") parsed.PointerDown(id, at);
      else if (action == "move") parsed.MovePointer(id, at);
      else if (action == "up") parsed.PointerUp(id, at);
      else Fail(sourceName, i, "a pointer event's \"action\" is down, move or up");
    } else if (item.contains("text")) {
      if (!item["text"].is_string()) Fail(sourceName, i, "\"text\" must be a string");
      parsed.TypeText(item["text"].get<std::string>());
    } else if (item.contains("resize")) {
      const auto& size = item["resize"];
      if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer() ||
          size[0].get<int>() <= 0 || size[1].get<int>() <= 0) {
        Fail(sourceName, i, "\"resize\" must be [width, height] in whole pixels");
      }
      parsed.Resize(size[0].get<int>(), size[1].get<int>());
    } else if (action == "quit") {
      parsed.Quit();
    } else {
      Fail(sourceName, i, "is none of key, pointer, text, resize or quit");
    }
  }
  // The parsed frames are already clamped to the current one, so Add keeps them. It also renumbers
  // the events, which places them after events already queued for the same frame.
  for (Timed& timed : parsed.events_) {
    cursor_ = timed.frame;
    Add(std::move(timed.event));
  }
  // The loop moved the cursor for its own use; this leaves it where the document ended, so code
  // can go on adding from there.
  cursor_ = parsed.cursor_;
}

// Failures to open or parse the file surface as InputScriptError with the path, the same type
// LoadJson throws for a bad event.
void InputScript::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw InputScriptError(path.string() + ": cannot open the input script");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json document;
  try {
    document = ParseJsonText(text.str());
  } catch (const JsonTextError& e) {
    throw InputScriptError(path.string() + ": not valid JSON: " + e.what());
  }
  LoadJson(document, path.string());
}

}  // namespace engine
