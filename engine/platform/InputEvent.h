#pragma once
// One input event, as a backend (SDL or a script) hands it to the input state.
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Key.h"

namespace engine {

struct InputEvent {
  enum class Type {
    KeyDown,      // `key` went down
    KeyUp,        // `key` was released
    PointerDown,  // pointer `pointerId` touched / left mouse button pressed at `position`
    PointerMove,  // pointer moved to `position`
    PointerUp,    // pointer lifted / left mouse button released at `position`
    Wheel,        // mouse wheel turned by `position` (x right, y away from the user), in notches
    Text,         // UTF-8 text typed (`text`), from the system's text input
    Resize,       // window drawable size became `width` x `height` pixels
    Quit,         // the user or the system asked the application to quit
  };

  Type type = Type::Quit;
  Key key = Key::Unknown;
  int pointerId = 0;   // 0 is the mouse; touches are 1, 2, ...
  Vec2 position{};     // pixels from the window's top-left corner, y down
  std::string text;
  int width = 0;       // pixels
  int height = 0;      // pixels

  static InputEvent KeyDownEvent(Key k) { InputEvent e; e.type = Type::KeyDown; e.key = k; return e; }
  static InputEvent KeyUpEvent(Key k) { InputEvent e; e.type = Type::KeyUp; e.key = k; return e; }
  static InputEvent Pointer(Type t, int id, Vec2 pixels) {
    InputEvent e; e.type = t; e.pointerId = id; e.position = pixels; return e;
  }
  static InputEvent WheelEvent(Vec2 notches) { InputEvent e; e.type = Type::Wheel; e.position = notches; return e; }
  static InputEvent TextEvent(std::string utf8) { InputEvent e; e.type = Type::Text; e.text = std::move(utf8); return e; }
  static InputEvent ResizeEvent(int w, int h) { InputEvent e; e.type = Type::Resize; e.width = w; e.height = h; return e; }
  static InputEvent QuitEvent() { return InputEvent{}; }
};

}  // namespace engine
