/*
 * Gives a graphic's object its RectTransform, at Awake and again on request if absent.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { object().GetOrAddComponent<RectTransform>(); }

RectTransform& Graphic::rectTransform() { return object().GetOrAddComponent<RectTransform>(); }

}  // namespace engine::ui
