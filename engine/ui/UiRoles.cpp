#include "engine/ui/UiRoles.h"

#include <cstdint>
#include <deque>
#include <typeinfo>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

template <class T>
std::ptrdiff_t OffsetOf(Component& c) {
  T* to = dynamic_cast<T*>(&c);
  return to ? reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(&c) : UiRoles::kNone;
}

UiRoles Find(Component& c) {
  UiRoles r;
  r.rectTransform = OffsetOf<RectTransform>(c);
  r.graphic = OffsetOf<Graphic>(c);
  r.canvasGroup = OffsetOf<CanvasGroup>(c);
  r.rectMask = OffsetOf<RectMask>(c);
  r.canvas = OffsetOf<Canvas>(c);
  return r;
}

// Open addressing on the type_info address, kept at most half full.
class RoleTable {
 public:
  const UiRoles& Get(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (std::size_t i = Slot(type);; i = (i + 1) & mask_) {
      Entry& e = slots_[i];
      if (e.type == type) return *e.roles;
      if (!e.type) return Add(i, type, const_cast<Component&>(component));
    }
  }

 private:
  struct Entry {
    const std::type_info* type = nullptr;
    const UiRoles* roles = nullptr;
  };

  std::size_t Slot(const std::type_info* type) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(bits >> 40) & mask_;
  }

  const UiRoles& Add(std::size_t slot, const std::type_info* type, Component& component) {
    const UiRoles* roles = &known_.emplace_back(Find(component));
    slots_[slot] = Entry{type, roles};
    if (known_.size() * 2 > slots_.size()) Grow();
    return *roles;
  }

  void Grow() {
    std::vector<Entry> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Entry& e : old) {
      if (!e.type) continue;
      std::size_t i = Slot(e.type);
      while (slots_[i].type) i = (i + 1) & mask_;
      slots_[i] = e;
    }
  }

  std::vector<Entry> slots_ = std::vector<Entry>(64);
  std::size_t mask_ = 63;
  std::deque<UiRoles> known_;  // stable addresses for the slots
};

}  // namespace

const UiRoles& UiRoles::Of(const Component& component) {
  thread_local RoleTable table;
  return table.Get(component);
}

RectTransform* FindRectTransform(const Object& object) {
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
