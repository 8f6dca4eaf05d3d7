/*
 * Keeps a physics world in line with the App's physics components and carries the results back.
 * Components register under their serials; a body's entry uses the same number, which is also the
 * body's user id, so events find their way back. Step runs Sync to create, update or retire
 * bodies, PrepareStep to feed in moves, the world's own step, FinishStep to write transforms, and
 * Dispatch for callbacks. Solid colliders below a Rigidbody are merged into its body, while
 * triggers and colliders without a Rigidbody get bodies of their own.
 */
#include "engine/physicsscene/PhysicsService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsError.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWheel.h"
#include "engine/physicsscene/BodyFrame.h"
#include "engine/physicsscene/Collider.h"
#include "engine/physicsscene/Rigidbody.h"
#include "engine/physicsscene/WheelCollider.h"

namespace engine {

namespace {

// Values are compared exactly, since a difference makes the caller rebuild the body. Unchanged
// fields must therefore yield identical numbers on each pass.
bool SameShape(const physics::ColliderSettings& a, const physics::ColliderSettings& b) {
  return a.shape == b.shape && a.size == b.size && a.mesh == b.mesh && a.localPosition == b.localPosition &&
         a.localRotation == b.localRotation && a.userId == b.userId;
}

// Order counts: colliders are visited by ascending serial, so an unchanged set yields its shapes
// in the same order from one Sync to the next.
bool SameShapes(const std::vector<physics::ColliderSettings>& a, const std::vector<physics::ColliderSettings>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameShape(a[i], b[i])) return false;
  return true;
}

std::string Describe(const Component& c, const char* what) { return std::string(what) + " on '" + c.object().name() + "'"; }

}  // namespace

// Appends the collider's shapes to out, scaled by the frame. With place, their poses are moved
// into the body's frame: a shape at (0, 0.5, 0) in an unrotated frame at (0, 1, 0) ends at (0,
// 1.5, 0). Without it they stay local, because the body itself is put at the frame's pose.
void PhysicsService::AppendPlaced(const Collider& c, const FramePose& frame, bool place,
                                  std::vector<physics::ColliderSettings>& out, std::string& error) {
  const std::size_t first = out.size();
  c.AppendShapes(frame.scale, out, error);
  // Starts at the shapes just added; those of earlier colliders in out are already placed and
  // would be moved twice.
  for (std::size_t i = first; i < out.size(); ++i) {
    physics::ColliderSettings& s = out[i];
    if (place) {
      s.localPosition = frame.position + frame.rotation * s.localPosition;
      s.localRotation = glm::normalize(frame.rotation * s.localRotation);
    }
    s.userId = c.serial();
    s.tag = c.object().tag();
  }
}

// The hook captures this, so the destructor has to take it off again.
PhysicsService::PhysicsService() {
  hookId_ = App::Current().AddStageHook(FrameStage::PhysicsStep, [this] { Step(); });
}

PhysicsService::~PhysicsService() {
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
  // Otherwise Get and Find would go on handing out a pointer to a destroyed service.
  if (lastFound_ == this) lastFound_ = nullptr;
}

// Bodies ask for the service at every velocity or pose read; the last one found is kept with
// its App so that the App's list of services is not searched each time.
PhysicsService* PhysicsService::lastFound_ = nullptr;
const App* PhysicsService::lastFoundApp_ = nullptr;

PhysicsService& PhysicsService::Get() {
  App& app = App::Current();
  // The App is part of the check, so that a switch to another App does not return the previous
  // one's service.
  if (lastFound_ && lastFoundApp_ == &app) return *lastFound_;
  PhysicsService& service = app.Service<PhysicsService>();
  lastFound_ = &service;
  lastFoundApp_ = &app;
  return service;
}

// Null when no App is current or the App has no such service. A miss is not cached, so a service
// added later is found.
PhysicsService* PhysicsService::Find() {
  if (!App::HasCurrent()) return nullptr;
  const App& app = App::Current();
  if (lastFound_ && lastFoundApp_ == &app) return lastFound_;
  PhysicsService* service = app.FindService<PhysicsService>();
  if (service) {
    lastFound_ = service;
    lastFoundApp_ = &app;
  }
  return service;
}

