/*
 * Registers the test scenes' components with the shared component registry, each under a string
 * that matches its class name.
 */
#include "game/devtools/RegisterTestComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/devtools/FPSTestMove.h"
#include "game/devtools/MobilePlayerMove.h"
#include "game/devtools/Test.h"
#include "game/devtools/TestADPanel.h"
#include "game/devtools/TestCamera.h"
#include "game/devtools/TestCarControllerWithWheelCollider.h"
#include "game/devtools/TestSpawnButton.h"
#include "game/devtools/TestWorldUI.h"

void RegisterTestComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Get();
  // These keys are literals separate from the types, so renaming a class does not change its key;
  // a lookup by name depends on the string.
  registry.Register<TestCarControllerWithWheelCollider>("TestCarControllerWithWheelCollider");
  registry.Register<MobilePlayerMove>("MobilePlayerMove");
  registry.Register<FPSTestMove>("FPSTestMove");
  registry.Register<TestADPanel>("TestADPanel");
  registry.Register<TestWorldUI>("TestWorldUI");
  registry.Register<Test>("Test");
  registry.Register<TestSpawnButton>("TestSpawnButton");
  registry.Register<TestCamera>("TestCamera");
}
