/*
 * Checks the engine's turning conventions and that a Transform's remembered world pose keeps up
 * with the local poses it comes from. Two recursive helpers rebuild the world matrix and rotation
 * from local values up the parent chain, and the cache tests compare these with what the Transform
 * returns after each change. The changes in a table build on one another, so their order matters.
 * Poses are read before each change on purpose: without a filled cache there would be nothing to
 * go stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/core/App.h"

using namespace engine;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, PositiveYawTurnsRightAndEulerRoundTrips) {
  ExpectNear(EulerToQuat({0, 90, 0}) * kForward, kRight);
  ExpectNear(EulerToQuat({0, 180, 0}) * kForward, {0, 0, -1});
  ExpectNear(EulerToQuat({90, 0, 0}) * kForward, {0, -1, 0});  // positive pitch looks down
  const Vec3 cases[] = {{10, 20, 30}, {350, 5, 0}, {0, 270, 45}, {32.8f, 0, 0}};
  for (const Vec3& e : cases) {
    const Quat q = EulerToQuat(e);
    const Quat back = EulerToQuat(QuatToEuler(q));
    // q and -q are the same rotation, so the dot product may be 1 or -1. Comparing rotations also
    // lets the angles come back in another form, such as 350 as -10.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
  }
  // The range leaves out -180 and includes 180: 190 - 360 = -170, while -180 itself becomes 180.
  EXPECT_FLOAT_EQ(WrapAngle180(190.0f), -170.0f);
  EXPECT_FLOAT_EQ(WrapAngle180(-180.0f), 180.0f);
}

TEST(Transform, WorldPoseThroughParentsAndReparentKeepsWorldPose) {
  App app;
  Object& parent = app.CreateObject("parent");
  Object& child = app.CreateObject("child");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({0, 0, 1});
  // The parent's yaw of 90 turns the local offset (0, 0, 1) into (1, 0, 0), and adding its
  // position (10, 0, 0) gives (11, 0, 0).
  ExpectNear(child.transform().position(), {11, 0, 0});
  ExpectNear(child.transform().forward(), kRight);
  // Passing true keeps the world pose, so the local values have to take on what the parent
  // contributed; the false above kept the local pose instead.
  child.transform().SetParent(nullptr, true);
  ExpectNear(child.transform().position(), {11, 0, 0});
  ExpectNear(child.transform().forward(), kRight);
  ExpectNear(parent.transform().InverseTransformPoint({11, 0, 0}), {0, 0, 1});
}

namespace {
// The world matrix worked out from the local poses alone, without any cache.
Mat4 FreshWorldMatrix(const Transform& t) {
  // Scale applies first, then rotation, then translation, because the rightmost matrix meets the
  // point first. The parent's matrix goes on the left for the same reason.
  const Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                     glm::scale(Mat4(1.0f), t.localScale());
  return t.parent() ? FreshWorldMatrix(*t.parent()) * local : local;
}
// Normalises at each level that has a parent and returns a root's local rotation as it is. The
// tests compare the result exactly, so its rounding has to match that of Transform::rotation().
Quat FreshWorldRotation(const Transform& t) {
  return t.parent() ? glm::normalize(FreshWorldRotation(*t.parent()) * t.localRotation()) : t.localRotation();
}
}  // namespace

// Every object's world pose is read (so it is cached) after each change, then compared with
// one worked out afresh: a change to an object or any object above it, and every way of
// changing the parenting, must make the cached pose go stale.
TEST(Transform, CachedWorldPoseFollowsEveryChangeAboveIt) {
  App app;
  Object& root = app.CreateObject("root");
  Object& other = app.CreateObject("other");
  Object& mid = root.AdoptChild(std::make_unique<Object>("mid"));
  Object& leaf = mid.AdoptChild(std::make_unique<Object>("leaf"));
  leaf.transform().SetLocalPosition({0, 0, 2});
  other.transform().SetPosition({-5, 1, 0});
  // Owns mid between its release and its adoption by root, which keeps the references to mid and
  // leaf valid in between.
  std::unique_ptr<Object> loose;

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"root moved", [&] { root.transform().SetPosition({3, 0, 0}); }},
      {"root turned", [&] { root.transform().SetEulerAngles({0, 90, 0}); }},
      {"root scaled", [&] { root.transform().SetLocalScale({2, 2, 2}); }},
      {"mid turned by euler angles", [&] { mid.transform().SetLocalEulerAngles({10, 0, 30}); }},
      {"mid moved in the world", [&] { mid.transform().Translate({0, 1, 0}); }},
      {"leaf turned about a point", [&] { leaf.transform().RotateAround({0, 0, 0}, kUp, 45); }},
      {"root moved again", [&] { root.transform().SetLocalPosition({4, 0, 1}); }},
      {"mid under other, world pose kept", [&] { mid.transform().SetParent(&other.transform(), true); }},
      {"other moved", [&] { other.transform().SetLocalPosition({-6, 2, 0}); }},
      {"mid under root, local pose kept", [&] { mid.transform().SetParent(&root.transform(), false); }},
      {"mid a root of the scene", [&] { mid.transform().SetParent(nullptr, true); }},
      {"mid back under other", [&] { mid.transform().SetParent(&other.transform(), false); }},
      {"mid released", [&] { loose = other.ReleaseChild(0); }},
      {"mid adopted by root", [&] { root.AdoptChild(std::move(loose)); }},
      {"root scaled again", [&] { root.transform().SetLocalScale({1, 0.5f, 3}); }},
      {"leaf looks at other", [&] { leaf.transform().LookAt(other.transform().position()); }},
  };
  const Object* all[] = {&root, &mid, &leaf, &other};
  int serialsKept = 0;
  for (const Step& step : steps) {
    std::map<const Object*, std::pair<std::uint64_t, Mat4>> before;
    for (const Object* o : all) before[o] = {o->transform().worldPoseSerial(), o->transform().localToWorldMatrix()};
    step.change();
    for (const Object* o : all) {
      const Transform& t = o->transform();
      const auto [serial, matrix] = before[o];
      // A kept serial promises an unmoved pose, so the matrix from before must still be right. The
      // reverse is not demanded: a new serial with the same pose passes. Moving root in the first
      // step must renew root, mid and leaf, while other may keep its serial.
      if (t.worldPoseSerial() == serial) {
        ++serialsKept;
        EXPECT_EQ(FreshWorldMatrix(t), matrix) << step.what << ": " << o->name() << " moved but kept its pose serial";
      }
      EXPECT_EQ(t.localToWorldMatrix(), FreshWorldMatrix(t)) << step.what << ": " << o->name();
      EXPECT_EQ(t.rotation(), FreshWorldRotation(t)) << step.what << ": " << o->name();
      // The matrix and rotation have to match exactly; the position, column 3 of the matrix, is
      // allowed a small tolerance.
      ExpectNear(t.position(), Vec3(FreshWorldMatrix(t)[3]));
    }
  }
  EXPECT_GT(serialsKept, 10) << "objects that did not move keep their pose serial";
}

TEST(Transform, ARotationAskedForLongAfterItsMatrixBelongsToThePoseAsItIsThen) {
  // The world rotation is worked out on first use, after the matrix; whatever changed above
  // in between, it is the rotation of the pose as it is when asked for.
  App app;
  Object& root = app.CreateObject("root");
  Object& mid = root.AdoptChild(std::make_unique<Object>("mid"));
  Object& leaf = mid.AdoptChild(std::make_unique<Object>("leaf"));
  Object& other = app.CreateObject("other");
  // other is turned from the start, so moving mid beneath it changes the world rotation of mid and
  // leaf though their local poses stay.
  other.transform().SetEulerAngles({0, -60, 0});
  mid.transform().SetLocalEulerAngles({0, 30, 0});
  leaf.transform().SetLocalEulerAngles({15, 0, 0});
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"root turned", [&] { root.transform().SetEulerAngles({0, 90, 5}); }},
      {"mid turned", [&] { mid.transform().SetLocalEulerAngles({-20, 0, 0}); }},
      {"mid under other", [&] { mid.transform().SetParent(&other.transform(), false); }},
      {"other turned", [&] { other.transform().SetEulerAngles({0, 10, 0}); }},
      {"mid a root of the scene", [&] { mid.transform().SetParent(nullptr, false); }},
  };
  for (const auto& [what, change] : changes) {
    leaf.transform().localToWorldMatrix();  // every matrix on the way up known, no rotation asked for
    change();
    // Asked for from the leaf up this time, so the parents' rotations are worked out from it.
    EXPECT_EQ(leaf.transform().rotation(), FreshWorldRotation(leaf.transform())) << what;
    EXPECT_EQ(mid.transform().rotation(), FreshWorldRotation(mid.transform())) << what;
    EXPECT_EQ(leaf.transform().forward(), FreshWorldRotation(leaf.transform()) * kForward) << what;
  }
}
