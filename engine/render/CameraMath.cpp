/*
 * Converts between world space and target pixels for a camera. WorldToScreen and ScreenPointToRay
 * run in opposite directions through the same viewport rectangle, view matrix and projection, so a
 * change to one must be matched in the other.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

Mat4 ViewMatrix(const Camera& camera) {
  const Mat4 pose = glm::translate(Mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
  // The pose rotates, then translates, from camera space to world; its inverse brings world points
  // into camera space.
  return glm::inverse(pose);
}

Mat4 ProjectionMatrix(const Camera& camera, float aspect) {
  // An aspect of zero, infinity or NaN would spoil the whole matrix, so it counts as square.
  const float a = aspect > 0.0f && std::isfinite(aspect) ? aspect : 1.0f;
  if (camera.orthographic) {
    const float h = camera.orthographicSize;
    return glm::orthoLH_NO(-h * a, h * a, -h, h, camera.nearPlane, camera.farPlane);
  }
  return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), a, camera.nearPlane, camera.farPlane);
}

PixelRect ViewportPixels(const Camera& camera, int targetWidth, int targetHeight) {
  const float w = static_cast<float>(targetWidth), h = static_cast<float>(targetHeight);
  const int x0 = std::clamp(static_cast<int>(std::lround(camera.viewport.x * w)), 0, targetWidth);
  const int y0 = std::clamp(static_cast<int>(std::lround(camera.viewport.y * h)), 0, targetHeight);
  // Rounds edges, not widths, so neighbouring viewports meet: on 101 pixels, two halves share edge
  // 51 and are 51 and 50 wide. Clamping from x0 keeps the width from going negative.
  const int x1 = std::clamp(static_cast<int>(std::lround((camera.viewport.x + camera.viewport.z) * w)), x0, targetWidth);
  const int y1 = std::clamp(static_cast<int>(std::lround((camera.viewport.y + camera.viewport.w) * h)), y0, targetHeight);
  return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

Vec3 WorldToScreen(const Camera& camera, int targetWidth, int targetHeight, Vec3 world) {
  const PixelRect vp = ViewportPixels(camera, targetWidth, targetHeight);
  const float aspect = vp.height > 0 ? static_cast<float>(vp.width) / static_cast<float>(vp.height) : 1.0f;
  const Vec4 view = ViewMatrix(camera) * Vec4(world, 1.0f);
  const Vec4 clip = ProjectionMatrix(camera, aspect) * view;
  // A point level with a perspective camera has w 0; the tiny value keeps the division finite.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const Vec2 ndc(clip.x / w, clip.y / w);
  const float x = static_cast<float>(vp.x) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(vp.width);
  const float y = static_cast<float>(vp.y) + (0.5f - ndc.y * 0.5f) * static_cast<float>(vp.height);
  return Vec3(x, y, view.z);
}

Ray ScreenPointToRay(const Camera& camera, int targetWidth, int targetHeight, Vec2 pixel) {
  const PixelRect vp = ViewportPixels(camera, targetWidth, targetHeight);
  const float aspect = vp.height > 0 ? static_cast<float>(vp.width) / static_cast<float>(vp.height) : 1.0f;
  // An empty viewport counts as one pixel to avoid dividing by zero.
  const float vw = std::max(vp.width, 1), vh = std::max(vp.height, 1);
  const Vec2 ndc(((pixel.x - static_cast<float>(vp.x)) / vw) * 2.0f - 1.0f,
                 1.0f - ((pixel.y - static_cast<float>(vp.y)) / vh) * 2.0f);
  const Mat4 inverse = glm::inverse(ProjectionMatrix(camera, aspect) * ViewMatrix(camera));
  // Unprojects the pixel at both ends of the depth range; dividing by w undoes the perspective,
  // and the two points give the direction.
  Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return Ray{Vec3(nearPoint), glm::normalize(Vec3(farPoint - nearPoint))};
}

}  // namespace engine::render
