/*
 * Adds the garage's component types to the shared registry, each under a text name. That name is
 * separate from the C++ type, so renaming a class should leave its string alone.
 */
#include "game/garage/RegisterGarageComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/garage/CarChangeAppearanceManager.h"
#include "game/garage/CarModelSelectItem.h"
#include "game/garage/ChangeApprenceArea.h"
#include "game/garage/ChangeCarAppearanceChildPanelColor.h"
#include "game/garage/ChangeCarAppearanceChildPanelModel.h"
#include "game/garage/SelectChangeItemColor.h"
#include "game/garage/SelectChangeItemModel.h"
#include "game/garage/SelectColorPanel.h"
#include "game/garage/UIChangeApperanceModelScrollView.h"
#include "game/garage/UIChangeCarAppearancePanel.h"

void RegisterGarageComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<ChangeApprenceArea>("ChangeApprenceArea");
  r.Register<SelectColorPanel>("SelectColorPanel");
  r.Register<UIChangeCarAppearancePanel>("UIChangeCarAppearancePanel");
  r.Register<ChangeCarAppearanceChildPanelColor>("ChangeCarAppearanceChildPanelColor");
  r.Register<ChangeCarAppearanceChildPanelModel>("ChangeCarAppearanceChildPanelModel");
  // Only the two concrete tab buttons are listed; SelectChangeItemBase has a pure virtual
  // StarInitSelf and cannot be created itself. The same goes for the pages above, where the
  // derived types are registered and their common base is not.
  r.Register<SelectChangeItemColor>("SelectChangeItemColor");
  r.Register<SelectChangeItemModel>("SelectChangeItemModel");
  r.Register<UIChangeApperanceModelScrollView>("UIChangeApperanceModelScrollView");
  r.Register<CarModelSelectItem>("CarModelSelectItem");
  r.Register<CarChangeAppearanceManager>("CarChangeAppearanceManager");
}
