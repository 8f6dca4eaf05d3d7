#pragma once
// Makes the camera rig's components known to documents: "OrbitCamera", "VirtualCamera",
// "CameraBrain". Registering twice is harmless.
namespace engine {

void RegisterCameraComponents();

}  // namespace engine
