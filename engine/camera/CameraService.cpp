/*
 * Keeps handles to the enabled cameras and brains and runs them once a frame in three passes:
 * brains choose, cameras update, brains pose. The lists hold handles rather than pointers, so an
 * entry whose object is gone can be told apart, skipped and dropped at the next Tick. Activation
 * numbers order the cameras and settle ties of priority.
 */
#include "engine/camera/CameraService.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCameraBase.h"

namespace engine {
namespace {
template <class T>
void Prune(std::vector<Handle<T>>& list) {
  list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<T>& h) { return !h.Alive(); }), list.end());
}
template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, const T& item) {
  // Dead handles are swept out on the way, so the list is also tidied between Ticks.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Handle<T>& h) { return !h.Alive() || h.Get() == &item; }),
             list.end());
}
}  // namespace

CameraService::CameraService() {
  hookId_ = App::Current().AddStageHook(FrameStage::PostLateUpdate, [this] { Tick(); });
}

CameraService::~CameraService() {
  if (App::HasCurrent()) App::Current().RemoveStageHook(hookId_);
}

CameraService& CameraService::Get() { return App::Current().Service<CameraService>(); }

CameraService* CameraService::Find() { return App::HasCurrent() ? App::Current().FindService<CameraService>() : nullptr; }

std::vector<VirtualCameraBase*> CameraService::Cameras() const {
  std::vector<VirtualCameraBase*> out;
  for (const auto& h : cameras_)
    if (VirtualCameraBase* c = h.Get()) out.push_back(c);
  std::sort(out.begin(), out.end(),
            [](const VirtualCameraBase* a, const VirtualCameraBase* b) { return a->activationSequence() < b->activationSequence(); });
  return out;
}

std::vector<CameraBrain*> CameraService::Brains() const {
  std::vector<CameraBrain*> out;
  for (const auto& h : brains_)
    if (CameraBrain* b = h.Get()) out.push_back(b);
  return out;
}

VirtualCameraBase* CameraService::HighestPriorityCamera() const {
  VirtualCameraBase* best = nullptr;
  for (const auto& h : cameras_) {
    VirtualCameraBase* c = h.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // Cameras of priority 10, 10 and 5, activated in that order, give the second one.
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->activationSequence() > best->activationSequence()))
      best = c;
  }
  return best;
}

void CameraService::AddCamera(VirtualCameraBase& camera) {
  // Removing first keeps one entry per camera, and the new number below makes a camera that is
  // enabled again the latest.
  RemoveFrom(cameras_, camera);
  camera.activationSequence_ = NextActivationSequence();
  cameras_.emplace_back(&camera);
}

void CameraService::RemoveCamera(VirtualCameraBase& camera) { RemoveFrom(cameras_, camera); }

void CameraService::AddBrain(CameraBrain& brain) {
  RemoveFrom(brains_, brain);
  brains_.emplace_back(&brain);
}

void CameraService::RemoveBrain(CameraBrain& brain) { RemoveFrom(brains_, brain); }

void CameraService::Tick() {
  Prune(cameras_);
  Prune(brains_);
  const Time& time = App::Current().time();
  // Callbacks below may enable, disable or destroy cameras: work on handles taken now.
  const std::vector<Handle<CameraBrain>> brains = brains_;
  for (const auto& b : brains)
    if (CameraBrain* brain = b.Get()) brain->ChooseLiveCamera(kUp, time);
  // Copied after the brains have chosen, so a camera enabled by their callbacks is updated in this
  // same frame. Enabled cameras that are not live update too, which keeps the source of a running
  // blend moving.
  const std::vector<Handle<VirtualCameraBase>> cameras = cameras_;
  for (const auto& c : cameras)
    if (VirtualCameraBase* camera = c.Get(); camera && camera->isActiveAndEnabled())
      camera->UpdateCameraState(kUp, time.deltaTime);
  // Comes last because ApplyPose reads the states the cameras have just computed.
  for (const auto& b : brains)
    if (CameraBrain* brain = b.Get()) brain->ApplyPose(time);
}

}  // namespace engine
