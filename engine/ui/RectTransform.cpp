#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/SameBits.h"
#include "engine/ui/UiRoles.h"
#include "engine/ui/UiService.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine::ui {
namespace {

void RelayoutSubtree(Object& o, const UiRect& parentRect) {
  UiRect own;
  if (auto* rt = FindRectTransform(o)) {
    own = rt->ApplyLayout(parentRect);
  } else {
    own = parentRect;
    own.position -= Vec2(o.transform().localPosition());
  }
  for (const auto& child : o.children()) RelayoutSubtree(*child, own);
}

// Lays out `o` after its parents up to `top`, which sits in an empty rectangle; returns the
// rectangle of `o` for its children.
UiRect LayoutChain(Object& o, const Object& top) {
  UiRect r{};
  if (&o != &top) r = LayoutChain(*o.parent(), top);
  if (auto* rt = FindRectTransform(o)) return rt->ApplyLayout(r);
  r.position -= Vec2(o.transform().localPosition());
  return r;
}

}  // namespace

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_);
}

UiRect RectTransform::LocalRectOf(const Object& object) {
  if (auto* rt = FindRectTransform(object)) return rt->rect();
  if (!object.parent()) return UiRect{};
  UiRect r = LocalRectOf(*object.parent());
  r.position -= Vec2(object.transform().localPosition());
  return r;
}

UiRect RectTransform::ParentRect() const {
  if (driven_) return UiRect{};
  const Object* parent = object().parent();
  return parent ? LocalRectOf(*parent) : UiRect{};
}

UiRect RectTransform::rect() const {
  const Vec2 size = SizeIn(ParentRect());
  return UiRect{-pivot_ * size, size};
}

void RectTransform::UpdateLayoutUpwards() { LayOutUpwards(); }

UiRect RectTransform::LayOutUpwards() {
  // Start at the topmost canvas: it maps its rectangle onto the screen.
  Object* top = &object();
  Canvas* canvas = nullptr;
  for (Object* o = &object(); o; o = o->parent()) {
    if (Canvas* c = FindCanvas(*o)) {
      top = o;
      canvas = c;
    } else if (!canvas && !o->parent()) {
      top = o;
    }
  }
  // The topmost canvas has no canvas above it: a root.
  if (canvas) canvas->ApplyRootScreen(canvas->rectTransform(), UiService::Get().ScreenSize());
  return LayoutChain(object(), *top);
}

void RectTransform::Relayout() {
  // The chain's last step is this object's rectangle, the one rect() would work out again
  // from its parents (unless another rect transform comes first on the object).
  const UiRect chained = LayOutUpwards();
  const UiRect own = FindRectTransform(object()) == this ? chained : rect();
  for (const auto& child : object().children()) RelayoutSubtree(*child, own);
}

void RectTransform::SetAnchorMin(Vec2 v) {
  AbsorbTransformMove();
  anchorMin_ = v;
  Relayout();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  AbsorbTransformMove();
  anchorMax_ = v;
  Relayout();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  AbsorbTransformMove();
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}
void RectTransform::SetPivot(Vec2 v) {
  AbsorbTransformMove();
  pivot_ = v;
  Relayout();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  AbsorbTransformMove();
  anchoredPosition_ = v;
  Relayout();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  AbsorbTransformMove();
  sizeDelta_ = v;
  Relayout();
}
void RectTransform::KeepOffsetMaxAndSetMin(Vec2 v) {
  const Vec2 max = offsetMax();
  sizeDelta_ = max - v;
  anchoredPosition_ = v + sizeDelta_ * pivot_;
}
void RectTransform::KeepOffsetMinAndSetMax(Vec2 v) {
  const Vec2 min = offsetMin();
  sizeDelta_ = v - min;
  anchoredPosition_ = min + sizeDelta_ * pivot_;
}
void RectTransform::SetOffsetMin(Vec2 v) {
  AbsorbTransformMove();
  KeepOffsetMaxAndSetMin(v);
  Relayout();
}
void RectTransform::SetOffsetMax(Vec2 v) {
  AbsorbTransformMove();
  KeepOffsetMinAndSetMax(v);
  Relayout();
}
void RectTransform::SetAnchorsAndOffsets(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
  // One absorb does for the three setters: after it the Transform holds the place last
  // written, as it does after each of their layouts, so their own absorbs would change nothing.
  AbsorbTransformMove();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  KeepOffsetMaxAndSetMin(offsetMin);
  KeepOffsetMinAndSetMax(offsetMax);
  Relayout();
}
void RectTransform::SetSize(Vec2 size) {
  AbsorbTransformMove();
  sizeDelta_ = size - ParentRect().size * (anchorMax_ - anchorMin_);
  Relayout();
}

std::array<Vec2, 4> RectTransform::WorldCorners() {
  UpdateLayoutUpwards();
  const UiRect r = rect();
  const Mat4 m = transform().localToWorldMatrix();
  const Vec2 local[4] = {r.min(), Vec2(r.xMin(), r.yMax()), r.max(), Vec2(r.xMax(), r.yMin())};
  std::array<Vec2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = Vec2(m * Vec4(local[i], 0.0f, 1.0f));
  return out;
}

UiRect RectTransform::WorldRect() {
  const auto c = WorldCorners();
  Vec2 lo = c[0], hi = c[0];
  for (const Vec2& p : c) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return UiRect::MinMax(lo, hi);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) {
  UpdateLayoutUpwards();
  const Mat4 m = transform().localToWorldMatrix();
  // The UI is flat: solve the 2D part of the matrix.
  const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-12f || !std::isfinite(det)) return std::nullopt;
  const Vec2 q = screen - Vec2(m[3][0], m[3][1]);
  return Vec2((d * q.x - b * q.y) / det, (-c * q.x + a * q.y) / det);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
  const auto local = ScreenToLocal(screen);
  return local && rect().Contains(*local);
}

}  // namespace engine::ui
