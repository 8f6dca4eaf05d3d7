#pragma once
// Drawing in the running App: owns the renderer (OpenGL in a window, the null backend
// headless), builds each frame's draw list from the scene's cameras, mesh renderers and
// lights, lets overlays (the UI canvas) add their 2D quads, renders and presents.
#include <functional>
#include <memory>

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderService : public AppService {
 public:
  RenderService();
  ~RenderService() override;
  static RenderService& Get();

  // The null renderer until a window's renderer is installed.
  render::Renderer& renderer() { return *renderer_; }
  void SetRenderer(std::unique_ptr<render::Renderer> renderer);

  // Adds 2D quads after the 3D view each frame, in `order` (lower first). `target` is the
  // size in pixels of what is drawn into. Returns an id for RemoveOverlay.
  using Overlay = std::function<void(render::DrawList& list, render::PixelSize target)>;
  int AddOverlay(int order, Overlay overlay);
  void RemoveOverlay(int id);

  // The list built for the last frame (tests read it).
  const render::DrawList& lastDrawList() const { return list_; }
  // Builds the draw list for the current scene state without rendering it.
  void BuildDrawList(render::DrawList& list);

 private:
  void RenderFrame();

  std::unique_ptr<render::Renderer> renderer_;
  render::DrawList list_;
  struct OverlayEntry {
    int id;
    int order;
    Overlay fn;
  };
  std::vector<OverlayEntry> overlays_;
  int nextOverlayId_ = 1;
  int hookId_ = 0;
};

}  // namespace engine
