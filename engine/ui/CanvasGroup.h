#pragma once
// Settings for a whole branch of a UI tree: its opacity, whether its widgets take input, and
// whether its graphics catch pointers at all (a fading panel can let touches through).
#include "engine/core/Component.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;           // multiplies the opacity of everything below
  bool interactable = true;     // false: widgets below ignore input
  bool blocksRaycasts = true;   // false: graphics below are not pointer targets
  bool ignoreParentGroups = false;

  const char* TypeName() const override { return "CanvasGroup"; }
  static void Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }
};

}  // namespace engine::ui
