#include "engine/render/QuadBatch.h"

namespace engine::render {

void BuildQuadBatches(const std::vector<Quad2D>& quads, std::vector<QuadBatch>& batches) {
  batches.clear();
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const Quad2D& q = quads[static_cast<std::size_t>(i)];
    const PixelRect clip = q.clip.Empty() ? PixelRect{} : q.clip;
    // Plain quads make runs of their own: they draw without a texture lookup.
    QuadBatch* last = batches.empty() ? nullptr : &batches.back();
    if (last != nullptr && last->clip == clip && last->texture == q.texture) {
      ++last->count;
    } else {
      batches.push_back(QuadBatch{i, 1, q.texture, clip});
    }
  }
}

}  // namespace engine::render
