#pragma once
// Runs of consecutive 2D quads that share a texture (or have none) and a clip rectangle: one
// draw call each. Submission order is kept, because later quads must cover
// earlier ones.
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::render {

struct QuadBatch {
  int first = 0;  // index of the first quad
  int count = 0;
  TextureId texture;  // 0 for a run of plain quads
  PixelRect clip;
};

void BuildQuadBatches(const std::vector<Quad2D>& quads, std::vector<QuadBatch>& batches);

}  // namespace engine::render
