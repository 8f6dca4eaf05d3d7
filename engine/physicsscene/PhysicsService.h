#pragma once
// Physics in the running App: owns the physics world and binds it to objects. In every fixed
// step (FrameStage::PhysicsStep, after the fixed updates) it brings the bodies in line with the
// components (new, changed, disabled and destroyed ones; transforms moved by the game teleport
// their bodies), applies the wheel inputs, steps the world once, writes the moving bodies' poses
// back to their objects, and then calls the trigger and collision callbacks of the components on
// the objects involved, on both sides. Most colliders are static and never change: one whose
// world pose, layer, trigger flag and shape fields are as they were when its body was built is
// passed over, since going through it again would change nothing.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physicsscene/BodyFrame.h"
#include "engine/physicsscene/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsService : public AppService {
 public:
  PhysicsService();
  ~PhysicsService() override;
  // The App's service, created on first use.
  static PhysicsService& Get();
  // The service if it exists (components leaving during shut-down must not create one).
  static PhysicsService* Find();

  physics::PhysicsWorld& world() { return world_; }
  const physics::PhysicsWorld& world() const { return world_; }

  // Brings the bodies in line with the components now; every step does this first.
  void Sync();
  // One physics step of Time::kFixedDeltaTime; the frame loop runs it in every fixed step.
  void Step();

  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    std::uint32_t layerMask, bool hitTriggers, const Rigidbody* ignore);

 private:
  friend class Rigidbody;
  friend class Collider;
  friend class WheelCollider;

  enum class EntryKind {
    Rigidbody,       // the compound body of a Rigidbody and its solid colliders
    StaticCollider,  // a collider with no Rigidbody above it (solid or trigger)
    CarriedTrigger,  // a trigger collider under a Rigidbody, moved with that body
  };

  // One physics body and who hears about it. Kept one step after its body is removed, so that
  // the exit events of that step still reach the objects.
  struct Entry {
    EntryKind kind = EntryKind::StaticCollider;
    physics::BodyId body;
    Handle<Object> object;        // named in events: the Rigidbody's object or the collider's
    Handle<Object> carrier;       // a carried trigger's Rigidbody object (also told of its events)
    Handle<Rigidbody> rigidbody;  // the Rigidbody, or the carrier of a carried trigger
    Handle<Collider> collider;    // static and carried colliders
    // What the body was built from.
    physics::MotionType motion = physics::MotionType::Static;
    bool isTrigger = false;
    std::vector<physics::ColliderSettings> shapes;
    bool automaticCenterOfMass = true;
    Vec3 centerOfMass{0.0f};
    // Static and carried bodies: the pose last given to the body. Rigidbodies: the pose last
    // written to the object, so that a transform moved by anyone else is seen as a teleport.
    Vec3 position{0.0f};
    Quat rotation = QuatIdentity();
    Vec3 velocityBeforeStep{0.0f};        // m/s, for collision reports
    std::optional<Vec3> restoreVelocity;  // a kinematic sweep's own velocity, given back after the step
    std::uint64_t retireAfterStep = 0;    // non-zero: the body is gone; dropped after that step
  };

  struct WheelRecord {
    Handle<WheelCollider> wheel;
    physics::WheelId id;
  };

  // Registration, called by the components.
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  void DisableRigidbody(Rigidbody& rb);
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddWheel(WheelCollider& w);
  void RemoveWheel(WheelCollider& w);
  void NoteTeleport(Rigidbody& rb);

  void SyncRigidbody(std::uint64_t serial, Rigidbody& rb, const std::vector<Collider*>& solids);
  void RebuildRigidbody(Entry& e, Rigidbody& rb, std::vector<physics::ColliderSettings> shapes,
                        physics::MotionType motion);
  void SyncRigidbodySettings(Entry& e, Rigidbody& rb, physics::PhysicsBody& body);
  Entry& SyncStandalone(Collider& c, Rigidbody* carrier);
  // The Rigidbody above a collider, looked up again only when something it depends on changed.
  Rigidbody* OwnerAbove(Collider& c);
  // True when the collider's static body was built from what the collider is now, with no
  // Rigidbody above it then or now.
  bool StaticInLine(const Collider& c) const;
  void SyncWheels();
  // A collider's shapes with its serial and tag; `place` moves them into `frame` (a body's frame).
  static void AppendPlaced(const Collider& c, const FramePose& frame, bool place,
                           std::vector<physics::ColliderSettings>& out, std::string& error);
  void PrepareStep(float dt);
  void FinishStep();
  void Dispatch();
  void DropRetired();
  void Retire(Entry& e);
  Entry* FindEntry(std::uint64_t userId);
  Collider* FindCollider(std::uint64_t serial) const;
  std::vector<std::pair<std::uint64_t, Handle<Collider>>>::iterator LowerBoundCollider(std::uint64_t serial);
  // Logs an error once per component until it changes.
  static void Report(std::string& last, const std::string& message, bool warning = false);

  physics::PhysicsWorld world_;
  std::map<std::uint64_t, Entry> entries_;                  // by Rigidbody or collider serial
  std::map<std::uint64_t, Handle<Rigidbody>> rigidbodies_;  // awake, until destroyed
  // Enabled on active objects, in serial order (a flat list: Sync walks it every step).
  std::vector<std::pair<std::uint64_t, Handle<Collider>>> colliders_;
  std::map<std::uint64_t, WheelRecord> wheels_;             // enabled on active objects
  std::uint64_t rigidbodiesChanged_ = 0;                    // counts changes of `rigidbodies_`
  bool retiredPending_ = false;                             // some entry waits to be dropped
  std::uint64_t syncs_ = 0;  // counts Syncs, to mark the colliders each one wants a body for
  // Scratch of Sync, kept to spare allocations each step: the colliders (with their carriers)
  // whose static or carried bodies need a look, in serial order.
  std::vector<std::pair<Collider*, Rigidbody*>> standalone_;
  std::vector<Entry*> carried_;  // the carried triggers' entries, in serial order
  static PhysicsService* lastFound_;
  static const App* lastFoundApp_;
  bool dirty_ = true;
  bool stepping_ = false;
  int hookId_ = 0;
};

}  // namespace engine
