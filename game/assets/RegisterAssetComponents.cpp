#include "game/assets/RegisterAssetComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/assets/InitializePackage.h"
#include "game/assets/ResLoader.h"
#include "game/assets/TemplateAssetReference.h"

void RegisterAssetComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<InitializePackage>("InitializePackage");
  r.Register<ResLoader>("ResLoader");
  r.Register<TemplateAssetReference>("TemplateAssetReference");
}
