#pragma once
// The parts a component plays in laying out and drawing a canvas: the object's rectangle, a
// graphic, a canvas group, a mask, a canvas. The layout pass asks this of every component of
// every UI object several times a frame, so it must be cheaper than a cast per part.
//
// Which parts a component plays, and where each part sits inside it, depend only on its most
// derived type. They are found once per type with dynamic_cast and kept in a small table
// indexed by the type's address (probing on to the next slot when one is taken), plain data so
// that reaching it costs no thread-local set-up. A table that is half full sends further types
// to a map of every type met.
#include <cstdint>
#include <limits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/TypeSlot.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;

struct UiRoles {
  static constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
  // How far each part sits from the Component base in bytes, or kNone when the type does not
  // play it.
  std::int32_t rectTransform = kNone;
  std::int32_t graphic = kNone;
  std::int32_t canvasGroup = kNone;
  std::int32_t rectMask = kNone;
  std::int32_t canvas = kNone;

  // The parts of `component`'s type.
  static UiRoles Of(const Component& component);

  template <class T>
  static T* Part(Component* component, std::int32_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
  }
  template <class T>
  static const T* Part(const Component* component, std::int32_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<const char*>(component) + offset);
  }
};

namespace ui_roles_detail {

struct Slot {
  const std::type_info* type = nullptr;
  UiRoles roles;
};
constexpr int kSlotBits = 8;
constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
constexpr std::size_t kMaxTypes = kSlots / 2;

struct Table {
  Slot slots[kSlots];
  std::size_t used = 0;
};
inline Table& TableOfThread() {
  thread_local Table table;
  return table;
}

// The parts of a type met for the first time, kept in `empty` while the table is less than
// half full (else every later look-up of the type comes here, to a map of all types met).
UiRoles Learn(Table& table, Slot& empty, const Component& component);

}  // namespace ui_roles_detail

inline UiRoles UiRoles::Of(const Component& component) {
  using namespace ui_roles_detail;
  const std::type_info* type = &typeid(component);
  Table& table = TableOfThread();
  for (std::size_t i = TypeSlot<kSlotBits>(type);; i = (i + 1) % kSlots) {
    Slot& slot = table.slots[i];
    if (slot.type == type) return slot.roles;
    if (!slot.type) return Learn(table, slot, component);
  }
}

// As object.GetComponent<T>() for the UI's own parts, without a cast per component.
RectTransform* FindRectTransform(const Object& object);
Canvas* FindCanvas(const Object& object);

}  // namespace engine::ui
