// Trigger and collision callbacks after a step: each event goes to the components of the objects
// on both sides, once per pair of bodies.
#include <algorithm>
#include <utility>

#include "engine/core/Collision.h"
#include "engine/physicsscene/PhysicsService.h"
#include "engine/physicsscene/Rigidbody.h"

namespace engine {

namespace {

// Objects told about one side of an event: its own object and, for a trigger carried by a
// Rigidbody, that Rigidbody's object too.
struct Side {
  Handle<Object> object;
  Handle<Object> carrier;
  Handle<Rigidbody> rigidbody;
};

// Calls `call` on each active and enabled component of the side's objects, while `other` lives.
template <class F>
void Deliver(const Side& side, const Handle<Object>& other, F&& call) {
  Object* first = side.object.Get();
  Object* second = side.carrier.Get();
  for (Object* target : {first, second == first ? nullptr : second}) {
    if (!target || target->destroyPending()) continue;
    std::vector<Handle<Component>> components;
    components.reserve(target->components().size());
    for (const auto& c : target->components()) components.emplace_back(c.get());
    for (const Handle<Component>& h : components) {
      Component* c = h.Get();
      Object* o = other.Get();
      if (!o) return;
      if (c && c->isActiveAndEnabled()) call(*c, *o);
    }
  }
}

}  // namespace

void PhysicsService::Dispatch() {
  // Copies: callbacks may add, remove or rebuild bodies while we go through them.
  const std::vector<physics::TriggerEvent> triggers = world_.TriggerEvents();
  const std::vector<physics::CollisionEvent> collisions = world_.CollisionEvents();

  auto sideOf = [this](std::uint64_t userId, Side& side) {
    const Entry* e = FindEntry(userId);
    if (!e) return false;
    side = Side{e->object, e->carrier, e->rigidbody};
    return side.object.Get() != nullptr;
  };

  // A body rebuilt during the step leaves under its old id and arrives under its new one, with
  // the same user id: one pair that simply stays.
  struct Merged {
    std::uint64_t trigger, other;
    bool enter = false, stay = false, exit = false;
  };
  std::vector<Merged> merged;
  for (const physics::TriggerEvent& ev : triggers) {
    auto it = std::find_if(merged.begin(), merged.end(), [&](const Merged& m) {
      return m.trigger == ev.trigger.userId && m.other == ev.other.userId;
    });
    if (it == merged.end()) {
      merged.push_back(Merged{ev.trigger.userId, ev.other.userId});
      it = merged.end() - 1;
    }
    switch (ev.kind) {
      case physics::TriggerEventKind::Enter: it->enter = true; break;
      case physics::TriggerEventKind::Stay: it->stay = true; break;
      case physics::TriggerEventKind::Exit: it->exit = true; break;
    }
  }

  for (const Merged& m : merged) {
    Side trigger, other;
    if (!sideOf(m.trigger, trigger) || !sideOf(m.other, other)) continue;
    // A trigger carried by a body does not report that body.
    if (trigger.rigidbody.Get() && trigger.rigidbody.Get() == other.rigidbody.Get()) continue;
    enum class Kind { Enter, Stay, Exit } kind;
    if (m.exit && (m.enter || m.stay)) kind = Kind::Stay;
    else if (m.enter) kind = Kind::Enter;
    else if (m.stay) kind = Kind::Stay;
    else kind = Kind::Exit;
    auto call = [kind](Component& c, Object& o) {
      switch (kind) {
        case Kind::Enter: c.OnTriggerEnter(o); break;
        case Kind::Stay: c.OnTriggerStay(o); break;
        case Kind::Exit: c.OnTriggerExit(o); break;
      }
    };
    Deliver(trigger, other.object, call);
    Deliver(other, trigger.object, call);
  }

  for (const physics::CollisionEvent& ev : collisions) {
    if (ev.kind != physics::CollisionEventKind::Enter) continue;
    Side a, b;
    if (!sideOf(ev.a.userId, a) || !sideOf(ev.b.userId, b)) continue;
    const Entry* ea = FindEntry(ev.a.userId);
    const Entry* eb = FindEntry(ev.b.userId);
    const Vec3 va = ea->kind == EntryKind::Rigidbody ? ea->velocityBeforeStep : Vec3{0.0f};
    const Vec3 vb = eb->kind == EntryKind::Rigidbody ? eb->velocityBeforeStep : Vec3{0.0f};
    // Each side hears of the other: the normal points from the other towards it, and the
    // relative velocity is the other's velocity seen from it, as they met.
    Collision toA{b.object.Get(), ev.point, ev.normal, vb - va};
    Collision toB{a.object.Get(), ev.point, -ev.normal, va - vb};
    Deliver(a, b.object, [&toA](Component& c, Object& o) {
      toA.other = &o;
      c.OnCollisionEnter(toA);
    });
    Deliver(b, a.object, [&toB](Component& c, Object& o) {
      toB.other = &o;
      c.OnCollisionEnter(toB);
    });
  }
}

}  // namespace engine
