#pragma once
// What the last frame drew, for tests, benchmarks and the frame overlay.

namespace engine::render {

// Counts of the last Render call, summed over its cameras.
struct RenderStats {
  int cameras = 0;
  int instancesSubmitted = 0;  // mesh instances in the list
  int instancesDrawn = 0;      // drawn by some camera (an instance seen by two cameras counts twice)
  int instancesCulled = 0;     // outside a camera's view or layers
  int instancesMissing = 0;    // naming a mesh that does not exist (skipped)
  int lights = 0;              // lamps used, summed over cameras
  int drawCalls = 0;
  int quads = 0;
  int quadBatches = 0;         // 2D draw calls
};

}  // namespace engine::render
