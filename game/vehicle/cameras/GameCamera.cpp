/*
 * Manages two things on the rig: the order of overlay cameras in the base camera's stack, and
 * which virtual camera shows the player's view. InitSelf starts the coroutine AddStackCamra, which
 * tags a camera with a CameraStackLayer and places it by that tag; GetCamera later searches by the
 * same tags. FollowCar and EnterHome both finish in SetPlayerCameraActive, which switches both
 * virtual cameras off before it turns one on. Cameras are held through handles that can come back
 * null, and a missing one skips its step.
 */
#include "game/vehicle/cameras/GameCamera.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Awaiters.h"
#include "engine/tasks/Scheduler.h"
#include "game/core/Finder.h"
#include "game/vehicle/CarControler.h"
#include "game/vehicle/cameras/CameraStackLayer.h"
#include "engine/serial/ComponentRegistry.h"

namespace {

// The car's mount for a camera mode, or null when there is no car (or no such mount).
engine::Object* CarMount(PlayerCameraType type) {
  // Asking for a mount must not bring a car into being, so the lookup does not create the
  // singleton. Every mode but Third yields the first-person mount; the callers here pass only
  // Third and First.
  CarControler* car = CarControler::InstanceNotAutoCreate();
  if (!car) return nullptr;
  return type == PlayerCameraType::Third ? car->secendPos.Get() : car->firstPos.Get();
}

// Parents a virtual camera to a mount, switches it on and gives it the mount's world pose.
void PutOnMount(engine::Object& camera, engine::Object* mount) {
  // With no mount the camera keeps its parent and pose but is still switched on below.
  if (mount) {
    camera.transform().SetParent(&mount->transform(), true);
    camera.transform().SetPositionAndRotation(mount->transform().position(), mount->transform().rotation());
  }
  camera.SetActive(true);
}

}  // namespace

void GameCamera::Reflect(engine::TypeBuilder<GameCamera>& t) {
  t.Field("baseCamera", &GameCamera::baseCamera)
      .Field("playerOrbitCamera_Third", &GameCamera::playerOrbitCamera_Third)
      .Field("playerCamera_First", &GameCamera::playerCamera_First)
      .Field("currentPlayerCameraType", &GameCamera::currentPlayerCameraType);
}

void GameCamera::Find() {
  // A name that is not found leaves its field as it was.
  if (engine::Object* o = Finder::DeepFind(object(), "playerOrbitCamera_Third"))
    playerOrbitCamera_Third.Reset(o->GetComponent<engine::OrbitCamera>());
  if (engine::Object* o = Finder::DeepFind(object(), "playerCamera_First"))
    playerCamera_First.Reset(o->GetComponent<engine::VirtualCamera>());
}

void GameCamera::PlaceAt(const engine::Transform& pose) { transform().SetPositionAndRotation(pose.position(), pose.rotation()); }

void GameCamera::FollowCar(CarControler& car) {
  // The targets are set before the mode switch, so the orbit camera already has them when it comes
  // on. The mount itself is taken from the CarControler singleton, not from `car`.
  if (engine::OrbitCamera* orbit = playerOrbitCamera_Third.Get()) {
    orbit->follow.Reset(&car.object());
    orbit->lookAt = car.lookatPOS;
  }
  SetPlayerCameraActive(PlayerCameraType::Third);
}

void GameCamera::InitSelf(engine::CameraComponent* uiCamera) {
  if (!uiCamera) return;
  // The task outlives this call, so it gets a handle instead of a raw pointer: the camera may be
  // destroyed during the wait.
  engine::tasks::Scheduler::Get().Forget(AddStackCamra(engine::Handle<engine::CameraComponent>(uiCamera), CameraLayer::UI),
                                         {}, "GameCamera.AddStackCamra");
}

