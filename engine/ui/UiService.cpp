/*
 * Flattens the canvas trees into one list of graphics in drawing order and works from that list:
 * walked forwards it yields the quads, walked backwards it finds what lies under a pointer.
 * LayoutAll rebuilds the list through Visit, which carries rect, alpha, clip and raycast blocking
 * from parent to child. Drawing, input and the public raycasts share items_ and itemCount_, so
 * each runs LayoutAll before reading them. RaycastLaidOut does not, and relies on its caller
 * having done so.
 */
#include "engine/ui/UiService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/InputService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiGraphics.h"
#include "engine/ui/UiRoles.h"

namespace engine::ui {
namespace {

// All four corners are transformed because rotation can make any of them the extreme one: a 10 by
// 20 rect turned by 90 degrees gives bounds 20 wide and 10 high. At slanted angles the box is
// larger than the turned rect.
UiRect WorldBounds(const Mat4& world, const UiRect& r) {
  const Vec2 corners[4] = {r.min(), Vec2(r.xMin(), r.yMax()), r.max(), Vec2(r.xMax(), r.yMin())};
  Vec2 lo(0.0f), hi(0.0f);
  for (int i = 0; i < 4; ++i) {
    const Vec2 p(world * Vec4(corners[i], 0.0f, 1.0f));
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return UiRect::MinMax(lo, hi);
}

// Screen pixels (y up) to whole target pixels (y down), covering every touched pixel.
render::PixelRect ToPixelRect(const UiRect& r, float targetHeight) {
  const int x0 = static_cast<int>(std::floor(r.xMin()));
  const int x1 = static_cast<int>(std::ceil(r.xMax()));
  // Flipping y swaps the edges, so yMax gives the top row. With a height of 720, y from 10.2 to
  // 20.5 becomes 699.5 to 709.8, widened to 699 and 710, which is 11 rows.
  const int y0 = static_cast<int>(std::floor(targetHeight - r.yMax()));
  const int y1 = static_cast<int>(std::ceil(targetHeight - r.yMin()));
  return render::PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

UiService::UiService() : graphics_(std::make_unique<UiGraphics>()) {
  InputService::Get();  // the input state is read before the UI routes it
  inputHook_ = App::Current().AddStageHook(FrameStage::Input, [this] { OnInputStage(); });
  AttachRenderOverlay();
}

UiService::~UiService() {
  // The App may already be gone at this point, and its hooks with it.
  if (App::HasCurrent()) App::Current().RemoveStageHook(inputHook_);
  // The overlay is detached before graphics_ shuts down, so drawing cannot reach it afterwards.
  DetachRenderOverlay();
  graphics_->Shutdown(RendererStillBound());
}

UiService& UiService::Get() { return App::Current().Service<UiService>(); }

// Unlike Get, this copes with there being no current App and returns null then.
UiService* UiService::Find() { return App::HasCurrent() ? App::Current().FindService<UiService>() : nullptr; }

Vec2 UiService::ScreenSize() const {
  if (fixedScreen_) return *fixedScreen_;
  if (InputService* in = App::Current().FindService<InputService>()) {
    const Input& input = in->input();
    // A window that reports zero in either direction is passed over in favour of the last target
    // or the default.
    if (input.WindowWidth() > 0 && input.WindowHeight() > 0)
      return Vec2(static_cast<float>(input.WindowWidth()), static_cast<float>(input.WindowHeight()));
  }
  if (lastTarget_.x > 0.0f && lastTarget_.y > 0.0f) return lastTarget_;
  return kDefaultScreen;
}

void UiService::SetScreenSize(std::optional<Vec2> pixels) { fixedScreen_ = pixels; }

// Without a set area the rect is made anew on each call, so it follows changes of the screen size.
UiRect UiService::SafeArea() const { return safeArea_ ? *safeArea_ : UiRect{Vec2(0.0f), ScreenSize()}; }

void UiService::SetSafeArea(std::optional<UiRect> pixels) { safeArea_ = pixels; }

void UiService::RegisterCanvas(Canvas& canvas) {
  for (auto& h : canvases_)
    if (h.Get() == &canvas) return;
  // The serial breaks ties between equal sort orders. Registering a canvas twice keeps its first
  // serial; one that was unregistered and comes back gets a new one and is drawn after its equals.
  canvas.serial_ = nextCanvasSerial_++;
  canvases_.emplace_back(&canvas);
}

void UiService::UnregisterCanvas(Canvas& canvas) {
  // Handles whose canvas has died are swept out along with the given one.
  std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

std::vector<Canvas*> UiService::Canvases() const {
  std::vector<Canvas*> out;
  RootCanvases(out);
  return out;
}

void UiService::RootCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (const auto& h : canvases_)
    if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->IsUsable() && c->isRootCanvas())
      out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->serial_ < b->serial_;
  });
}

// The state comes by value, so what a group or mask changes here reaches this object and its
// children but never its siblings.
void UiService::Visit(Object& o, const UiRect& parentRect, VisitState st, bool nested) {
  if (!o.activeInHierarchy()) return;
  // One pass over the components (this runs for every UI object twice a frame).
  RectTransform* rt = nullptr;
  Canvas* canvas = nullptr;
  bool masks = false;
  // Marks where this object's own graphics begin. They are only collected during the component
  // loop and filled in after it, so a group counts for them even when it stands later in the
  // component list.
  const std::size_t firstGraphic = itemCount_;
  for (const auto& c : o.components()) {
    Component* comp = c.get();
    const UiRoles roles = UiRoles::Of(*comp);
    if (roles.rectTransform != UiRoles::kNone) {
      if (!rt) rt = UiRoles::Part<RectTransform>(comp, roles.rectTransform);
    } else if (roles.graphic != UiRoles::kNone) {
      auto* g = UiRoles::Part<Graphic>(comp, roles.graphic);
      if (g->isActiveAndEnabled()) NextItem(*g);
    } else if (roles.canvasGroup != UiRoles::kNone) {
      auto* group = UiRoles::Part<CanvasGroup>(comp, roles.canvasGroup);
      if (!group->enabled()) continue;
      // Such a group replaces the inherited alpha instead of multiplying it: under a parent at
      // 0.5, a group at 0.8 gives 0.8, where an ordinary one gives 0.4. The clip is inherited
      // either way.
      if (group->ignoreParentGroups) {
        st.alpha = group->alpha;
        st.blocksRaycasts = group->blocksRaycasts;
      } else {
        st.alpha *= group->alpha;
        st.blocksRaycasts = st.blocksRaycasts && group->blocksRaycasts;
      }
    } else if (roles.rectMask != UiRoles::kNone) {
      masks = masks || UiRoles::Part<RectMask>(comp, roles.rectMask)->enabled();
    } else if (roles.canvas != UiRoles::kNone) {
      if (!canvas) canvas = UiRoles::Part<Canvas>(comp, roles.canvas);
    }
  }
  // Every object below the root canvas's has a canvas above it.
  if (canvas && nested) canvas->ApplyNested();
  UiRect rect;
  if (rt) {
    rect = rt->ApplyLayout(parentRect);
  } else {
    rect = parentRect;
    // Without a RectTransform the object takes over its parent's rect, shifted into its own local
    // space: at local position (10, 5), a rect starting at (0, 0) starts at (-10, -5).
    rect.position -= Vec2(o.transform().localPosition());
  }
  // The Transform keeps this product (parent's world times the local matrix) until the
  // object or a parent changes, and the layout leaves unchanged places unwritten.
  const Mat4& world = o.transform().localToWorldMatrix();
  // Writes every field except the handle, which matters because a reused item still holds the
  // values of an earlier layout.
  for (std::size_t i = firstGraphic; i < itemCount_; ++i) {
    Item& item = items_[i];
    item.world = world;
    item.rect = rect;
    item.alpha = st.alpha;
    item.hasClip = st.hasClip;
    item.clip = st.clip;
    item.blocksRaycasts = st.blocksRaycasts;
  }
  // Done after the items are filled, so a mask clips the objects below it but not the graphics
  // beside it. Nested masks can only narrow the clip, and a rotated mask clips to its bounding
  // box.
  if (masks) {
    const UiRect r = WorldBounds(world, rect);
    st.clip = st.hasClip ? Intersect(st.clip, r) : r;
    st.hasClip = true;
  }
  for (std::size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i], rect, st, true);
}

