#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.Field("sortOrder", &Canvas::sortOrder); }

void Canvas::Awake() { object().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() { UiService::Get().RegisterCanvas(*this); }

void Canvas::OnDisable() {
  if (UiService* ui = UiService::Find()) ui->UnregisterCanvas(*this);
}

RectTransform& Canvas::rectTransform() { return object().GetOrAddComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
  for (const Object* p = object().parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::PixelsPerUnit(Vec2 screen) const {
  if (const CanvasScaler* scaler = object().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    return scaler->PixelsPerUnit(screen);
  return 1.0f;
}

float Canvas::scaleFactor() const { return PixelsPerUnit(UiService::Get().ScreenSize()); }

Vec2 Canvas::size() const {
  const Vec2 screen = UiService::Get().ScreenSize();
  return screen / PixelsPerUnit(screen);
}

void Canvas::ApplyScreen(Vec2 screen) {
  RectTransform& rt = rectTransform();
  if (!isRootCanvas()) {
    rt.driven_ = false;
    return;
  }
  const float s = PixelsPerUnit(screen);
  Transform& t = transform();
  t.SetLocalPosition(Vec3(screen * 0.5f, 0.0f));
  t.SetLocalRotation(QuatIdentity());
  t.SetLocalScale(Vec3(s, s, 1.0f));
  rt.driven_ = true;
  rt.drivenSize_ = screen / s;
  rt.pivot_ = Vec2(0.5f);
  rt.written_.reset();
}

}  // namespace engine::ui
