#include "game/devtools/TestWorldUI.h"

#include "engine/ui/UiService.h"

void TestWorldUI::Follow() {
  engine::Object* target = go.Get();
  engine::CameraComponent* camera = cameraPlayer.Get();
  engine::ui::Image* follower = image.Get();
  if (!target || !camera || !follower) return;
  // The camera answers in pixels from the top-left; a screen canvas places objects in pixels
  // from the bottom-left.
  const engine::Vec3 p = camera->WorldToScreenPoint(target->transform().position());
  const engine::Vec2 screen = engine::ui::UiService::Get().InputToScreen(engine::Vec2(p.x, p.y));
  follower->transform().SetPosition(engine::Vec3(screen, 0.0f));
}
