#pragma once
// A camera on an object: it looks along the object's forward (+z) with the object's up, from
// the object's world position.
//
//   { "type": "Camera", "fieldOfView": 50, "depth": 0, "clearFlags": "Skybox",
//     "backgroundColor": [0.53, 0.74, 0.92, 1], "cullingMask": 4294967295,
//     "stack": [{ "ref": "Rig/UICamera" }] }
//
// Order of drawing. Every shining camera that is not listed in another camera's `stack` is a
// base camera; base cameras draw in ascending `depth` (ties: the one enabled first). Right
// after a base camera come the cameras of its `stack`, in list order: the overlay stack. An
// overlay draws into its base camera's target and never wipes the picture below it: a
// "Skybox" clear becomes a depth-only clear. A camera listed in a stack is drawn only as part
// of that stack (the first one that lists it); an overlay's own `stack` is not followed.
// Inserting a camera into a base camera's `stack` at an index places it in the overlay order.
//
// Screen points are pixels of the camera's target (its render texture, else the window) from
// the top-left corner, y down, as pointer positions are.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraMath.h"
#include "engine/serial/ReflectFwd.h"

namespace engine {

enum class CameraClearFlags {
  Skybox,     // fill with `backgroundColor` (the sky) and reset depth
  DepthOnly,  // keep the picture below, reset depth
  Nothing,    // draw over colour and depth as they are
};

class CameraComponent : public Component {
 public:
  // Authored settings.
  float fieldOfView = 60.0f;    // degrees, vertical
  float nearClipPlane = 0.3f;   // m
  float farClipPlane = 1000.0f; // m
  bool orthographic = false;
  float orthographicSize = 5.0f;  // m, half the view's height when orthographic
  float depth = 0.0f;             // base cameras draw in ascending depth
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;  // "Skybox", "DepthOnly" or "Nothing"
  render::Color backgroundColor{0.53f, 0.74f, 0.92f, 1.0f};
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: draws meshes on layer n
  Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};        // viewport x, y, width, height as shares of the target, from its top-left
  int targetWidth = 0;   // pixels; with targetHeight above 0 the camera draws into a render texture of that size
  int targetHeight = 0;
  std::vector<Handle<CameraComponent>> stack;  // overlay cameras drawn over this one, in order

  CameraComponent() = default;
  ~CameraComponent() override;
  const char* TypeName() const override { return "Camera"; }
  static void Reflect(TypeBuilder<CameraComponent>& t);

  bool HasTargetTexture() const { return targetWidth > 0 && targetHeight > 0; }
  // The camera's render texture, made (or remade at a new size) on first use; none while the
  // camera draws to the window.
  render::RenderTargetId TargetTexture();
  // The size of what the camera draws into: its render texture, else the window.
  render::PixelSize TargetSize() const;

  // The camera as the renderer takes it, posed by the object's world transform; its target
  // is set by the render service.
  render::Camera RenderCamera() const;

  // A world point in target pixels (x right, y down from the top-left) and its depth along the
  // camera's forward in metres in z (negative: behind the camera).
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  // The ray from the camera through a pixel of its target (y down), from the near plane.
  render::Ray ScreenPointToRay(const Vec2& pixel) const;

  // The lens, clip planes and viewport make a picture (a field of view between 0 and 180
  // degrees or a positive orthographic size, 0 < near < far, a viewport of some size).
  bool ProjectionValid() const;

  // Listed in this camera's stack.
  bool StackHolds(const CameraComponent& camera) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class RenderService;
  void ReleaseTarget();

  bool registered_ = false;
  int enableSerial_ = 0;  // orders base cameras of equal depth
  render::RenderTargetId target_;
  render::PixelSize targetMadeAt_;
  int targetGeneration_ = -1;
  bool warnedInvalid_ = false;
};

}  // namespace engine
