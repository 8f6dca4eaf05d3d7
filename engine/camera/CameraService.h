#pragma once
// The runtime's list of enabled virtual cameras and brains, and the step after late updates
// in which brains choose their live camera, cameras update and brains pose their objects.
#include <cstdint>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Handle.h"

namespace engine {

class CameraBrain;
class VirtualCameraBase;

class CameraService : public AppService {
 public:
  CameraService();
  ~CameraService() override;
  // The running App's service, created on first use.
  static CameraService& Get();
  // The running App's service if one exists (none while no App runs).
  static CameraService* Find();

  // Enabled virtual cameras in activation order, oldest first.
  std::vector<VirtualCameraBase*> Cameras() const;
  std::vector<CameraBrain*> Brains() const;
  // The enabled camera with the highest priority; ties go to the latest activation.
  VirtualCameraBase* HighestPriorityCamera() const;

  // The frame's camera step; run by the PostLateUpdate stage hook.
  void Tick();

 private:
  friend class VirtualCameraBase;
  friend class CameraBrain;
  void AddCamera(VirtualCameraBase& camera);
  void RemoveCamera(VirtualCameraBase& camera);
  void AddBrain(CameraBrain& brain);
  void RemoveBrain(CameraBrain& brain);
  std::uint64_t NextActivationSequence() { return ++lastSequence_; }

  std::vector<Handle<VirtualCameraBase>> cameras_;
  std::vector<Handle<CameraBrain>> brains_;
  std::uint64_t lastSequence_ = 0;
  int hookId_ = 0;
};

}  // namespace engine
