#include "engine/physicsscene/BodyFrame.h"

namespace engine {

FramePose PoseInBodyFrame(const Object& body, const Object& object) {
  FramePose pose;
  for (const Object* o = &object; o && o != &body; o = o->parent()) {
    const Transform& t = o->transform();
    pose.position = t.localPosition() + t.localRotation() * (t.localScale() * pose.position);
    pose.rotation = t.localRotation() * pose.rotation;
    pose.scale = t.localScale() * pose.scale;
  }
  // The body frame has no scale of its own: the body object's world scale stretches what it holds.
  const Vec3 bodyScale = body.transform().lossyScale();
  pose.position *= bodyScale;
  pose.scale *= bodyScale;
  pose.rotation = glm::normalize(pose.rotation);
  return pose;
}

FramePose WorldFrame(const Object& object) {
  const Transform& t = object.transform();
  return FramePose{t.position(), t.rotation(), t.lossyScale()};
}

}  // namespace engine
