#pragma once
// The parts a component plays in laying out and drawing a canvas: the object's rectangle, a
// graphic, a canvas group, a mask, a canvas. The layout pass asks this of every component of
// every UI object several times a frame, so it must be cheaper than a cast per part.
//
// Which parts a component plays, and where each part sits inside it, depend only on its most
// derived type. They are found once per type with dynamic_cast and kept in a small table keyed
// by the type (one probe of a power-of-two table; the UI meets a few dozen types).
#include <cstddef>
#include <limits>

#include "engine/core/Component.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;

struct UiRoles {
  static constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
  // How far each part sits from the Component base, or kNone when the type does not play it.
  std::ptrdiff_t rectTransform = kNone;
  std::ptrdiff_t graphic = kNone;
  std::ptrdiff_t canvasGroup = kNone;
  std::ptrdiff_t rectMask = kNone;
  std::ptrdiff_t canvas = kNone;

  // The parts of `component`'s type.
  static const UiRoles& Of(const Component& component);

  template <class T>
  static T* Part(Component* component, std::ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
  }
  template <class T>
  static const T* Part(const Component* component, std::ptrdiff_t offset) {
    return offset == kNone ? nullptr : reinterpret_cast<const T*>(reinterpret_cast<const char*>(component) + offset);
  }
};

// As object.GetComponent<T>() for the UI's own parts, without a cast per component.
RectTransform* FindRectTransform(const Object& object);
Canvas* FindCanvas(const Object& object);

}  // namespace engine::ui