// Logs a message once for as long as it stays the same. An empty message marks success and clears
// the memory, so the same fault coming back later is logged again: "x", "x", "", "x" gives two log
// lines.
void PhysicsService::Report(std::string& last, const std::string& message, bool warning) {
  if (message == last) return;
  last = message;
  if (message.empty()) return;
  if (warning) Log::Warning("physics: " + message);
  else Log::Error("physics: " + message);
}

// ---- registration ----

void PhysicsService::AddRigidbody(Rigidbody& rb) {
  rigidbodies_[rb.serial_] = Handle<Rigidbody>(rb);
  ++rigidbodiesChanged_;
  dirty_ = true;
}

// Raising rigidbodiesChanged_ makes OwnerAbove search again for the colliders below, which may now
// belong to a Rigidbody higher up or to none.
void PhysicsService::RemoveRigidbody(Rigidbody& rb) {
  rigidbodies_.erase(rb.serial_);
  ++rigidbodiesChanged_;
  if (Entry* e = FindEntry(rb.serial_)) Retire(*e);
  rb.bodyId_ = {};
  dirty_ = true;
}

// The body and its entry are kept, so SyncRigidbody can switch the body on again without a rebuild
// if motion and shapes still match.
void PhysicsService::DisableRigidbody(Rigidbody& rb) {
  // Out of the world at once, so that rays cast before the next step no longer see it.
  if (physics::PhysicsBody* body = world_.Body(rb.bodyId_)) body->SetEnabled(false);
  dirty_ = true;
}

// colliders_ is a vector sorted by serial, as the binary searches need. Adding a collider again
// replaces its handle instead of making a second row.
void PhysicsService::AddCollider(Collider& c) {
  auto it = LowerBoundCollider(c.serial_);
  if (it != colliders_.end() && it->first == c.serial_) it->second = Handle<Collider>(c);
  else colliders_.insert(it, {c.serial_, Handle<Collider>(c)});
  c.staticInLine_.valid = false;
  dirty_ = true;
}

// A collider with a body of its own has an entry to retire. One merged into a Rigidbody's body has
// none; its shapes go when the next Sync finds the shape list changed and rebuilds that body.
void PhysicsService::RemoveCollider(Collider& c) {
  auto it = LowerBoundCollider(c.serial_);
  if (it != colliders_.end() && it->first == c.serial_) colliders_.erase(it);
  if (Entry* e = FindEntry(c.serial_)) Retire(*e);
  c.bodyId_ = {};
  c.staticInLine_.valid = false;
  dirty_ = true;
}

// The record holds the wheel's id as well, so that Sync can remove the wheel from the world after
// the component itself is gone.
void PhysicsService::AddWheel(WheelCollider& w) {
  wheels_[w.serial_] = WheelRecord{Handle<WheelCollider>(w), w.wheelId_};
  dirty_ = true;
}

void PhysicsService::RemoveWheel(WheelCollider& w) {
  world_.RemoveWheel(w.wheelId_);
  w.wheelId_ = {};
  w.wheelBody_ = {};
  wheels_.erase(w.serial_);
}

// Takes the transform's present pose as the known one, so that SyncRigidbody sees no difference
// and does not set the body's pose again.
void PhysicsService::NoteTeleport(Rigidbody& rb) {
  if (Entry* e = FindEntry(rb.serial_)) {
    e->position = rb.transform().position();
    e->rotation = rb.transform().rotation();
  }
}

PhysicsService::Entry* PhysicsService::FindEntry(std::uint64_t userId) {
  auto it = entries_.find(userId);
  return it == entries_.end() ? nullptr : &it->second;
}

// Null for an unknown serial, and also for a collider that is gone but still has its row.
Collider* PhysicsService::FindCollider(std::uint64_t serial) const {
  auto it = std::lower_bound(colliders_.begin(), colliders_.end(), serial,
                             [](const auto& entry, std::uint64_t s) { return entry.first < s; });
  return it == colliders_.end() || it->first != serial ? nullptr : it->second.Get();
}

