/*
 * Keeps an on-screen marker over a world position and writes the distance beside it. Every second
 * Update projects the target through the game camera, clamps the point so the whole marker stays
 * inside the parent's rectangle, and converts it to the parent's local units. A target behind the
 * camera is shown at the lower edge instead.
 */
#include "game/taxi/NavigationTipItem.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/ui/UiService.h"
#include "game/core/UtilsTool.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/vehicle/cameras/GameCamera.h"

void NavigationTipItem::Reflect(engine::TypeBuilder<NavigationTipItem>& t) {
  t.Field("selfRectTransform", &NavigationTipItem::selfRectTransform)
      .Field("tipImg", &NavigationTipItem::tipImg)
      .Field("tipTxt", &NavigationTipItem::tipTxt);
}

void NavigationTipItem::Update() {
  if (!isInit) return;
  if (++currentTime >= 2) {
    currentTime = 0;
    UpdatePos();
  }
}

// Dot product on the ground plane, height ignored: positive in front of the camera, negative
// behind it.
float NavigationTipItem::Ahead(const engine::Vec3& targetPos, const engine::Vec3& cameraPos, const engine::Vec3& cameraForward) {
  return (targetPos.x - cameraPos.x) * cameraForward.x + (targetPos.z - cameraPos.z) * cameraForward.z;
}

engine::Vec2 NavigationTipItem::ClampPosInScreen(engine::Vec2 projected, const engine::ui::UiRect& area,
                                                 engine::Vec2 reachLow, engine::Vec2 reachHigh, float ahead) {
  const engine::Vec2 lo = area.min() + reachLow;
  // The max keeps hi from falling below lo when the area is smaller than the marker; std::clamp
  // needs that order.
  const engine::Vec2 hi = glm::max(lo, area.max() - reachHigh);
  float x = std::min(projected.x, hi.x);
  if (projected.x < lo.x) x = lo.x;
  float y = 0.0f;
  if (ahead < 0.0f) {
    // Mirrors x within the limits. With limits 40 and 1880, a target behind that projects to x =
    // 300 is placed at 40 + 1880 - 300 = 1620, on the lower edge.
    x = lo.x + hi.x - x;
    y = lo.y;
  } else {
    y = std::clamp(projected.y, lo.y, hi.y);
  }
  return {x, y};
}

void NavigationTipItem::UpdatePos() {
  GameCamera* rig = GameCamera::InstanceNotAutoCreate();
  engine::CameraComponent* camera = rig ? rig->baseCamera.Get() : nullptr;
  engine::ui::RectTransform* parent = parentRect.Get();
  if (camera && parent) {
    // The camera counts pixels from the top-left; the canvas from the lower-left.
    const engine::Vec2 screen = engine::ui::UiService::Get().ScreenSize();
    const engine::Vec3 p = camera->WorldToScreenPoint(targetPos);
    const engine::Transform& cam = camera->transform();
    // How far the marker's own rectangle reaches round the point it is placed at, in pixels.
    engine::Vec2 reachLow(0.0f), reachHigh(0.0f);
    engine::ui::RectTransform* self = selfRectTransform.Get();
    if (!self) self = object().GetComponent<engine::ui::RectTransform>();
    if (self) {
      const engine::ui::UiRect drawn = self->WorldRect();
      const engine::Vec2 at(transform().position());
      // Never below zero: if the placing point lies outside the drawn rectangle, the allowed area
      // does not grow past the parent's.
      reachLow = glm::max(engine::Vec2(0.0f), at - drawn.min());
      reachHigh = glm::max(engine::Vec2(0.0f), drawn.max() - at);
    }
    const engine::Vec2 place = ClampPosInScreen({p.x, screen.y - p.y}, parent->WorldRect(), reachLow, reachHigh,
                                                Ahead(targetPos, cam.position(), cam.forward()));
    // The marker is placed by its screen point in the parent's own units, whatever the canvas's
    // scale.
    if (auto local = parent->ScreenToLocal(place)) transform().SetLocalPosition({local->x, local->y, 0.0f});
  }
  // Outside the camera test, so the distance is refreshed even when the marker cannot be placed.
  if (engine::ui::Text* text = tipTxt.Get())
    text->text = UtilsTool::ConvertMetersToKmeters(NavigationTipManager::Instance().GetTaskTipDistnce(targetPos));
}