void UiService::NextItem(Graphic& g) {
  if (itemCount_ == items_.size()) items_.emplace_back();
  Item& item = items_[itemCount_++];
  // Keep the handle of last frame's graphic in this place: making one costs a reference count.
  if (item.graphic.Get() != &g) item.graphic.Reset(&g);
}

void UiService::LayoutAll() {
  // Only the count is reset. The items stay allocated with their handles, which lets NextItem
  // reuse them.
  itemCount_ = 0;
  const Vec2 screen = ScreenSize();
  RootCanvases(roots_);
  for (Canvas* canvas : roots_) {
    // The root canvas takes its size from the screen before the walk, so the parent rect passed to
    // Visit can be empty.
    canvas->ApplyRootScreen(canvas->rectTransform(), screen);
    Visit(canvas->object(), UiRect{}, VisitState{}, false);
  }
}

bool UiService::HitItem(const Item& item, Vec2 screen) const {
  const Graphic* g = item.graphic.Get();
  if (!g || !g->raycastTarget || !item.blocksRaycasts || !g->isActiveAndEnabled() || !g->IsUsable()) return false;
  // The clip is in screen pixels, so it is tested before the point is taken into local space.
  if (item.hasClip && !item.clip.Contains(screen)) return false;
  const Mat4& m = item.world;
  const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
  const float det = a * d - b * c;
  // A world matrix that flattens the object, such as a scale of zero, has no inverse, so nothing
  // can be hit.
  if (std::abs(det) < 1e-12f || !std::isfinite(det)) return false;
  const Vec2 q = screen - Vec2(m[3][0], m[3][1]);
  // Inverts the 2D part of the matrix by hand. With scale 2 and origin (100, 50), the screen point
  // (110, 60) gives q = (10, 10), det = 4 and local (5, 5).
  const Vec2 local((d * q.x - b * q.y) / det, (-c * q.x + a * q.y) / det);
  return g->HitTest(item.rect, local);
}

