#pragma once
// Camera matrices and projections, left-handed like the world: a camera looks along +z,
// screen x grows to the right and screen y grows downwards.
#include "engine/render/Camera.h"

namespace engine::render {

Mat4 ViewMatrix(const Camera& camera);
// OpenGL clip space (depth -1 to 1). `aspect` is the viewport's width over its height.
Mat4 ProjectionMatrix(const Camera& camera, float aspect);
// The camera's viewport in pixels of a target of that size.
PixelRect ViewportPixels(const Camera& camera, int targetWidth, int targetHeight);

// Where a world point lands: x and y in target pixels from the top-left (y down), z its depth
// along the camera's forward in metres (negative: behind the camera, where x and y mirror).
Vec3 WorldToScreen(const Camera& camera, int targetWidth, int targetHeight, Vec3 world);

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{kForward};  // unit length
};
// The ray from the camera through a target pixel (y down), starting on the near plane.
Ray ScreenPointToRay(const Camera& camera, int targetWidth, int targetHeight, Vec2 pixel);

}  // namespace engine::render
