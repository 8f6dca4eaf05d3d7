#pragma once
// An on-screen marker that points at a world point of a taxi order and shows its straight-line
// distance from the player's car. Every second frame it follows the point's projection through
// the base camera, kept whole inside its parent's rectangle (the game screen lays that out clear
// of the mirrors and the driving controls, away from the screen's edges); a point behind the
// camera is shown on the area's bottom edge at the x mirrored across the area.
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
#include "engine/ui/UiRect.h"

class NavigationTipItem : public engine::Component {
 public:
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
  // `projected`, such that the marker stays whole inside `area` (pixels too): the marker reaches
  // `reachLow` pixels left of and below its place and `reachHigh` right of and above it. An area
  // too small for the marker gives its lower-left limit.
  static engine::Vec2 ClampPosInScreen(engine::Vec2 projected, const engine::ui::UiRect& area, engine::Vec2 reachLow,
                                       engine::Vec2 reachHigh, float ahead);

 protected:
  void Update() override;
};
