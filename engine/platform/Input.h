#pragma once
// Input state of one frame: keys held, pressed and released; pointers (the mouse is pointer 0,
// touches are 1, 2, ...) with their per-frame down/up edges; typed text; window size; quit.
// The frame loop calls NextFrame(backend) once per frame before anything reads the state.
#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/InputBackend.h"
#include "engine/platform/InputEvent.h"
#include "engine/platform/Key.h"

namespace engine {

struct Pointer {
  int id = 0;               // 0 the mouse, 1.. touches
  Vec2 position{};          // pixels from the window's top-left corner, y down
  Vec2 delta{};             // movement during this frame, pixels
  Vec2 pressPosition{};     // where it last went down, pixels
  bool down = false;        // went down this frame
  bool held = false;        // is down now
  bool up = false;          // was released this frame
};

class Input {
 public:
  // Clears this frame's edges (pressed, released, pointer down/up, text, wheel) and lets the
  // backend deliver the new frame's events.
  void NextFrame(InputBackend& backend);
  // The first half of NextFrame, for callers that feed events themselves.
  void BeginFrame();
  // Applies one event to the current frame.
  void Apply(const InputEvent& event);

  // Keys. A key pressed and released within one frame reports both edges and is not held.
  bool KeyHeld(Key key) const { return Test(held_, key); }
  bool KeyPressed(Key key) const { return Test(pressed_, key); }
  bool KeyReleased(Key key) const { return Test(released_, key); }
  bool AnyKeyPressed() const { return pressed_.any(); }

  // Pointers known this frame, ordered by id: the mouse (once it has been seen) and every touch
  // that is down or was released this frame.
  const std::vector<Pointer>& Pointers() const { return pointers_; }
  // The pointer of that id, or nullptr when it is not known this frame.
  const Pointer* FindPointer(int id) const;
  // The mouse, pointer 0 (at the origin, not held, before any mouse event).
  Pointer Mouse() const;

  // Text typed this frame (UTF-8, concatenated in order).
  const std::string& Text() const { return text_; }
  // Mouse wheel movement this frame, notches.
  Vec2 Wheel() const { return wheel_; }

  // Window drawable size in pixels and whether it changed this frame.
  int WindowWidth() const { return width_; }
  int WindowHeight() const { return height_; }
  bool WindowResized() const { return resized_; }

  // A quit was asked for (sticky until cleared).
  bool QuitRequested() const { return quit_; }
  void ClearQuitRequest() { quit_ = false; }

 private:
  using KeyBits = std::bitset<kKeySlots>;
  static bool Test(const KeyBits& bits, Key key);
  Pointer& PointerSlot(int id, Vec2 firstPosition);

  KeyBits held_, pressed_, released_;
  std::vector<Pointer> pointers_;
  std::string text_;
  Vec2 wheel_{};
  int width_ = 0;
  int height_ = 0;
  bool resized_ = false;
  bool quit_ = false;
};

}  // namespace engine
