// The UI drawn through the render service's overlays.
#include "engine/graphics/RenderService.h"
#include "engine/ui/UiGraphics.h"
#include "engine/ui/UiService.h"

namespace engine::ui {

void UiService::AttachRenderOverlay() {
  // The renderer and generation are read at each call, so a replacement reaches BuildQuads. The
  // callback holds this, so it must be removed before the service is destroyed.
  overlayId_ = RenderService::Get().AddOverlay(kOverlayOrder, [this](render::DrawList& list, render::PixelSize target) {
    RenderService& rs = RenderService::Get();
    BuildQuads(list, target, rs.renderer(), rs.generation());
  });
}

void UiService::DetachRenderOverlay() {
  // An id of 0 means nothing is attached, which makes a second detach harmless.
  if (!overlayId_ || !App::HasCurrent()) return;
  if (RenderService* rs = App::Current().FindService<RenderService>()) rs->RemoveOverlay(overlayId_);
  overlayId_ = 0;
}

bool UiService::RendererStillBound() const {
  if (!App::HasCurrent()) return false;
  RenderService* rs = App::Current().FindService<RenderService>();
  // Both must match, as in UiGraphics::Bind.
  return rs && &rs->renderer() == graphics_->boundRenderer() && rs->generation() == graphics_->generation();
}

}  // namespace engine::ui
