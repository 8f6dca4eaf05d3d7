#include "engine/render/QuadBatch.h"

namespace engine::render {

void BuildQuadBatches(const std::vector<Quad2D>& quads, std::vector<QuadBatch>& batches) {
  batches.clear();
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const Quad2D& q = quads[static_cast<std::size_t>(i)];
    const PixelRect clip = q.clip.Empty() ? PixelRect{} : q.clip;
    if (!batches.empty() && batches.back().texture == q.texture && batches.back().clip == clip) {
      ++batches.back().count;
    } else {
      batches.push_back(QuadBatch{i, 1, q.texture, clip});
    }
  }
}

}  // namespace engine::render
