#pragma once
// The camera rig, kept for the whole process: the base camera that draws the world and owns
// the overlay stack, the third-person orbit camera and the first-person camera (also the
// garage view). The player camera mode decides which virtual camera is on and which of the
// car's two mounts carries it; the brain on the base camera shows it.
//
// Template contract: the two virtual cameras are descendants of the rig's object named
// "playerOrbitCamera_Third" and "playerCamera_First" (Find fills the fields from them).
#include "engine/camera/OrbitCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Handle.h"
#include "engine/graphics/CameraComponent.h"
#include "engine/serial/ReflectFwd.h"
#include "engine/tasks/Task.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingleton.h"

class CarControler;

class GameCamera : public SceneSingleton<GameCamera> {
 public:
  engine::Handle<engine::CameraComponent> baseCamera;          // draws the world; owns the overlay stack
  engine::Handle<engine::OrbitCamera> playerOrbitCamera_Third;  // circles the car
  engine::Handle<engine::VirtualCamera> playerCamera_First;     // the driver's seat and the garage view
  PlayerCameraType currentPlayerCameraType = PlayerCameraType::None;

  const char* TypeName() const override { return "GameCamera"; }
  static void Reflect(engine::TypeBuilder<GameCamera>& t);
  void OnInit() override {}

  // Fills the two virtual-camera fields from the rig's descendants by name (authoring aid).
  void Find();

  // At boot: puts the UI camera into the overlay stack at the UI layer, without waiting. The
  // panels' canvas is drawn over every camera by the render service, so without a UI camera of
  // its own there is nothing to stack.
  void InitSelf(engine::CameraComponent* uiCamera = nullptr);

  // Waits 0.1 s of game time, then inserts the camera into the base camera's overlay stack
  // after every camera of a lower layer. Warns and inserts nothing when the camera or the base
  // camera is missing or the stack already holds it.
  engine::tasks::Task<void> AddStackCamra(engine::Handle<engine::CameraComponent> cameraTo, CameraLayer CameraLayerTo);
  // Takes the camera out of the overlay stack when it is there.
  void RemoveStackCamra(const engine::CameraComponent& cameraTo);
  // The first camera of the overlay stack tagged with that layer; untagged ones are skipped.
  engine::CameraComponent* GetCamera(CameraLayer layer) const;

  // Switches the player camera mode: None detaches both virtual cameras, Third puts the orbit
  // camera on the car's third-person mount, First the first-person camera on the car's
  // first-person mount, CarShape turns the first-person camera on where it stands.
  void SetPlayerCameraActive(PlayerCameraType playerCameraType);

  // The base camera back under the rig (keeping its world pose), no player camera.
  void EnterHome();

  // The launch's camera steps: the rig to a pose, and the orbit camera following the car,
  // looking at its look-at point, in third person.
  void PlaceAt(const engine::Transform& pose);
  void FollowCar(CarControler& car);
};
