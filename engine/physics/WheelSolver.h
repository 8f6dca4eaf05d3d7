#pragma once
// Solves all wheels of one body for one step (internal to the physics layer).
//
// Each wheel casts its suspension ray, then pushes the body up with its spring and damper. The
// tyres are solved together as velocity constraints on the body's velocity, with gravity of the
// coming step already included: a holding tyre cancels the contact point's velocity within its
// friction limit, so a car standing or braked on a slope does not creep. Above walking pace the
// constraint softens into the friction curves (slip-proportional force up to the extremum, the
// curve's value beyond it). Brakes hold a wheel's spin at zero within their torque; beyond it
// they slip and pass their whole torque through the tyre to the body, so a car rolling down a
// slope stops as on the flat. They never reverse the spin.
class btCollisionWorld;
class btVector3;

namespace engine::physics {

class LayerMatrix;
class RigidBody;

class WheelSolver {
 public:
  static void Solve(RigidBody& body, const btCollisionWorld& world, const LayerMatrix& layers, float dt);
};

}  // namespace engine::physics