engine::tasks::Task<void> GameCamera::AddStackCamra(engine::Handle<engine::CameraComponent> cameraTo, CameraLayer CameraLayerTo) {
  engine::tasks::WaitSeconds wait{0.1};
  co_await wait;
  // Both cameras are resolved only after the wait; a pointer fetched earlier could be dangling by
  // now.
  engine::CameraComponent* camera = cameraTo.Get();
  if (!camera) {
    engine::Log::Warning("插入相机空");
    co_return;
  }
  engine::CameraComponent* base = baseCamera.Get();
  if (!base) {
    engine::Log::Warning("baseCamera空");
    co_return;
  }
  // Cameras destroyed since they were stacked leave holes; they take no place in the order.
  std::erase_if(base->stack, [](const engine::Handle<engine::CameraComponent>& h) { return !h.Alive(); });
  // This check comes before the tagging, so asking again with another layer changes neither the
  // camera's place nor its tag.
  if (base->StackHolds(*camera)) {
    engine::Log::Warning("栈里面已添加相机");
    co_return;
  }
  camera->object().GetOrAddComponent<CameraStackLayer>().cameraLayer = CameraLayerTo;

  // The index ends one past the last camera of a lower layer. For a stack of lower, same, same,
  // higher it is 1, so the newcomer goes ahead of its equals; with no lower camera it stays 0, and
  // with only lower ones it equals the size and the insert appends.
  std::size_t index = 0;
  for (std::size_t i = 0; i < base->stack.size(); ++i) {
    // An untagged camera gains a tag here with the component's default layer, and GetCamera can
    // find it from then on.
    CameraStackLayer& layer = base->stack[i]->object().GetOrAddComponent<CameraStackLayer>();
    if (layer.cameraLayer < CameraLayerTo) index = i + 1;
  }
  engine::Log::Warning("插入" + std::to_string(index) + "CameraLayerTo" + std::string(CameraLayerName(CameraLayerTo)));
  base->stack.insert(base->stack.begin() + static_cast<std::ptrdiff_t>(index), engine::Handle<engine::CameraComponent>(camera));
}

void GameCamera::RemoveStackCamra(const engine::CameraComponent& cameraTo) {
  engine::CameraComponent* base = baseCamera.Get();
  if (!base) return;
  // Matches by address. Dead handles give null and stay in the stack until the next AddStackCamra
  // prunes them.
  std::erase_if(base->stack, [&](const engine::Handle<engine::CameraComponent>& h) { return h.Get() == &cameraTo; });
}

engine::CameraComponent* GameCamera::GetCamera(CameraLayer layer) const {
  engine::CameraComponent* base = baseCamera.Get();
  if (!base) return nullptr;
  for (const auto& h : base->stack) {
    engine::CameraComponent* camera = h.Get();
    // Holes left by destroyed cameras are possible here, since pruning happens only on insertion.
    if (!camera) continue;
    const CameraStackLayer* tag = camera->object().GetComponent<CameraStackLayer>();
    if (tag && tag->cameraLayer == layer) return camera;
  }
  return nullptr;
}

void GameCamera::SetPlayerCameraActive(PlayerCameraType playerCameraType) {
  // Recorded even if the matching camera is missing; the view button reads this value to decide
  // its toggle.
  currentPlayerCameraType = playerCameraType;
  engine::Object* orbit = playerOrbitCamera_Third ? &playerOrbitCamera_Third->object() : nullptr;
  engine::Object* first = playerCamera_First ? &playerCamera_First->object() : nullptr;
  // Both go off first, so at most one is on afterwards, whatever the previous mode was.
  if (orbit) orbit->SetActive(false);
  if (first) first->SetActive(false);

  switch (playerCameraType) {
    case PlayerCameraType::None:
      // Detached with their world pose kept, the cameras stop moving with the car.
      if (orbit) orbit->transform().SetParent(nullptr, true);
      if (first) first->transform().SetParent(nullptr, true);
      break;
    case PlayerCameraType::Third:
      if (orbit) PutOnMount(*orbit, CarMount(PlayerCameraType::Third));
      break;
    case PlayerCameraType::First:
      if (first) PutOnMount(*first, CarMount(PlayerCameraType::First));
      break;
    case PlayerCameraType::CarShape:
      // No reparenting: the camera keeps the parent and pose the previous mode left it.
      if (first) first->SetActive(true);
      break;
  }
}

void GameCamera::EnterHome() {
  if (engine::CameraComponent* base = baseCamera.Get()) base->transform().SetParent(&transform(), true);
  SetPlayerCameraActive(PlayerCameraType::None);
}
