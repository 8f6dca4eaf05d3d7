#pragma once
// Reading a camera's picture back, for captures such as the garage's car thumbnails.
#include "engine/graphics/CameraComponent.h"
#include "engine/render/Image.h"

namespace engine {

// Draws the scene once through `camera` alone (no overlays, no 2D layer) into a fresh render
// texture of width x height pixels and returns its pixels, rows top-down. The camera need not
// be enabled (a thumbnail camera can stay off between captures); its own target and settings
// are left as they were and the texture is released before returning. On the null renderer the
// image is transparent black. Throws RenderError on a size outside 1 to 8192 or a camera whose
// projection cannot make a picture.
render::Image CaptureCamera(CameraComponent& camera, int width, int height);

// The pixels of what the camera last drew into: its render texture, else the window.
render::Image ReadCameraTarget(CameraComponent& camera);

}  // namespace engine
