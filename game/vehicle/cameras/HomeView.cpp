/*
 * Copies the mark's position and rotation onto the base camera once per call, without parenting,
 * so a later move of the mark does not carry the camera along.
 */
#include "game/vehicle/cameras/HomeView.h"

#include "engine/core/App.h"
#include "game/vehicle/cameras/GameCamera.h"

void HomeView::Apply() {
  GameCamera* rig = GameCamera::InstanceNotAutoCreate();
  engine::CameraComponent* base = rig ? rig->baseCamera.Get() : nullptr;
  engine::Object* mark = engine::App::Current().activeScene().FindRoot(kMarkName);
  if (!base || !mark) return;
  base->transform().SetPositionAndRotation(mark->transform().position(), mark->transform().rotation());
}
