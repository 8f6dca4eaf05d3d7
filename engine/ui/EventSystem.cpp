/*
 * Turns each frame's pointers into handler calls. Process keeps a state per pointer id, raycasts,
 * then runs hover, press, drag and release in that order, so a press and release within one frame
 * can still make a click. Press picks the objects that later hear the drag, the up and the click,
 * and Release clears them. Objects are kept as handles and fetched again between handler calls,
 * because a handler may destroy or replace them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

constexpr double kMultiClickSeconds = 0.3;

std::vector<Handle<Object>> ChainOf(Object* o) {
  std::vector<Handle<Object>> chain;
  for (; o; o = o->parent()) chain.emplace_back(o);
  return chain;
}

bool Contains(const std::vector<Handle<Object>>& chain, const Object* o) {
  return std::any_of(chain.begin(), chain.end(), [o](const Handle<Object>& h) { return h.Get() == o; });
}

}  // namespace

const PointerEventData* EventSystem::FindPointer(int id) const {
  auto it = pointers_.find(id);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPointerOverUi(int id) const {
  const PointerEventData* d = FindPointer(id);
  return d && d->pointerEnter.Alive();
}

Selectable* EventSystem::selected() const { return dynamic_cast<Selectable*>(selected_.Get()); }

// The new selection is stored before either callback runs. If OnDeselect selects something else,
// the check before OnSelect fails and the overtaken widget is not told it was selected.
void EventSystem::SetSelected(Selectable* selectable) {
  Selectable* old = selected();
  if (old == selectable) return;
  selected_.Reset(selectable);
  if (old && old->IsUsable()) old->OnDeselect();
  if (selectable && selected() == selectable) selectable->OnSelect();
}

// The nearest usable Selectable from the hit upwards wins. With none, or a null hit, the selection
// is cleared, so a press on empty space deselects.
void EventSystem::SelectFrom(Object* hit) {
  Selectable* next = nullptr;
  for (Object* o = hit; o && !next; o = o->parent())
    for (const auto& c : o->components())
      if (auto* s = CachedCast<Selectable>(c.get()); s && s->isActiveAndEnabled() && s->IsUsable()) {
        next = s;
        break;
      }
  SetSelected(next);
}

void EventSystem::Process(const Input& input, float screenHeight, const Raycaster& raycast, double now) {
  std::vector<int>& seen = seen_;  // kept between frames, so no frame allocates it
  seen.clear();
  for (const Pointer& p : input.Pointers()) {
    seen.push_back(p.id);
    PointerState& st = pointers_[p.id];
    PointerEventData& d = st.data;
    d.pointerId = p.id;
    // The input counts y downwards: on a screen 1080 high, y 100 becomes 980. The delta only needs
    // its sign turned.
    d.position = Vec2(p.position.x, screenHeight - p.position.y);
    d.delta = Vec2(p.delta.x, -p.delta.y);
    d.scrollDelta = p.id == 0 ? input.Wheel() : Vec2(0.0f);
    const bool contact = p.held || p.down || p.up;
    // The mouse hovers without a button held, while a touch has a target only during contact.
    Object* hit = (p.id == 0 || contact) && raycast ? raycast(d.position) : nullptr;

    UpdateHover(st, hit);
    if (p.down) Press(st, hit);
    if (st.pressed) Drag(st);
    if (p.up && st.pressed) Release(st, hit, now);
    if (p.id == 0 && (d.scrollDelta.x != 0.0f || d.scrollDelta.y != 0.0f))
      Execute<IScrollHandler>(FindHandlerObject<IScrollHandler>(hit), [&](IScrollHandler& h) { h.OnScroll(d); });
    // A lifted touch hovers over nothing: its exits go out after the up and click, then its state
    // is erased, so `st` and `d` must not be used below.
    if (p.id != 0 && !p.held) {
      UpdateHover(st, nullptr);
      pointers_.erase(p.id);
    }
  }
  // Pointers that vanished without a release (a touch cancelled by the system).
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
      ++it;
      continue;
    }
    // With a null hit the up and the end of a drag are still sent, but no click can match.
    if (it->second.pressed) Release(it->second, nullptr, now);
    UpdateHover(it->second, nullptr);
    it = pointers_.erase(it);
  }
}

void EventSystem::UpdateHover(PointerState& st, Object* hit) {
  PointerEventData& d = st.data;
  // A destroyed target also reads as null here, so a null hit returns early only when no chain is
  // left; otherwise surviving parents would miss their exit.
  if (hit == d.pointerEnter.Get() && (hit || st.hovered.empty())) return;
  const std::vector<Handle<Object>> old = st.hovered;
  std::vector<Handle<Object>> now = ChainOf(hit);
  d.pointerEnter.Reset(hit);
  st.hovered = now;
  // Only objects in one chain and not the other are called: moving from child A to its sibling B
  // sends exit to A and enter to B, and nothing to their parent.
  for (const Handle<Object>& h : old)
    if (Object* o = h.Get(); o && !Contains(now, o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
  for (const Handle<Object>& h : now)
    if (Object* o = h.Get(); o && !Contains(old, o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
}

void EventSystem::Press(PointerState& st, Object* hit) {
  PointerEventData& d = st.data;
  st.pressed = true;
  d.pressPosition = d.position;
  d.eligibleForClick = true;
  d.useDragThreshold = true;
  d.dragging = false;
  d.rawPointerPress.Reset(hit);

  SelectFrom(hit);

  Object* down = FindHandlerObject<IPointerDownHandler>(hit);
  Object* click = FindHandlerObject<IPointerClickHandler>(hit);
  Object* drag = FindHandlerObject<IDragHandler>(hit);
  st.clickTarget.Reset(click);
  // Without a down handler the click object counts as pressed, so it still hears the up.
  d.pointerPress.Reset(down ? down : click);
  d.pointerDrag.Reset(drag);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // Read back from the event data, since OnPointerDown may have changed the drag target.
  Execute<IInitializePotentialDragHandler>(d.pointerDrag.Get(),
                                           [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag(PointerState& st) {
  PointerEventData& d = st.data;
  const Vec2 moved = d.position - d.pressPosition;
  // Squared lengths spare a root: with the default threshold of 10, a move of (6, 8) gives 100 >=
  // 100 and counts as beyond.
  const bool beyond = glm::dot(moved, moved) >= dragThreshold * dragThreshold;
  if (beyond) d.eligibleForClick = false;
  Object* target = d.pointerDrag.Get();
  if (!target || !d.IsPointerMoving()) return;
  // A handler that clears useDragThreshold starts the drag at the first movement; the click is
  // still lost only at the threshold.
  if (!d.dragging && (beyond || !d.useDragThreshold)) {
    d.dragging = true;
    Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
  }
  if (d.dragging)
    if (Object* t = d.pointerDrag.Get())
      Execute<IDragHandler>(t, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& st, Object* hit, double now) {
  PointerEventData& d = st.data;
  Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  Object* target = st.clickTarget.Get();
  // The handler is searched again from the release hit, so letting go over another child of the
  // same click object still counts.
  if (target && d.eligibleForClick && target == FindHandlerObject<IPointerClickHandler>(hit)) {
    // Each click is timed against the one before: clicks on one target at 1.0, 1.2 and 1.4 seconds
    // count 1, 2, 3.
    if (st.lastClickTarget.Get() == target && now - d.clickTime < kMultiClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    st.lastClickTarget.Reset(target);
    Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  // Runs after the up and click and before the state is cleared, so all three handlers can still
  // read `dragging` and the targets.
  if (d.dragging)
    Execute<IEndDragHandler>(d.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  st.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress.Reset();
  d.pointerDrag.Reset();
  d.rawPointerPress.Reset();
  st.clickTarget.Reset();
}

}  // namespace engine::ui
