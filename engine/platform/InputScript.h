#pragma once
// The headless input backend: a script of input events, each due at a frame. Tests and scripted
// drives build one in code or load it from JSON; the frame loop pumps it like the SDL window.
//
//   InputScript script;                       // 60 frames a second
//   script.PressKey(Key::W)                   // due at the next pumped frame
//         .AtSeconds(2.0).ReleaseKey(Key::W)  // due two seconds in
//         .AtFrame(130).Click({400, 300});    // pointer 0 down at frame 130, up at 131
//
// Events due at a frame that has already been pumped are delivered at the next pump, in order.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/InputBackend.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class InputScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputScript : public InputBackend {
 public:
  explicit InputScript(double frameSeconds = 1.0 / 60.0);

  // Delivers the events due at the current frame (and any overdue ones), then moves on a frame.
  void Pump(Input& input) override;

  // Where the next added events are due. Without a call they go to the next frame pumped.
  InputScript& AtFrame(std::int64_t frame);
  InputScript& AtSeconds(double seconds);   // the first frame whose start time reaches it
  InputScript& Wait(std::int64_t frames);   // moves the cursor on by some frames
  std::int64_t CursorFrame() const;

  // Events at the cursor. Tap and Click release one frame later and move the cursor there.
  InputScript& Add(InputEvent event);
  InputScript& PressKey(Key key);
  InputScript& ReleaseKey(Key key);
  InputScript& TapKey(Key key);
  InputScript& PointerDown(int id, Vec2 pixels);
  InputScript& MovePointer(int id, Vec2 pixels);
  InputScript& PointerUp(int id, Vec2 pixels);
  InputScript& Click(Vec2 pixels);  // pointer 0
  // Pointer down at `from`, moved in `frames` equal steps to `to`, released there one frame later.
  InputScript& Drag(int id, Vec2 from, Vec2 to, int frames);
  InputScript& TypeText(std::string utf8);
  InputScript& Resize(int width, int height);
  InputScript& Quit();

  // Appends the events of a JSON script: an array of objects, each with "frame" or "time"
  // (seconds; neither: at the cursor) and one of
  //   {"key": "W", "action": "down" | "up" | "tap"}
  //   {"pointer": 0, "action": "down" | "move" | "up", "x": 10, "y": 20}
  //   {"text": "1234"}, {"resize": [w, h]}, {"action": "quit"}
  // Throws InputScriptError naming `sourceName` and the event on anything else.
  void LoadJson(const nlohmann::json& document, std::string_view sourceName);
  void LoadFile(const std::filesystem::path& path);

  std::int64_t FramesPumped() const { return framesPumped_; }
  double FrameSeconds() const { return frameSeconds_; }
  std::size_t PendingEvents() const { return events_.size() - next_; }
  bool Finished() const { return PendingEvents() == 0; }

 private:
  struct Timed {
    std::int64_t frame;
    std::uint64_t order;  // insertion order, keeps same-frame events in sequence
    InputEvent event;
  };
  void Sort();

  double frameSeconds_;
  std::int64_t framesPumped_ = 0;
  std::int64_t cursor_ = -1;  // -1: the next frame pumped
  std::uint64_t order_ = 0;
  std::vector<Timed> events_;
  std::size_t next_ = 0;  // events before it have been delivered
  bool sorted_ = true;
};

}  // namespace engine
