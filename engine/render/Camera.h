#pragma once
// A camera as the renderer sees it: a pose, a projection, a viewport and how it clears.
// Cameras of a frame draw in list order: the base camera first, overlays after it; an overlay
// normally clears depth only, so it draws over the picture below it.
#include <cstdint>

#include "engine/render/RenderTypes.h"

namespace engine::render {

enum class ClearMode {
  ColorAndDepth,  // fill the viewport with `clearColor` (the sky) and reset depth
  DepthOnly,      // keep the picture, reset depth (overlay cameras)
  None,           // draw over colour and depth as they are
};

struct Camera {
  Vec3 position{0.0f};                 // m, world
  Quat rotation = QuatIdentity();      // looks along its local +z, with its local +y up
  float fieldOfView = 60.0f;           // degrees, vertical
  float nearPlane = 0.3f;              // m
  float farPlane = 1000.0f;            // m
  bool orthographic = false;
  float orthographicSize = 5.0f;       // m, half the view's height when orthographic
  Vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height as shares of the target, from its top-left
  ClearMode clear = ClearMode::ColorAndDepth;
  Color clearColor{0.53f, 0.74f, 0.92f, 1.0f};  // sky blue
  std::uint32_t cullingMask = 0xFFFFFFFFu;      // bit n set: draws instances on layer n
  RenderTargetId target{};                       // set: draws into that render texture instead
};

}  // namespace engine::render
