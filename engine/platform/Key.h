#pragma once
// Keyboard keys by physical position. The values are the USB HID usage ids, which are also
// SDL's scancodes, so the SDL backend converts with a cast and scripts stay layout-free.
#include <optional>
#include <string_view>

namespace engine {

enum class Key : int {
  Unknown = 0,
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num1 = 30, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, Num0,
  Return = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44,
  Minus = 45, Equals = 46, LeftBracket = 47, RightBracket = 48, Backslash = 49,
  Semicolon = 51, Apostrophe = 52, Grave = 53, Comma = 54, Period = 55, Slash = 56,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Insert = 73, Home = 74, PageUp = 75, Delete = 76, End = 77, PageDown = 78,
  Right = 79, Left = 80, Down = 81, Up = 82,
  LeftCtrl = 224, LeftShift = 225, LeftAlt = 226, RightCtrl = 228, RightShift = 229, RightAlt = 230,
};

// Number of key slots an input state keeps (every scancode below this fits).
inline constexpr int kKeySlots = 512;

// Readable key names ("W", "Space", "Left", "F1", "1"); used by input scripts and settings.
std::string_view KeyName(Key key);
// The key with that name (case-insensitive), or none.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
