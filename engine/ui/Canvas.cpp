/*
 * Fits a root canvas to the screen and registers enabled canvases with the UiService.
 * PixelsPerUnit supplies the one scale that both the Transform and the rectangle's size are worked
 * out from, so size times scale gives back the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SameBits.h"
#include "engine/ui/UiRoles.h"
#include "engine/ui/UiService.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {
namespace {

// The rotation SetLocalRotation(QuatIdentity()) leaves in a Transform.
const Quat kUpright = glm::normalize(QuatIdentity());

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) { t.Field("sortOrder", &Canvas::sortOrder); }

void Canvas::Awake() { object().GetOrAddComponent<RectTransform>(); }

void Canvas::OnEnable() { UiService::Get().RegisterCanvas(*this); }

void Canvas::OnDisable() {
  if (UiService* ui = UiService::Find()) ui->UnregisterCanvas(*this);
}

RectTransform& Canvas::rectTransform() { return object().GetOrAddComponent<RectTransform>(); }

// Starts at the parent, so the canvas does not count itself, and looks through all ancestors, not
// just the nearest.
bool Canvas::isRootCanvas() const {
  for (const Object* p = object().parent(); p; p = p->parent())
    if (FindCanvas(*p)) return false;
  return true;
}

// A disabled scaler counts as none: one unit is then one pixel.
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
    // A canvas moved under another may still carry the flag from its time as a root.
    rt.driven_ = false;
    return;
  }
  ApplyRootScreen(rt, screen);
}

void Canvas::ApplyRootScreen(RectTransform& rt, Vec2 screen) {
  // For a 1920x1080 screen and s = 2, the position is (960, 540, 0), the scale (2, 2, 1) and the
  // driven size 960x540 units.
  const float s = PixelsPerUnit(screen);
  Transform& t = transform();
  // Unchanged parts are not written again, so the world poses below stay worked out.
  const Vec3 position(screen * 0.5f, 0.0f);
  if (!SameBits(position, t.localPosition())) t.SetLocalPosition(position);
  if (!SameBits(kUpright, t.localRotation())) t.SetLocalRotation(QuatIdentity());
  const Vec3 scale(s, s, 1.0f);
  if (!SameBits(scale, t.localScale())) t.SetLocalScale(scale);
  rt.driven_ = true;
  rt.drivenSize_ = screen / s;
  rt.pivot_ = Vec2(0.5f);
  rt.written_.reset();
}

// Does what the nested branch of ApplyScreen does, without the walk up the parents.
void Canvas::ApplyNested() { rectTransform().driven_ = false; }

}  // namespace engine::ui
