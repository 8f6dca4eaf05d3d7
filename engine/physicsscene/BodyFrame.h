#pragma once
// Poses of objects in the frame of a rigid body's object, built from local transforms only, so
// that they do not drift while the body moves the object around.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct FramePose {
  Vec3 position{0.0f};             // m
  Quat rotation = QuatIdentity();
  Vec3 scale{1.0f};                // accumulated scale (lossy: no shear)

  // A point and a rotation given in the posed object's own frame, seen from the outer frame.
  Vec3 ApplyToPoint(const Vec3& local) const { return position + rotation * (scale * local); }
};

// Pose of `object` in the frame of `body` (position and rotation of body's object, its scale
// applied). `object` must be `body` or one of its descendants.
FramePose PoseInBodyFrame(const Object& body, const Object& object);

// World pose of an object as a body frame: position and rotation, and its lossy scale.
FramePose WorldFrame(const Object& object);

}  // namespace engine
