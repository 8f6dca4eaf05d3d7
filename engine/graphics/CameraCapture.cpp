/*
 * Renders one camera off screen and reads pixels back. CaptureCamera checks the projection, makes
 * a temporary target, fills a draw list with the scene and that single camera, renders it and
 * reads the result. ReadCameraTarget draws nothing and reads what is already there.
 */
#include "engine/graphics/CameraCapture.h"

#include "engine/graphics/RenderService.h"

namespace engine {
namespace {

// Releases a render texture however the capture ends.
class ScopedTarget {
 public:
  ScopedTarget(render::Renderer& renderer, int width, int height)
      : renderer_(renderer), id_(renderer.CreateRenderTarget(width, height)) {}
  ~ScopedTarget() { renderer_.DestroyRenderTarget(id_); }
  ScopedTarget(const ScopedTarget&) = delete;
  ScopedTarget& operator=(const ScopedTarget&) = delete;
  render::RenderTargetId id() const { return id_; }

 private:
  render::Renderer& renderer_;
  render::RenderTargetId id_;
};

}  // namespace

render::Image CaptureCamera(CameraComponent& camera, int width, int height) {
  if (!camera.ProjectionValid())
    throw render::RenderError("capture from the camera on '" + camera.object().name() +
                              "': its field of view, clip planes or viewport cannot make a picture");
  RenderService& service = RenderService::Get();
  render::Renderer& renderer = service.renderer();
  // Destroyed after the returned image has been made, and also when a later call throws.
  ScopedTarget target(renderer, width, height);
  render::DrawList list;
  service.BuildSceneContent(list);
  // RenderCamera returns a copy, so pointing it at the temporary target leaves the component's own
  // target alone.
  render::Camera view = camera.RenderCamera();
  view.target = target.id();
  list.cameras.push_back(view);
  renderer.Render(list, target.id());
  return render::CaptureTarget(renderer, target.id());
}

render::Image ReadCameraTarget(CameraComponent& camera) {
  render::Renderer& renderer = RenderService::Get().renderer();
  return render::CaptureTarget(renderer, camera.TargetTexture());
}

}  // namespace engine
