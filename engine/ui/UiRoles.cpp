/*
 * Works out which UI parts a component type has and where they sit, and finds an object's
 * rectangle or canvas with the result. UiRoles::Of calls Learn when its probe meets an empty slot;
 * Learn casts once per type and thread, then fills that slot if there is room.
 */
#include "engine/ui/UiRoles.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

template <class T>
std::int32_t OffsetOf(Component& c) {
  T* to = dynamic_cast<T*>(&c);
  if (!to) return UiRoles::kNone;
  const auto offset = reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(&c);
  // The smallest 32-bit value is reserved for kNone. Other negative offsets are valid, as a part
  // may lie before the Component base.
  if (offset <= UiRoles::kNone || offset > std::numeric_limits<std::int32_t>::max())
    throw std::logic_error("UiRoles: a part lies too far inside its component");
  return static_cast<std::int32_t>(offset);
}

}  // namespace

UiRoles ui_roles_detail::Learn(Table& table, Slot& empty, const Component& component) {
  const std::type_info* type = &typeid(component);
  thread_local std::unordered_map<const std::type_info*, UiRoles> known;
  auto it = known.find(type);
  if (it == known.end()) {
    auto& c = const_cast<Component&>(component);
    UiRoles r;
    r.rectTransform = OffsetOf<RectTransform>(c);
    r.graphic = OffsetOf<Graphic>(c);
    r.canvasGroup = OffsetOf<CanvasGroup>(c);
    r.rectMask = OffsetOf<RectMask>(c);
    r.canvas = OffsetOf<Canvas>(c);
    it = known.emplace(type, r).first;
  }
  // Stopping at 128 of 256 slots keeps empty ones in the table, which the endless probe loop in
  // UiRoles::Of needs in order to end.
  if (table.used < kMaxTypes) {
    empty = Slot{type, it->second};
    ++table.used;
  }
  return it->second;
}

RectTransform* FindRectTransform(const Object& object) {
  // The first match in component order wins.
  for (const auto& c : object.components())
    if (auto* rt = UiRoles::Part<RectTransform>(c.get(), UiRoles::Of(*c).rectTransform)) return rt;
  return nullptr;
}

Canvas* FindCanvas(const Object& object) {
  for (const auto& c : object.components())
    if (auto* canvas = UiRoles::Part<Canvas>(c.get(), UiRoles::Of(*c).canvas)) return canvas;
  return nullptr;
}

}  // namespace engine::ui