std::vector<std::pair<std::uint64_t, Handle<Collider>>>::iterator PhysicsService::LowerBoundCollider(std::uint64_t serial) {
  return std::lower_bound(colliders_.begin(), colliders_.end(), serial,
                          [](const auto& entry, std::uint64_t s) { return entry.first < s; });
}

// Removes the body at once but keeps the entry through the next step, because Dispatch needs it to
// find the objects behind the body's last events. Retired at step count 7, it gets 8 and is
// dropped after the step that brings the count to 8.
void PhysicsService::Retire(Entry& e) {
  // A second call must not push the deadline further out.
  if (e.retireAfterStep != 0) return;
  world_.RemoveBody(e.body);
  e.body = {};
  e.shapes.clear();
  e.retireAfterStep = world_.StepCount() + 1;
  retiredPending_ = true;
}

// Erases entries whose step has passed. Those retired during the callbacks of this step wait for
// the next one and keep retiredPending_ set. An entry taken back into use has retireAfterStep 0
// and stays.
void PhysicsService::DropRetired() {
  if (!retiredPending_) return;
  retiredPending_ = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.retireAfterStep != 0 && it->second.retireAfterStep <= world_.StepCount()) {
      it = entries_.erase(it);
      continue;
    }
    if (it->second.retireAfterStep != 0) retiredPending_ = true;
    ++it;
  }
}

// ---- keeping the world in line with the components ----

void PhysicsService::Sync() {
  dirty_ = false;
  // Components that went without their callbacks (a detached tree dropped whole).
  for (auto it = rigidbodies_.begin(); it != rigidbodies_.end();) {
    if (it->second.Get()) {
      ++it;
      continue;
    }
    if (Entry* e = FindEntry(it->first)) Retire(*e);
    it = rigidbodies_.erase(it);
    ++rigidbodiesChanged_;
  }
  // After this loop each wheel handle left is alive, which SyncWheels relies on.
  for (auto it = wheels_.begin(); it != wheels_.end();) {
    if (it->second.wheel.Get()) {
      ++it;
      continue;
    }
    world_.RemoveWheel(it->second.id);
    it = wheels_.erase(it);
  }

  // Which body each live collider belongs to. `strays` tells whether some static or carried
  // body may have lost its collider, so that the entries must be searched for bodies to retire.
  bool strays = false;
  std::map<std::uint64_t, std::vector<Collider*>> solids;  // by Rigidbody serial, colliders in serial order
  standalone_.clear();
  // Number of this pass. Colliders that should have their own body are stamped with it, so an
  // older stamp gives away an entry no longer wanted.
  ++syncs_;
  for (auto& [serial, handle] : colliders_) {
    Collider* c = handle.Get();
    if (!c) {
      strays = true;  // dropped below
      continue;
    }
    bool alone = false;
    const bool live = c->isActiveAndEnabled();
    // The shortcut for unchanged static colliders: no owner search, no shape building, just the
    // stamp that keeps the entry from being retired.
    if (live && StaticInLine(*c)) {
      alone = true;  // no Rigidbody above it, as when it was built, and nothing to do
    } else if (live) {
      Rigidbody* owner = OwnerAbove(*c);
      if (!owner || rigidbodies_.count(owner->serial_)) {  // else not awake yet
        if (owner && !c->isTrigger) {
          // A solid collider becomes part of the Rigidbody's body; a trigger goes to standalone_
          // with that Rigidbody as its carrier.
          if (!c->CanMove()) {
            Report(c->lastError_, Describe(*c, c->TypeName()) + " cannot move with the Rigidbody above it; it is left out",
                   true);
            c->bodyId_ = {};
          } else {
            solids[owner->serial_].push_back(c);
          }
        } else {
          standalone_.emplace_back(c, owner);
          alone = true;
        }
      }
    }
    if (alone) {
      c->wantedInSync_ = syncs_;
    } else {
      c->staticInLine_.valid = false;
      // One stray is enough to start the search below, so lookups stop after the first. A static
      // collider that now sits under a Rigidbody is such a case: its old body has to go, or the
      // shape would be in the world twice.
      if (const Entry* e = strays ? nullptr : FindEntry(c->serial_))
        strays = e->kind != EntryKind::Rigidbody && e->retireAfterStep == 0;
    }
  }

  // Done after the loop, since erasing inside it would invalidate its iterator.
  if (strays) std::erase_if(colliders_, [](const auto& entry) { return !entry.second.Get(); });

  static const std::vector<Collider*> kNone;
  // Rigidbodies go before standalone colliders and wheels: carried triggers read the pose of their
  // carrier's body, and wheels need its id. Dead handles were erased above, hence the unchecked
  // dereference.
  for (auto& [serial, handle] : rigidbodies_) {
    auto found = solids.find(serial);
    SyncRigidbody(serial, *handle.Get(), found == solids.end() ? kNone : found->second);
  }

  // In ascending serial order, as the colliders are visited. A static collider whose body is
  // in line with it is not listed: going through it again would find the same shapes and pose.
  carried_.clear();
  // carried_ points into entries_, so these entries must keep their addresses until PrepareStep
  // has used the list.
  for (auto& [c, carrier] : standalone_) {
    if (carrier) carried_.push_back(&SyncStandalone(*c, carrier));
    else SyncStandalone(*c, nullptr);
  }
  if (strays) {
    // An entry's collider handle is always the collider of the entry's serial.
    for (auto& [serial, e] : entries_)
      if (e.kind != EntryKind::Rigidbody && e.retireAfterStep == 0 &&
          !(e.collider.Get() && e.collider.Get()->wantedInSync_ == syncs_)) {
        if (Collider* c = e.collider.Get()) {
          c->bodyId_ = {};
          c->staticInLine_.valid = false;
        }
        Retire(e);
      }
  }

  SyncWheels();
}

