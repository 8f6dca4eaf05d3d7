#pragma once
// A screen-space overlay canvas: the root of a UI tree drawn over the 3D view. Its rectangle
// is the whole screen in canvas units (see CanvasScaler); canvases draw in ascending sort order,
// so a higher one covers a lower one and takes pointers first. A Canvas below another canvas
// adds nothing: its objects belong to the outer canvas.
#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"

namespace engine::ui {

class CanvasScaler;
class RectTransform;

class Canvas : public Component {
 public:
  int sortOrder = 0;

  const char* TypeName() const override { return "Canvas"; }
  static void Reflect(TypeBuilder<Canvas>& t);

  // Not inside another canvas.
  bool isRootCanvas() const;
  // Screen pixels per canvas unit on the current screen.
  float scaleFactor() const;
  // The canvas in canvas units (the screen divided by the scale factor).
  Vec2 size() const;

  // Maps the canvas onto a screen of `screen` pixels: the Transform sits at the screen's
  // centre, scaled by the scale factor, so world positions below it are screen pixels, y up.
  void ApplyScreen(Vec2 screen);

  RectTransform& rectTransform();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float PixelsPerUnit(Vec2 screen) const;
  // ApplyScreen for a canvas known to be a root, with its rectangle.
  void ApplyRootScreen(RectTransform& rt, Vec2 screen);
  // ApplyScreen for a canvas known to be inside another.
  void ApplyNested();
  int serial_ = 0;  // registration order, for equal sort orders
  friend class UiService;
  friend class RectTransform;
};

}  // namespace engine::ui
