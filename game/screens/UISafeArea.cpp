/*
 * Fits the rectangle on its own object to the safe area, using the scaler of the panel manager's
 * canvas.
 */
#include "game/screens/UISafeArea.h"

#include "engine/panels/PanelManager.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiService.h"

void UISafeArea::Start() {
  Scaler.Reset(&engine::panels::PanelManager::Get().scaler());
  SafeArea.Reset(&object().GetOrAddComponent<engine::ui::RectTransform>());
  ApplyVerticalSafeArea();
}

// Reads the screen size and safe area anew on each call, so repeated calls follow a resize. Does
// nothing until both handles are set.
void UISafeArea::ApplyVerticalSafeArea() {
  engine::ui::CanvasScaler* scaler = Scaler.Get();
  engine::ui::RectTransform* rect = SafeArea.Get();
  if (!scaler || !rect) return;
  auto& ui = engine::ui::UiService::Get();
  const auto fit = engine::ui::FitSafeArea(ui.ScreenSize(), ui.SafeArea(), scaler->referenceResolution, scaler->matchWidthOrHeight);
  engine::ui::ApplySafeAreaFit(*rect, fit);
}
