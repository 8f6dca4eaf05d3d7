#pragma once
// Pose of an object in its parent's frame, with the world pose derived through the parents.
// The world matrix and rotation are kept until the object, a parent or the parenting changes,
// so the many objects that never move do not recompute them every frame.
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }
  Transform* parent() const;
  std::size_t childCount() const;
  Transform& GetChild(std::size_t index) const;
  int GetSiblingIndex() const;
  // Moves under a new parent (nullptr: the scene root). keepWorldPose keeps the world pose.
  void SetParent(Transform* newParent, bool keepWorldPose = true);

  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    WorldPoseChanged();
  }
  void SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    WorldPoseChanged();
  }
  void SetLocalScale(const Vec3& s) {
    localScale_ = s;
    WorldPoseChanged();
  }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    WorldPoseChanged();
  }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& worldPosition);
  void SetRotation(const Quat& worldRotation);
  void SetPositionAndRotation(const Vec3& p, const Quat& q) { SetPosition(p); SetRotation(q); }
  Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 right() const { return rotation() * kRight; }

  Mat4 localToWorldMatrix() const;
  // Changes whenever the world pose may have changed since it was last worked out, so a
  // caller that keeps something made from the pose can tell when to make it again: an equal
  // number means the same world pose. Works the pose out when it is not known.
  std::uint64_t worldPoseSerial() const {
    if (worldStale_) RefreshWorldPose();
    return worldPoseSerial_;
  }
  Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Turns about a world axis through the object's position.
  void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
  void LookAt(const Vec3& worldTarget, const Vec3& worldUp = kUp);

 private:
  friend class Object;

  // Forgets the world pose of this object and of everything under it. A stale object's
  // descendants are always stale too (a world pose is only computed after its parent's), so
  // the walk stops at the first stale one.
  void WorldPoseChanged() {
    if (worldStale_) return;
    worldStale_ = true;
    ForgetChildrenWorldPose();
  }
  void ForgetChildrenWorldPose();
  void RefreshWorldPose() const;

  Object& owner_;
  // Read for every drawn mesh each frame: kept beside the owner's flags and layer.
  mutable bool worldStale_ = true;
  mutable std::uint64_t worldPoseSerial_ = 0;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = QuatIdentity();
  Vec3 localScale_{1.0f};
  // The cache of the world pose; not safe to fill from two threads at once, like the rest of
  // the scene.
  mutable Mat4 worldMatrix_{1.0f};
  // Worked out on first use after the matrix: many poses (the parts of a moving car) are
  // only drawn. The parents cannot change meanwhile without making this pose stale, so it
  // comes out as it would have with the matrix.
  mutable Quat worldRotation_ = QuatIdentity();
  mutable bool worldRotationKnown_ = false;
};

}  // namespace engine
