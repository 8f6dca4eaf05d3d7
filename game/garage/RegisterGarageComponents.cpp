#include "game/garage/RegisterGarageComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/garage/ChangeApprenceArea.h"

void RegisterGarageComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<ChangeApprenceArea>("ChangeApprenceArea");
}
