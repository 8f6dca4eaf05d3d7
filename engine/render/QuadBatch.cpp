#include "engine/render/QuadBatch.h"

namespace engine::render {

void BuildQuadBatches(const std::vector<Quad2D>& quads, std::vector<QuadBatch>& batches) {
  batches.clear();
  for (int i = 0; i < static_cast<int>(quads.size()); ++i) {
    const Quad2D& q = quads[static_cast<std::size_t>(i)];
    const PixelRect clip = q.clip.Empty() ? PixelRect{} : q.clip;
    // Untextured quads draw with any texture bound (the shader ignores it for them), so they
    // join the run around them: panels and their icons go in one call.
    QuadBatch* last = batches.empty() ? nullptr : &batches.back();
    if (last != nullptr && last->clip == clip && (!q.texture || !last->texture || last->texture == q.texture)) {
      ++last->count;
      if (!last->texture) last->texture = q.texture;
    } else {
      batches.push_back(QuadBatch{i, 1, q.texture, clip});
    }
  }
}

}  // namespace engine::render
