/*
 * Enters UIGMPanel in the component registry under the key held by UIGMPanel::Name.
 */
#include "game/devtools/RegisterDevtoolsComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/devtools/UIGMPanel.h"

void RegisterDevtoolsComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<UIGMPanel>(UIGMPanel::Name);
}
