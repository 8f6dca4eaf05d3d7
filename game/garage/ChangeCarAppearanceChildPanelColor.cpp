/*
 * Connects the picker and the save button to the car on display. Picker changes repaint the model
 * only, while the button writes the picked colour to the car's saved data. When the panel closes,
 * the saved colour is compared with the picker's and painted back if they differ.
 */
#include "game/garage/ChangeCarAppearanceChildPanelColor.h"

#include "game/core/EventTool.h"
#include "game/garage/ColorHSV.h"
#include "game/garage/SelectColorPanel.h"
#include "game/garage/UIChangeCarAppearancePanel.h"
#include "game/vehicle/CarManager.h"

void ChangeCarAppearanceChildPanelColor::InitSelf() {
  ::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel();
  if (!panel) return;
  if (SelectColorPanel* picker = panel->SelectColorPanel.Get())
    picker->ChangeColorAction.Add([this](engine::Vec4 color) { OnDargColor(color); });
  if (auto* button = panel->ChangeColorBtn.Get()) button->onClick.AddListener([this] { OnChangeColorClick(); });
}

void ChangeCarAppearanceChildPanelColor::OnDargColor(engine::Vec4 color) {
  if (CarModel* model = CarManager().currentAppearanceCarModel.Get()) model->ChangeCarBodyColor(ColorHSV::ToBytes(color), false);
}

void ChangeCarAppearanceChildPanelColor::OnChangeColorClick() {
  ::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel();
  CarModel* model = CarManager().currentAppearanceCarModel.Get();
  if (!panel || !panel->SelectColorPanel || !model || !model->currentCarItem) return;
  // During a swap the current model is the car being replaced; the colour is saved for the
  // car that stands there once the swap is done.
  if (CarManager().IsSwapping()) {
    // The whole click is run again after the swap, so the model is fetched afresh and every check
    // is repeated.
    panel->RunAfterSwap([this] { OnChangeColorClick(); });
    return;
  }
  EventTool::Event("s_clickchangeshape");
  // The colour comes from the picker, not from the model, and is stored under the id of the car
  // now standing there.
  CarManager().SaveCarColorData(panel->SelectColorPanel->currentSelectColor, model->currentCarItem->Id);
}

void ChangeCarAppearanceChildPanelColor::CheckCarColor() {
  ::UIChangeCarAppearancePanel* panel = UIChangeCarAppearancePanel();
  CarModel* model = CarManager().currentAppearanceCarModel.Get();
  if (!panel || !panel->SelectColorPanel || !model) return;
  const cfg::Color32Cfg saved = model->GetCarColor();
  // Equal colours mean the pick was saved or never changed, so no repaint is needed.
  if (!(saved == panel->SelectColorPanel->currentSelectColor)) model->ChangeCarBodyColor(saved, false);
}
