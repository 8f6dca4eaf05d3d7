#pragma once
// Lights of a frame. Shading is plain diffuse: ambient + sun + lamps, no shadows.
#include "engine/render/RenderTypes.h"

namespace engine::render {

struct SunLight {
  Vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels (the sun's forward), any length
  Vec3 color{1.0f};                   // linear RGB
  float intensity = 1.0f;
  bool enabled = true;
};

struct PointLight {
  Vec3 position{0.0f};   // m, world
  Vec3 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;   // m; the light fades smoothly to nothing there
  bool enabled = true;
};

struct SpotLight {
  Vec3 position{0.0f};         // m, world
  Vec3 direction{kForward};    // the way the cone points, any length
  Vec3 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;         // m
  float spotAngle = 30.0f;     // degrees, the full opening of the cone
  bool enabled = true;
};

}  // namespace engine::render
