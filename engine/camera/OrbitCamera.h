#pragma once
// An orbit camera: circles its follow target on three rings (top, middle, bottom), placed by
// a horizontal axis (heading, degrees, wrapping within ±180) and a vertical axis (0 the
// bottom ring, 0.5 the middle, 1 the top), and aims at its look-at target (the follow target
// when it has none). The heading is a world heading or one relative to the target's own
// heading, as the binding mode says. With no follow target it stands where its object stands.
#include "engine/camera/BindingMode.h"
#include "engine/camera/CameraAxis.h"
#include "engine/camera/CameraCodecs.h"
#include "engine/camera/OrbitRig.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

class OrbitCamera : public VirtualCameraBase {
 public:
  // Authored settings. Game code moves the axes' values; the camera brings them into their
  // ranges at its next update.
  CameraAxis m_XAxis{0.0f, -180.0f, 180.0f, true};  // heading, degrees
  CameraAxis m_YAxis{0.5f, 0.0f, 1.0f, false};      // height across the rings, 0..1
  OrbitRigs orbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};  // top, middle, bottom
  float positionDamping = 0.0f;  // s for the followed point to close 99 % of a gap to the target
  float headingDamping = 0.0f;   // s for the followed heading to close 99 % of a turn of the target

  const char* TypeName() const override { return "OrbitCamera"; }
  static void Reflect(TypeBuilder<OrbitCamera>& t) { ReflectOrbitCamera(t); }

  BindingMode bindingMode() const { return bindingMode_; }
  // Switches how the heading is read and converts the heading's value, so the camera stays
  // where it is: a relative heading becomes the world heading it stood at, and back.
  void SetBindingMode(BindingMode mode);

  // The target heading the relative binding counts from, degrees: the damped heading of the
  // follow target (its live heading before the first update).
  float ReferenceHeading() const;
  // The world heading the camera sits at round its target, degrees, (-180, 180].
  float WorldHeading() const;
  // The ring at the vertical axis's value.
  OrbitRig CurrentRig() const { return RigAt(orbits, m_YAxis.Value); }

  // Takes the heading that puts the camera on the position's side of the target and drops
  // the damping lag; the height and radius stay the rings'.
  void ForceCameraPosition(const Vec3& position, const Quat& rotation) override;

 protected:
  // The orbit camera's fields, for it and for camera types built on it.
  template <class T>
  static void ReflectOrbitCamera(TypeBuilder<T>& t) {
    ReflectVirtualCameraBase(t);
    t.Field("m_XAxis", static_cast<CameraAxis T::*>(&OrbitCamera::m_XAxis))
        .Field("m_YAxis", static_cast<CameraAxis T::*>(&OrbitCamera::m_YAxis))
        .Field("orbits", static_cast<OrbitRigs T::*>(&OrbitCamera::orbits))
        .Field("bindingMode", static_cast<BindingMode T::*>(&OrbitCamera::bindingMode_))
        .Field("positionDamping", static_cast<float T::*>(&OrbitCamera::positionDamping))
        .Field("headingDamping", static_cast<float T::*>(&OrbitCamera::headingDamping));
  }

  CameraState ComputeState(const Vec3& worldUp, float deltaTime, bool previousValid) override;

 private:
  BindingMode bindingMode_ = BindingMode::LockToTargetWithWorldUp;
  Vec3 followPoint_{0.0f};   // m, world: the damped position of the follow target
  float followHeading_ = 0.0f;  // degrees: the damped heading of the follow target
  bool followed_ = false;       // followPoint_ and followHeading_ hold a target's values
};

}  // namespace engine