// Searches the parents only when the cached answer may be out of date: the pose serial changed, a
// Rigidbody was added or removed, or the owner found before no longer exists. A cached "none" is
// valid too, which is why ownerKnown_ is separate from the handle.
Rigidbody* PhysicsService::OwnerAbove(Collider& c) {
  const std::uint64_t pose = c.transform().worldPoseSerial();
  Rigidbody* owner = c.owner_.Get();
  // A cached owner that is gone (destroyed without being awake) is looked up again too.
  if (!c.ownerKnown_ || pose != c.ownerPoseSerial_ || rigidbodiesChanged_ != c.ownerRigidbodies_ ||
      (!owner && c.ownerWasFound_)) {
    owner = Rigidbody::FindAbove(c.object());
    c.owner_.Reset(owner);
    c.ownerWasFound_ = owner != nullptr;
    c.ownerKnown_ = true;
    c.ownerPoseSerial_ = pose;
    c.ownerRigidbodies_ = rigidbodiesChanged_;
  }
  return owner;
}

// Compares the collider with the snapshot SyncStandalone took when the body was last in line. A
// new field that affects the body or its shapes must join this check or ShapeFieldsKept, or
// changes to it go unnoticed.
bool PhysicsService::StaticInLine(const Collider& c) const {
  const Collider::StaticInLine& k = c.staticInLine_;
  return k.valid && k.poseSerial == c.transform().worldPoseSerial() && k.rigidbodies == rigidbodiesChanged_ &&
         k.layer == c.object().layer() &&
         k.isTrigger == c.isTrigger && k.center == c.center && c.ShapeFieldsKept();
}

