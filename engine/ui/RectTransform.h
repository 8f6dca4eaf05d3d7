#pragma once
// The layout of a UI object: a rectangle placed in its parent's rectangle by anchors (fractions
// of the parent's size), a pivot (fraction of its own size), an anchored position and a size
// delta, all in canvas units with y up. The object's Transform follows the layout: its local
// position is the pivot's place in the parent (relative to the parent's pivot), while its scale
// and rotation stay the object's own and apply around the pivot. Moving the Transform directly
// (a position tween, say) moves the rectangle: the move is taken into the anchored position at
// the next layout.
//
// Under a screen canvas world positions are screen pixels from the lower-left corner, y up.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/ui/SameBits.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;

class RectTransform : public PassiveComponent {
 public:
  const char* TypeName() const override { return "RectTransform"; }
  static void Reflect(TypeBuilder<RectTransform>& t);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  // Corners relative to the anchors: lower-left and upper-right.
  Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1.0f) - pivot_); }

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);  // keeps the anchored position, so the rectangle moves around the pivot
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetOffsetMin(Vec2 v);  // keeps the upper-right corner
  void SetOffsetMax(Vec2 v);  // keeps the lower-left corner
  // SetAnchors, SetOffsetMin and SetOffsetMax in that order, with one layout of the subtree
  // at the end instead of one after each (the result is the same).
  void SetAnchorsAndOffsets(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);
  // Size in canvas units whatever the anchors (the size delta is worked out from the parent).
  void SetSize(Vec2 size);

  // The rectangle in own units, measured from the pivot.
  UiRect rect() const;
  Vec2 size() const { return rect().size; }
  // The parent's rectangle in the parent's own units (a plain parent lends its own parent's).
  UiRect ParentRect() const;

  // World corners (screen pixels under a screen canvas): lower-left, upper-left, upper-right,
  // lower-right. The layout of this object and its parents is brought up to date first.
  std::array<Vec2, 4> WorldCorners();
  // Bounds of the world corners.
  UiRect WorldRect();
  // A screen point (pixels, y up) in own units from the pivot; none when the rectangle is
  // scaled to nothing.
  std::optional<Vec2> ScreenToLocal(Vec2 screen);
  bool ContainsScreenPoint(Vec2 screen);

  // Brings this object's and its parents' Transforms up to date with the layout.
  void UpdateLayoutUpwards();

  // Layout pass: absorbs direct Transform moves, writes the pivot's place into the Transform
  // and returns the rectangle (from the pivot) for the children.
  UiRect ApplyLayout(const UiRect& parentRect);

  // The rectangle of any object in its own units: its RectTransform's, or for a plain object
  // its parent's, moved by the object's local position.
  static UiRect LocalRectOf(const Object& object);

 private:
  friend class Canvas;

  Vec2 SizeIn(const UiRect& parent) const;
  Vec2 PivotPositionIn(const UiRect& parent) const;
  // Takes a direct move of the Transform since the last write into the anchored position.
  void AbsorbTransformMove();
  void Relayout();  // after a setter: this object and its subtree
  // The offset changes of SetOffsetMin and SetOffsetMax, without their absorb and layout.
  void KeepOffsetMaxAndSetMin(Vec2 v);
  void KeepOffsetMinAndSetMax(Vec2 v);
  // UpdateLayoutUpwards, returning the rectangle of this object's first rect transform.
  UiRect LayOutUpwards();

  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0.0f};
  Vec2 sizeDelta_{100.0f};

  // A root canvas sets its rectangle to the screen.
  bool driven_ = false;
  Vec2 drivenSize_{0.0f};
  // The local position last written, to tell a direct move of the Transform. A fresh object
  // (or a copy) has none: it takes its place from the layout, not from its Transform.
  std::optional<Vec2> written_;
};

// The layout pass runs these for every UI object several times a frame: inline.
inline Vec2 RectTransform::SizeIn(const UiRect& parent) const {
  if (driven_) return drivenSize_;
  return parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
}

inline Vec2 RectTransform::PivotPositionIn(const UiRect& parent) const {
  const Vec2 aMin = parent.position + parent.size * anchorMin_;
  const Vec2 aMax = parent.position + parent.size * anchorMax_;
  return aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
}

inline void RectTransform::AbsorbTransformMove() {
  if (driven_ || !written_) return;
  const Vec2 now(transform().localPosition());
  if (now != *written_) {
    anchoredPosition_ += now - *written_;
    written_ = now;
  }
}

inline UiRect RectTransform::ApplyLayout(const UiRect& parentRect) {
  if (driven_) return UiRect{-pivot_ * drivenSize_, drivenSize_};
  AbsorbTransformMove();
  const Vec2 p = PivotPositionIn(parentRect);
  Transform& t = transform();
  const Vec3 place(p, t.localPosition().z);
  // An unchanged place is not written again, so the world poses below stay worked out.
  if (!SameBits(place, t.localPosition())) t.SetLocalPosition(place);
  written_ = p;
  const Vec2 size = SizeIn(parentRect);
  return UiRect{-pivot_ * size, size};
}

}  // namespace engine::ui
