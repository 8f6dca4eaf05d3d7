#pragma once
// An on-screen marker that points at a world point of a taxi order and shows its straight-line
// distance from the player's car. Every second frame it follows the point's projection through
// the base camera, kept 50 pixels inside the screen's edges; a point behind the camera is shown
// on the bottom margin at the mirrored x.
//
// Template contract: the root carries this component and its RectTransform; its children
// "tipImg" (an Image) and "tipTxt" (a Text).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NavigationTipItem : public engine::Component {
 public:
  static constexpr float kMargin = 50.0f;  // pixels kept free on every side

  engine::Handle<engine::ui::RectTransform> selfRectTransform;
  engine::Handle<engine::ui::Image> tipImg;
  engine::Handle<engine::ui::Text> tipTxt;
  engine::Vec3 targetPos{0.0f};
  int currentTime = 0;  // frames since the last update; kept when the marker is reused
  engine::Handle<engine::ui::RectTransform> parentRect;
  bool isInit = false;

  const char* TypeName() const override { return "NavigationTipItem"; }
  static void Reflect(engine::TypeBuilder<NavigationTipItem>& t);

  // Places the marker and writes its distance.
  void UpdatePos();

  // How far the point lies ahead of the camera along its horizontal forward direction (m);
  // negative behind it. A camera looking straight down has everything ahead.
  static float Ahead(const engine::Vec3& targetPos, const engine::Vec3& cameraPos, const engine::Vec3& cameraForward);
  // The marker's place in screen pixels (from the lower-left, y up) for the point's projection
  // `projected` on a `screen`-sized screen.
  static engine::Vec2 ClampPosInScreen(engine::Vec2 projected, engine::Vec2 screen, float ahead);

 protected:
  void Update() override;
};
