#pragma once
// Base of everything a canvas draws (images, texts). A graphic fills its object's rectangle,
// tinted by its colour, and is a pointer target unless told otherwise.
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/UiDrawContext.h"

namespace engine::ui {

class RectTransform;

class Graphic : public PassiveComponent {
 public:
  render::Color color{1.0f};
  bool raycastTarget = true;  // pointers stop at it (and reach its object's handlers)

  RectTransform& rectTransform();

  // Selectables tint their target graphic for their states; multiplies `color`.
  render::Color tint() const { return tint_; }
  void SetTint(render::Color tint) { tint_ = tint; }
  render::Color DrawColor() const { return color * tint_; }

  // Appends this graphic's quads.
  virtual void Populate(UiDrawContext& ctx) = 0;
  // Whether a point of the graphic's own units hits it (its rectangle by default).
  virtual bool HitTest(const UiRect& rect, Vec2 local) const { return rect.Contains(local); }

 protected:
  void Awake() override;
  template <class T>
  static void ReflectGraphic(TypeBuilder<T>& t) {
    t.Field("color", static_cast<render::Color T::*>(&Graphic::color))
        .Field("raycastTarget", static_cast<bool T::*>(&Graphic::raycastTarget));
  }

 private:
  render::Color tint_{1.0f};
};

}  // namespace engine::ui
