/*
 * Translates between keys and their names through one table, so an entry added there works in both
 * directions. Both lookups scan from the front and return the first match. Input scripts reach
 * this code through KeyFromName.
 */
#include "engine/platform/Key.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

struct KeyNameEntry {
  Key key;
  // Views a string literal, so names handed out by KeyName stay valid for the whole run.
  std::string_view name;
};

// The array size is deduced, so adding an entry needs no count to be updated. Names must differ in
// more than letter case, or the later entry could not be found by name. Digit keys go by their
// digit: "1" finds Key::Num1, while "Num1" finds nothing.
constexpr std::array kNames = {
    KeyNameEntry{Key::A, "A"}, KeyNameEntry{Key::B, "B"}, KeyNameEntry{Key::C, "C"},
    KeyNameEntry{Key::D, "D"}, KeyNameEntry{Key::E, "E"}, KeyNameEntry{Key::F, "F"},
    KeyNameEntry{Key::G, "G"}, KeyNameEntry{Key::H, "H"}, KeyNameEntry{Key::I, "I"},
    KeyNameEntry{Key::J, "J"}, KeyNameEntry{Key::K, "K"}, KeyNameEntry{Key::L, "L"},
    KeyNameEntry{Key::M, "M"}, KeyNameEntry{Key::N, "N"}, KeyNameEntry{Key::O, "O"},
    KeyNameEntry{Key::P, "P"}, KeyNameEntry{Key::Q, "Q"}, KeyNameEntry{Key::R, "R"},
    KeyNameEntry{Key::S, "S"}, KeyNameEntry{Key::T, "T"}, KeyNameEntry{Key::U, "U"},
    KeyNameEntry{Key::V, "V"}, KeyNameEntry{Key::W, "W"}, KeyNameEntry{Key::X, "X"},
    KeyNameEntry{Key::Y, "Y"}, KeyNameEntry{Key::Z, "Z"},
    KeyNameEntry{Key::Num1, "1"}, KeyNameEntry{Key::Num2, "2"}, KeyNameEntry{Key::Num3, "3"},
    KeyNameEntry{Key::Num4, "4"}, KeyNameEntry{Key::Num5, "5"}, KeyNameEntry{Key::Num6, "6"},
    KeyNameEntry{Key::Num7, "7"}, KeyNameEntry{Key::Num8, "8"}, KeyNameEntry{Key::Num9, "9"},
    KeyNameEntry{Key::Num0, "0"},
    KeyNameEntry{Key::Return, "Return"}, KeyNameEntry{Key::Escape, "Escape"},
    KeyNameEntry{Key::Backspace, "Backspace"}, KeyNameEntry{Key::Tab, "Tab"},
    KeyNameEntry{Key::Space, "Space"}, KeyNameEntry{Key::Minus, "Minus"},
    KeyNameEntry{Key::Equals, "Equals"}, KeyNameEntry{Key::LeftBracket, "LeftBracket"},
    KeyNameEntry{Key::RightBracket, "RightBracket"}, KeyNameEntry{Key::Backslash, "Backslash"},
    KeyNameEntry{Key::Semicolon, "Semicolon"}, KeyNameEntry{Key::Apostrophe, "Apostrophe"},
    KeyNameEntry{Key::Grave, "Grave"}, KeyNameEntry{Key::Comma, "Comma"},
    KeyNameEntry{Key::Period, "Period"}, KeyNameEntry{Key::Slash, "Slash"},
    KeyNameEntry{Key::F1, "F1"}, KeyNameEntry{Key::F2, "F2"}, KeyNameEntry{Key::F3, "F3"},
    KeyNameEntry{Key::F4, "F4"}, KeyNameEntry{Key::F5, "F5"}, KeyNameEntry{Key::F6, "F6"},
    KeyNameEntry{Key::F7, "F7"}, KeyNameEntry{Key::F8, "F8"}, KeyNameEntry{Key::F9, "F9"},
    KeyNameEntry{Key::F10, "F10"}, KeyNameEntry{Key::F11, "F11"}, KeyNameEntry{Key::F12, "F12"},
    KeyNameEntry{Key::Insert, "Insert"}, KeyNameEntry{Key::Home, "Home"},
    KeyNameEntry{Key::PageUp, "PageUp"}, KeyNameEntry{Key::Delete, "Delete"},
    KeyNameEntry{Key::End, "End"}, KeyNameEntry{Key::PageDown, "PageDown"},
    KeyNameEntry{Key::Right, "Right"}, KeyNameEntry{Key::Left, "Left"},
    KeyNameEntry{Key::Down, "Down"}, KeyNameEntry{Key::Up, "Up"},
    KeyNameEntry{Key::LeftCtrl, "LeftCtrl"}, KeyNameEntry{Key::LeftShift, "LeftShift"},
    KeyNameEntry{Key::LeftAlt, "LeftAlt"}, KeyNameEntry{Key::RightCtrl, "RightCtrl"},
    KeyNameEntry{Key::RightShift, "RightShift"}, KeyNameEntry{Key::RightAlt, "RightAlt"},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  // Equal lengths let the loop index both views with one counter, and keep "Left" from matching
  // "LeftCtrl".
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts are needed because std::tolower is undefined for negative values other than EOF,
    // and a plain char holding a non-ASCII byte can be negative.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view KeyName(Key key) {
  for (const auto& entry : kNames) {
    if (entry.key == key) return entry.name;
  }
  // Key::Unknown has no table entry and ends up here, as does any value without a name. The text
  // does not convert back: KeyFromName("Unknown") returns nullopt.
  return "Unknown";
}

// The whole name has to match apart from case: "space" gives Key::Space, but "space " with a
// trailing blank gives nullopt, which the caller must handle.
std::optional<Key> KeyFromName(std::string_view name) {
  for (const auto& entry : kNames) {
    if (EqualNoCase(entry.name, name)) return entry.key;
  }
  return std::nullopt;
}

}  // namespace engine
