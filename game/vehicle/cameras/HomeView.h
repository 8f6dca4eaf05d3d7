#pragma once
// The camera's home view. A drive moves the camera rig to the car, and the end command hands
// the base camera back keeping its world pose, so nothing else would bring the view home: the
// home scene marks the view with an object named "HomeCameraView", and the base camera is put
// on that mark whenever the home scene has loaded.
class HomeView {
 public:
  static constexpr const char* kMarkName = "HomeCameraView";
  // The base camera to the mark's world pose (nothing without a rig, its base camera or a mark).
  static void Apply();
};