void PhysicsService::SyncRigidbody(std::uint64_t serial, Rigidbody& rb, const std::vector<Collider*>& solids) {
  Entry& e = entries_[serial];
  if (!e.object.Get()) {
    e.kind = EntryKind::Rigidbody;
    e.object.Reset(&rb.object());
    e.rigidbody.Reset(&rb);
  }
  physics::PhysicsBody* body = world_.Body(e.body);
  // A disabled Rigidbody keeps its body, switched off, and its velocity and pose are not touched
  // until it is active again.
  if (!rb.isActiveAndEnabled()) {
    if (body) body->SetEnabled(false);
    return;
  }
  // Takes back an entry that was retired but not yet dropped, as when a Rigidbody is removed and
  // added between two steps.
  e.retireAfterStep = 0;

  std::vector<physics::ColliderSettings> shapes;
  for (Collider* c : solids) {
    std::string error;
    AppendPlaced(*c, PoseInBodyFrame(rb.object(), c->object()), true, shapes, error);
    // A collider that reports an error does not stop the others; the body is built from the shapes
    // that were appended.
    Report(c->lastError_, error.empty() ? "" : Describe(*c, c->TypeName()) + ": " + error);
  }
  const physics::MotionType motion = rb.isKinematic ? physics::MotionType::Kinematic : physics::MotionType::Dynamic;
  // Motion type and shapes are fixed when a body is created here, so a change to either means a
  // new body. Mass, drag, layer and the like are set on the existing one.
  if (!body || motion != e.motion || !SameShapes(shapes, e.shapes)) {
    RebuildRigidbody(e, rb, std::move(shapes), motion);
    body = world_.Body(e.body);
    if (!body) return;
  } else {
    body->SetEnabled(true);
    SyncRigidbodySettings(e, rb, *body);
  }
  // After a rebuild the id is new, so the colliders get it each time.
  for (Collider* c : solids) c->bodyId_ = e.body;

  // A transform moved by anyone but us teleports the body.
  const Vec3 p = rb.transform().position();
  const Quat q = rb.transform().rotation();
  // The entry holds the transform as this class last read it, so exact comparison is enough and an
  // untouched body is not disturbed.
  if (p != e.position || q != e.rotation) {
    body->SetPose(p, q);
    e.position = p;
    e.rotation = q;
  }
  // Comes after the pose. A rebuild has already used the pending values and cleared them.
  if (rb.pendingVelocity_) body->SetVelocity(*rb.pendingVelocity_);
  if (rb.pendingAngularVelocity_) body->SetAngularVelocity(*rb.pendingAngularVelocity_);
  rb.pendingVelocity_.reset();
  rb.pendingAngularVelocity_.reset();
}

// Replaces the body by a new one at the transform's pose. If creation fails, e.body stays empty,
// so the next Sync tries again, and pending velocities are kept for that attempt.
void PhysicsService::RebuildRigidbody(Entry& e, Rigidbody& rb, std::vector<physics::ColliderSettings> shapes,
                                      physics::MotionType motion) {
  physics::BodySettings s;
  s.motion = motion;
  s.colliders = shapes;
  s.position = rb.transform().position();
  s.rotation = rb.transform().rotation();
  s.mass = rb.mass;
  s.drag = rb.drag;
  s.angularDrag = rb.angularDrag;
  if (!rb.automaticCenterOfMass) s.centerOfMass = rb.centerOfMass;
  s.layer = rb.object().layer();
  s.userId = rb.serial_;

  // The new body carries on with the old one's motion.
  Vec3 velocity = rb.pendingVelocity_.value_or(Vec3{0.0f});
  Vec3 angular = rb.pendingAngularVelocity_.value_or(Vec3{0.0f});
  // Read before RemoveBody, after which the old body is gone. A pending value wins: with (0, 0, 5)
  // pending and an old velocity of (1, 0, 0), the new body gets (0, 0, 5).
  if (const physics::PhysicsBody* old = world_.Body(e.body)) {
    if (!rb.pendingVelocity_) velocity = old->Velocity();
    if (!rb.pendingAngularVelocity_) angular = old->AngularVelocity();
  }
  world_.RemoveBody(e.body);
  e.body = {};
  rb.bodyId_ = {};
  e.shapes.clear();
  try {
    e.body = world_.CreateBody(s);
  } catch (const physics::PhysicsError& err) {
    Report(rb.lastError_, Describe(rb, "Rigidbody") + ": " + err.what());
    return;
  }
  Report(rb.lastError_, "");
  rb.bodyId_ = e.body;
  e.shapes = std::move(shapes);
  e.motion = motion;
  e.isTrigger = false;
  e.automaticCenterOfMass = rb.automaticCenterOfMass;
  e.centerOfMass = rb.centerOfMass;
  physics::PhysicsBody& body = *world_.Body(e.body);
  e.position = rb.transform().position();
  e.rotation = rb.transform().rotation();
  // A kinematic body starts without the old motion, and the pending values are dropped as well.
  if (motion == physics::MotionType::Dynamic) {
    body.SetVelocity(velocity);
    body.SetAngularVelocity(angular);
  }
  rb.pendingVelocity_.reset();
  rb.pendingAngularVelocity_.reset();
}

