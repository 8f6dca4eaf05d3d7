#include "game/taxi/NavigationTipItem.h"

#include <algorithm>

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

float NavigationTipItem::Ahead(const engine::Vec3& targetPos, const engine::Vec3& cameraPos, const engine::Vec3& cameraForward) {
  return (targetPos.x - cameraPos.x) * cameraForward.x + (targetPos.z - cameraPos.z) * cameraForward.z;
}

engine::Vec2 NavigationTipItem::ClampPosInScreen(engine::Vec2 projected, engine::Vec2 screen, float ahead) {
  float x = std::min(projected.x, screen.x - kMargin);
  if (projected.x < kMargin) x = kMargin;
  float y = 0.0f;
  if (ahead < 0.0f) {
    x = screen.x - x;
    y = kMargin;
  } else {
    y = std::clamp(projected.y, kMargin, std::max(kMargin, screen.y - kMargin));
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
    const engine::Vec2 place = ClampPosInScreen({p.x, screen.y - p.y}, screen, Ahead(targetPos, cam.position(), cam.forward()));
    // The margin is kept in pixels whatever the canvas's scale, so the marker is placed by
    // its screen point in the parent's own units.
    if (auto local = parent->ScreenToLocal(place)) transform().SetLocalPosition({local->x, local->y, 0.0f});
  }
  if (engine::ui::Text* text = tipTxt.Get())
    text->text = UtilsTool::ConvertMetersToKmeters(NavigationTipManager::Instance().GetTaskTipDistnce(targetPos));
}
