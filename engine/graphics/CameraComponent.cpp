/*
 * Turns a camera's authored settings into the renderer's camera, maps between world points and
 * pixels, and manages an optional render texture. Enabling puts the camera on the render service's
 * list and disabling takes it off. TargetTexture makes the texture on demand, while RenderCamera
 * passes on just the id already held, so TargetTexture has to run first for that id to be current.
 */
#include "engine/graphics/CameraComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/graphics/GraphicsCodecs.h"
#include "engine/graphics/RenderService.h"
#include "engine/serial/ComponentRegistry.h"

namespace engine {

void CameraComponent::Reflect(TypeBuilder<CameraComponent>& t) {
  t.Field("fieldOfView", &CameraComponent::fieldOfView)
      .Field("nearClipPlane", &CameraComponent::nearClipPlane)
      .Field("farClipPlane", &CameraComponent::farClipPlane)
      .Field("orthographic", &CameraComponent::orthographic)
      .Field("orthographicSize", &CameraComponent::orthographicSize)
      .Field("depth", &CameraComponent::depth)
      .Field("clearFlags", &CameraComponent::clearFlags)
      .Field("backgroundColor", &CameraComponent::backgroundColor)
      .Field("cullingMask", &CameraComponent::cullingMask)
      .Field("rect", &CameraComponent::rect)
      .Field("targetWidth", &CameraComponent::targetWidth)
      .Field("targetHeight", &CameraComponent::targetHeight)
      .Field("stack", &CameraComponent::stack);
}

render::RenderTargetId CameraComponent::TargetTexture() {
  if (!HasTargetTexture()) {
    ReleaseTarget();
    return {};
  }
  RenderService& service = RenderService::Get();
  const render::PixelSize wanted{targetWidth, targetHeight};
  // Reuse needs all three: an id, the same renderer generation and the same size. Going from
  // 256x256 to 512x256, say, releases the old texture and makes another.
  if (target_ && targetGeneration_ == service.generation() && targetMadeAt_ == wanted) return target_;
  ReleaseTarget();
  target_ = service.renderer().CreateRenderTarget(targetWidth, targetHeight);
  targetMadeAt_ = wanted;
  targetGeneration_ = service.generation();
  return target_;
}

void CameraComponent::ReleaseTarget() {
  // With no id there is nothing to free, so OnDestroy and the destructor can both call this.
  if (!target_) return;
  // A render texture of an earlier renderer went with it.
  if (RenderService* service = RenderService::Find(); service && targetGeneration_ == service->generation())
    service->renderer().DestroyRenderTarget(target_);
  target_ = {};
  targetMadeAt_ = {};
  targetGeneration_ = -1;
}

render::PixelSize CameraComponent::TargetSize() const {
  // Uses the authored size, so the screen mappings work before the texture has been made.
  if (HasTargetTexture()) return {targetWidth, targetHeight};
  return RenderService::Get().renderer().TargetSize({});
}

render::Camera CameraComponent::RenderCamera() const {
  render::Camera c;
  const Transform& t = transform();
  c.position = t.position();
  c.rotation = t.rotation();
  c.fieldOfView = fieldOfView;
  c.nearPlane = nearClipPlane;
  c.farPlane = farClipPlane;
  c.orthographic = orthographic;
  c.orthographicSize = orthographicSize;
  c.viewport = rect;
  switch (clearFlags) {
    case CameraClearFlags::Skybox: c.clear = render::ClearMode::ColorAndDepth; break;
    case CameraClearFlags::DepthOnly: c.clear = render::ClearMode::DepthOnly; break;
    case CameraClearFlags::Nothing: c.clear = render::ClearMode::None; break;
  }
  c.clearColor = backgroundColor;
  c.cullingMask = cullingMask;
  c.target = target_;
  return c;
}

Vec3 CameraComponent::WorldToScreenPoint(const Vec3& world) const {
  const render::PixelSize size = TargetSize();
  return render::WorldToScreen(RenderCamera(), size.width, size.height, world);
}

render::Ray CameraComponent::ScreenPointToRay(const Vec2& pixel) const {
  const render::PixelSize size = TargetSize();
  return render::ScreenPointToRay(RenderCamera(), size.width, size.height, pixel);
}

bool CameraComponent::ProjectionValid() const {
  // Comparisons with NaN are false, so a NaN field of view or clip plane is refused. Infinity
  // passes a plain greater-than test, hence the isfinite calls.
  const bool lens = orthographic ? (std::isfinite(orthographicSize) && orthographicSize > 0.0f)
                                 : (fieldOfView > 0.0f && fieldOfView < 180.0f);
  return lens && nearClipPlane > 0.0f && farClipPlane > nearClipPlane && std::isfinite(farClipPlane) && rect.z > 0.0f &&
         rect.w > 0.0f;
}

bool CameraComponent::StackHolds(const CameraComponent& camera) const {
  return std::any_of(stack.begin(), stack.end(), [&](const Handle<CameraComponent>& h) { return h.Get() == &camera; });
}

void CameraComponent::OnEnable() {
  RenderService& service = RenderService::Get();
  service.cameras_.push_back(this);
  // Taken anew at each enabling, so a camera turned off and on again goes behind others of equal
  // depth.
  enableSerial_ = service.nextCameraSerial_++;
  registered_ = true;
}

void CameraComponent::OnDisable() {
  // Makes a repeated call do nothing: the destructor calls this again after an ordinary disable.
  if (!registered_) return;
  registered_ = false;
  if (RenderService* service = RenderService::Find()) std::erase(service->cameras_, this);
}

void CameraComponent::OnDestroy() { ReleaseTarget(); }

// Covers a camera destroyed while still enabled, whose pointer would otherwise be left dangling in
// the service's list.
CameraComponent::~CameraComponent() {
  OnDisable();
  ReleaseTarget();
}

}  // namespace engine