// Calls a setter only where the value differs. The first one to throw ends the pass, so the
// settings after it wait for a later Sync.
void PhysicsService::SyncRigidbodySettings(Entry& e, Rigidbody& rb, physics::PhysicsBody& body) {
  try {
    if (body.Motion() == physics::MotionType::Dynamic && body.Mass() != rb.mass) body.SetMass(rb.mass);
    if (body.Drag() != rb.drag) body.SetDrag(rb.drag);
    if (body.AngularDrag() != rb.angularDrag) body.SetAngularDrag(rb.angularDrag);
    // The component's centre matters only while the automatic one is off, so editing it in
    // automatic mode changes nothing.
    if (rb.automaticCenterOfMass != e.automaticCenterOfMass ||
        (!rb.automaticCenterOfMass && rb.centerOfMass != e.centerOfMass)) {
      if (rb.automaticCenterOfMass) body.ResetCenterOfMass();
      else body.SetCenterOfMass(rb.centerOfMass);
      e.automaticCenterOfMass = rb.automaticCenterOfMass;
      e.centerOfMass = rb.centerOfMass;
    }
    if (body.Layer() != rb.object().layer()) body.SetLayer(rb.object().layer());
    Report(rb.lastError_, "");
  } catch (const physics::PhysicsError& err) {
    Report(rb.lastError_, Describe(rb, "Rigidbody") + ": " + err.what());
  }
}

// Brings the body of a static collider or carried trigger in line. The snapshot is cleared first
// and set again only at the end, so each early return leaves the collider to be done in full next
// time.
PhysicsService::Entry& PhysicsService::SyncStandalone(Collider& c, Rigidbody* carrier) {
  c.staticInLine_.valid = false;
  Entry& e = entries_[c.serial_];
  const EntryKind kind = carrier ? EntryKind::CarriedTrigger : EntryKind::StaticCollider;
  // The same collider can turn from static to carried or change its carrier; the entry is then
  // pointed at the new objects under the same serial.
  if (!e.object.Get() || e.kind != kind || e.rigidbody.Get() != carrier) {
    e.kind = kind;
    e.object.Reset(&c.object());
    e.collider.Reset(&c);
    e.rigidbody.Reset(carrier);
    e.carrier.Reset(carrier ? &carrier->object() : nullptr);
  }
  e.retireAfterStep = 0;

  FramePose frame;
  physics::MotionType motion = physics::MotionType::Static;
  Vec3 position;
  Quat rotation;
  if (carrier) {
    // Without a working carrier body there is no pose to follow, so the trigger is switched off
    // too but keeps its body.
    physics::PhysicsBody* carrierBody = world_.Body(carrier->bodyId_);
    if (!carrierBody || !carrierBody->IsEnabled()) {
      if (physics::PhysicsBody* own = world_.Body(e.body)) own->SetEnabled(false);
      return e;
    }
    // Kinematic, so that it meets static colliders too; placed on its carrier before each step.
    frame = PoseInBodyFrame(carrier->object(), c.object());
    motion = physics::MotionType::Kinematic;
    position = carrierBody->Position();
    rotation = carrierBody->Rotation();
  } else {
    // A static body stands at the collider's own world pose, so its shapes need no placing and a
    // move costs a SetPose, not a rebuild.
    frame = WorldFrame(c.object());
    position = frame.position;
    rotation = frame.rotation;
  }
  std::vector<physics::ColliderSettings> shapes;
  std::string error;
  AppendPlaced(c, frame, carrier != nullptr, shapes, error);
  if (!error.empty()) {
    Report(c.lastError_, Describe(c, c.TypeName()) + ": " + error);
    // With a faulty shape the old body is switched off rather than left in the world with outdated
    // shapes.
    if (physics::PhysicsBody* own = world_.Body(e.body)) own->SetEnabled(false);
    return e;
  }

  bool layerSet = true;
  physics::PhysicsBody* body = world_.Body(e.body);
  // The trigger flag is given at creation, so flipping it rebuilds the body, as a change of shapes
  // or motion does.
  if (!body || motion != e.motion || c.isTrigger != e.isTrigger || !SameShapes(shapes, e.shapes)) {
    physics::BodySettings s;
    s.motion = motion;
    s.isTrigger = c.isTrigger;
    s.colliders = shapes;
    s.position = position;
    s.rotation = rotation;
    s.layer = c.object().layer();
    s.userId = c.serial_;
    world_.RemoveBody(e.body);
    e.body = {};
    e.shapes.clear();
    try {
      e.body = world_.CreateBody(s);
    } catch (const physics::PhysicsError& err) {
      Report(c.lastError_, Describe(c, c.TypeName()) + ": " + err.what());
      c.bodyId_ = {};
      return e;
    }
    e.shapes = std::move(shapes);
    e.motion = motion;
    e.isTrigger = c.isTrigger;
    e.position = position;
    e.rotation = rotation;
  } else {
    body->SetEnabled(true);
    if (position != e.position || rotation != e.rotation) {
      body->SetPose(position, rotation);
      e.position = position;
      e.rotation = rotation;
    }
    if (body->Layer() != c.object().layer()) {
      try {
        body->SetLayer(c.object().layer());
      } catch (const physics::PhysicsError& err) {
        Report(c.lastError_, Describe(c, c.TypeName()) + ": " + err.what());
        // Keeps the snapshot invalid, so that the next Sync tries the layer again.
        layerSet = false;
      }
    }
  }
  Report(c.lastError_, "");
  c.bodyId_ = e.body;
  // Carried triggers get no snapshot, since their bodies follow the carrier.
  if (!carrier && layerSet) {
    Collider::StaticInLine& k = c.staticInLine_;
    k.valid = true;
    k.poseSerial = c.transform().worldPoseSerial();
    k.rigidbodies = rigidbodiesChanged_;
    k.layer = c.object().layer();
    k.isTrigger = c.isTrigger;
    k.center = c.center;
    c.KeepShapeFields();
  }
  return e;
}

