#pragma once
// Pose of an object in its parent's frame, with the world pose derived through the parents.
#include <cstddef>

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
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  void SetLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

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
  Object& owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = QuatIdentity();
  Vec3 localScale_{1.0f};
};

}  // namespace engine
