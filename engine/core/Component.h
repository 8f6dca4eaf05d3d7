#pragma once
// Behaviour attached to an object, driven by the frame loop through its callbacks.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

struct Collision;

class Component : public Lifetime {
 public:
  Component() = default;
  ~Component() override = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  const std::string& name() const { return object_->name(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }
  // Alive, not marked for destruction and its object not marked either.
  bool IsUsable() const;

  // The registered type name (documents name components by it); empty when unregistered.
  virtual const char* TypeName() const { return ""; }

  // Life-cycle callbacks, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // Physics callbacks; `other` is the object of the other collider.
  virtual void OnTriggerEnter(Object& /*other*/) {}
  virtual void OnTriggerStay(Object& /*other*/) {}
  virtual void OnTriggerExit(Object& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class Object;
  friend class App;

  // Whether the frame loop calls Update, FixedUpdate and LateUpdate on it.
  virtual bool RunsEachFrame() const { return true; }

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  int updateSlot_ = -1;
};

// A component that does nothing each frame: one of the many that only hold what a service reads
// (mesh renderers, colliders, rect transforms, images, texts). The frame loop does not visit
// it; its frame callbacks are final, so that no subclass can add one and be skipped.
class PassiveComponent : public Component {
 public:
  void Update() final {}
  void FixedUpdate() final {}
  void LateUpdate() final {}

 private:
  bool RunsEachFrame() const final { return false; }
};

}  // namespace engine