// Needs the bodies from the same Sync. A wheel that is inactive or has no dynamic body above it is
// removed from the world and made anew once the conditions are met.
void PhysicsService::SyncWheels() {
  for (auto& [serial, record] : wheels_) {
    WheelCollider& w = *record.wheel.Get();
    Rigidbody* owner = w.isActiveAndEnabled() ? Rigidbody::FindAbove(w.object()) : nullptr;
    physics::PhysicsBody* body = owner ? world_.Body(owner->bodyId_) : nullptr;
    if (!body || body->Motion() != physics::MotionType::Dynamic) {
      if (owner && body) Report(w.lastError_, Describe(w, "WheelCollider") + ": a wheel needs a dynamic Rigidbody", true);
      world_.RemoveWheel(w.wheelId_);
      w.wheelId_ = record.id = {};
      continue;
    }
    physics::PhysicsWheel* wheel = world_.Wheel(w.wheelId_);
    // A rebuilt Rigidbody has a new body id, and the wheel still hangs on the old one, so it is
    // created again.
    if (wheel && w.wheelBody_ != body->Id()) {
      world_.RemoveWheel(w.wheelId_);
      wheel = nullptr;
    }
    const FramePose frame = PoseInBodyFrame(owner->object(), w.object());
    physics::WheelSettings settings = w.Settings();
    // The offset is given in the wheel object's scaled space: (0, 0.1, 0) under a scale of 2 and
    // no rotation becomes (0, 0.2, 0) in the body's frame.
    settings.center = frame.rotation * (frame.scale * w.center);
    try {
      if (!wheel) {
        w.wheelId_ = record.id = world_.CreateWheel(body->Id(), frame.position, settings);
        w.wheelBody_ = body->Id();
        wheel = world_.Wheel(w.wheelId_);
      } else {
        wheel->SetLocalPosition(frame.position);
        wheel->SetSettings(settings);
      }
      wheel->SetMotorTorque(w.motorTorque);
      wheel->SetBrakeTorque(w.brakeTorque);
      wheel->SetSteerAngle(w.steerAngle);
      Report(w.lastError_, "");
    } catch (const physics::PhysicsError& err) {
      Report(w.lastError_, Describe(w, "WheelCollider") + ": " + err.what());
      // Only a failed creation clears the ids; a wheel that merely refused a setting stays in the
      // world.
      if (!wheel) w.wheelId_ = record.id = {};
    }
  }
}

