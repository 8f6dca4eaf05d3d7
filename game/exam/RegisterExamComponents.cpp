/*
 * Adds three exam components to the registry under their class names, then installs the exam-state
 * callback for the car's reset.
 */
#include "game/exam/RegisterExamComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/exam/CarPos.h"
#include "game/exam/CarRayOrColliderCast.h"
#include "game/exam/CarStateManager.h"

void RegisterExamComponents() {
  auto& r = engine::ComponentRegistry::Get();
  r.Register<CarPos>("CarPos");
  r.Register<CarRayOrColliderCast>("CarRayOrColliderCast");
  r.Register<CarStateManager>("CarStateManager");
  CarStateManager::BindCarReset();
}
