// Builds without the render service: the UI draws only when BuildQuads is called directly.
#include "engine/ui/UiService.h"

namespace engine::ui {

void UiService::AttachRenderOverlay() {}
void UiService::DetachRenderOverlay() {}
bool UiService::RendererStillBound() const { return false; }

}  // namespace engine::ui
