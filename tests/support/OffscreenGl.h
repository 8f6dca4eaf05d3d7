#pragma once
// A small hidden window with an OpenGL 3.3 context for rendering tests, on SDL's offscreen
// driver unless the environment names another. None, with the reason, where this machine
// cannot draw at all (the tests skip then).
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/GlRenderer.h"

namespace testsupport {

inline std::unique_ptr<engine::Window> OpenOffscreenGlWindow(int width, int height, std::string& whyNot) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.hidden = true;
  settings.vsync = false;
  auto window = engine::Window::TryOpen(settings, whyNot);
  if (!window) return nullptr;
  try {
    engine::render::GlRenderer probe(*window);  // only to learn whether the context can draw
  } catch (const engine::render::RenderError& e) {
    whyNot = e.what();
    return nullptr;
  }
  return window;
}

}  // namespace testsupport
