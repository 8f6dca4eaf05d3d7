#pragma once
// The largest window drawable the OpenGL backend can draw into, from the driver's limits.
#include <initializer_list>

#include "engine/platform/DrawableSize.h"

namespace engine::render {

// The driver's size limits in pixels, as glGetIntegerv reports them (0: not reported).
struct GlSizeLimits {
  int maxViewportWidth = 0;   // GL_MAX_VIEWPORT_DIMS
  int maxViewportHeight = 0;  // GL_MAX_VIEWPORT_DIMS
  int maxRenderbufferSize = 0;  // GL_MAX_RENDERBUFFER_SIZE
  int maxTextureSize = 0;       // GL_MAX_TEXTURE_SIZE
};

// The window's picture is a colour and depth surface that the driver allocates as it allocates
// renderbuffers and textures, it is drawn through one viewport, and a shot reads it back as one
// image: every one of these limits applies to each side. A limit not reported bounds nothing.
inline DrawableSize MaxDrawableSize(const GlSizeLimits& limits) {
  auto least = [](std::initializer_list<int> values) {
    int most = 0;
    for (int v : values)
      if (v > 0 && (most == 0 || v < most)) most = v;
    return most;
  };
  return DrawableSize{least({limits.maxViewportWidth, limits.maxRenderbufferSize, limits.maxTextureSize}),
                      least({limits.maxViewportHeight, limits.maxRenderbufferSize, limits.maxTextureSize})};
}

}  // namespace engine::render