// ---- the step ----

void PhysicsService::PrepareStep(float dt) {
  const Vec3 gravity = world_.Gravity();
  // Relies on Sync having just run, which erased the dead handles.
  for (auto& [serial, handle] : rigidbodies_) {
    Rigidbody& rb = *handle.Get();
    Entry* e = FindEntry(serial);
    physics::PhysicsBody* body = e ? world_.Body(e->body) : nullptr;
    if (!body || !body->IsEnabled()) continue;
    if (rb.movePosition_ || rb.moveRotation_) {
      const Vec3 target = rb.movePosition_.value_or(body->Position());
      if (rb.moveRotation_) body->SetRotation(*rb.moveRotation_);
      if (body->Motion() == physics::MotionType::Kinematic) {
        // Swept there by a velocity, so that it pushes what stands in its way.
        e->restoreVelocity = body->Velocity();
        // A target 1 m away with a dt of 0.02 s gives 50 m/s, which lands on the target in one
        // step. FinishStep puts the saved velocity back, or the body would sail on.
        body->SetVelocity((target - body->Position()) / dt);
      } else {
        body->SetPosition(target);
      }
      rb.movePosition_.reset();
      rb.moveRotation_.reset();
    }
    // Taken after the sweep velocity is set and before gravity is cancelled, so Dispatch computes
    // impact speeds from the motion the body really had.
    e->velocityBeforeStep = body->Velocity();
    // With gravity at -9.81 and a dt of 0.02, the body gets 0.1962 upwards, which the step's own
    // gravity cancels.
    if (body->Motion() == physics::MotionType::Dynamic && !rb.useGravity && !body->IsSleeping())
      body->SetVelocity(body->Velocity() - gravity * dt);  // the step adds gravity back
  }
  // Carried triggers start the step where their carriers are (Sync has just listed them).
  for (Entry* entry : carried_) {
    Entry& e = *entry;
    if (e.kind != EntryKind::CarriedTrigger || e.retireAfterStep != 0) continue;
    physics::PhysicsBody* body = world_.Body(e.body);
    Rigidbody* carrier = e.rigidbody.Get();
    physics::PhysicsBody* carrierBody = carrier ? world_.Body(carrier->bodyId_) : nullptr;
    if (!body || !carrierBody || !carrierBody->IsEnabled()) continue;
    const Vec3 p = carrierBody->Position();
    const Quat q = carrierBody->Rotation();
    // Checked again although Sync set the pose, because a move or rotation applied above may have
    // shifted the carrier's body since.
    if (p != e.position || q != e.rotation) {
      body->SetPose(p, q);
      e.position = p;
      e.rotation = q;
    }
  }
}

// Writes the simulated poses to the transforms, before Dispatch, so that callbacks see objects
// where the step left them.
void PhysicsService::FinishStep() {
  for (auto& [serial, handle] : rigidbodies_) {
    Rigidbody* rb = handle.Get();
    Entry* e = FindEntry(serial);
    physics::PhysicsBody* body = e ? world_.Body(e->body) : nullptr;
    if (!rb || !body || !body->IsEnabled()) continue;
    if (e->restoreVelocity) {
      body->SetVelocity(*e->restoreVelocity);
      e->restoreVelocity.reset();
    }
    Transform& t = rb->transform();
    t.SetPosition(body->Position());
    t.SetRotation(body->Rotation());
    // Read back from the transform rather than the body: its value may differ by rounding, and the
    // next Sync would take that for a teleport.
    e->position = t.position();
    e->rotation = t.rotation();
  }
}

void PhysicsService::Step() {
  // A callback that leads back here is ignored. The guard clears the flag even when something
  // below throws, or no later step would run.
  if (stepping_) return;
  stepping_ = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{stepping_};
  const float dt = Time::kFixedDeltaTime;
  // The order matters: PrepareStep uses the lists and live handles Sync leaves behind, and entries
  // are dropped last because Dispatch looks them up.
  Sync();
  PrepareStep(dt);
  world_.Step(dt);
  FinishStep();
  Dispatch();
  DropRetired();
}

}  // namespace engine