Object* UiService::Raycast(Vec2 screen) {
  LayoutAll();
  return RaycastLaidOut(screen);
}

Object* UiService::RaycastLaidOut(Vec2 screen) const {
  // Runs backwards because the last item drawn lies on top; the loop form also copes with an empty
  // list and an unsigned index.
  for (std::size_t i = itemCount_; i-- > 0;)
    if (HitItem(items_[i], screen)) return &items_[i].graphic.Get()->object();
  return nullptr;
}

std::vector<Object*> UiService::RaycastAll(Vec2 screen) {
  LayoutAll();
  std::vector<Object*> out;
  for (std::size_t i = itemCount_; i-- > 0;)
    if (HitItem(items_[i], screen)) out.push_back(&items_[i].graphic.Get()->object());
  return out;
}

void UiService::OnInputStage() {
  Input& input = InputService::Get().input();
  LayoutAll();
  events_.Process(input, ScreenSize().y, [this](Vec2 p) { return RaycastLaidOut(p); }, App::Current().time().unscaledTime);
  // Looked up after Process, which may have changed the selection. A selected object that has
  // become inactive or unusable is deselected instead of updated.
  if (Selectable* s = events_.selected()) {
    if (s->isActiveAndEnabled() && s->IsUsable()) s->OnUpdateSelected(input);
    else events_.SetSelected(nullptr);
  }
}

void UiService::BuildQuads(render::DrawList& list, render::PixelSize target, render::Renderer& renderer, int rendererGeneration) {
  // Stored before the layout because ScreenSize may fall back to it.
  lastTarget_ = Vec2(static_cast<float>(target.width), static_cast<float>(target.height));
  graphics_->Bind(renderer, rendererGeneration);
  graphics_->Sweep();
  LayoutAll();
  const float height = ScreenSize().y;
  for (std::size_t i = 0; i < itemCount_; ++i) {
    const Item& item = items_[i];
    Graphic* g = item.graphic.Get();
    if (!g) continue;
    render::PixelRect clip;
    if (item.hasClip) {
      // This test uses the part of the mask that the graphic covers, while the clip handed on is
      // the whole mask rect.
      const UiRect visible = Intersect(item.clip, WorldBounds(item.world, item.rect));
      if (visible.width() <= 0.0f || visible.height() <= 0.0f) continue;  // masked away entirely
      clip = ToPixelRect(item.clip, height);
    }
    UiDrawContext ctx{*graphics_, list.quads, height, item.world, item.rect, item.alpha, clip};
    g->Populate(ctx);
  }
}

SpritePtr UiService::ResolveSprite(const std::string& atlas, const std::string& sprite) {
  // An unset resolver counts as a missing sprite: a warning is logged and null returned.
  SpritePtr found = spriteResolver_ ? spriteResolver_(atlas, sprite) : nullptr;
  if (!found) Log::Warning("ui: no sprite '" + sprite + "' in atlas '" + atlas + "'");
  return found;
}

void UiService::SetFontQuery(render::FontQuery query) { graphics_->SetFontQuery(std::move(query)); }

void UiService::SetTextInputActive(bool active) {
  if (textInputHook_) textInputHook_(active);
}

}  // namespace engine::ui
