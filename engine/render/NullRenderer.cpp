/*
 * A renderer that draws nothing but keeps the books: it hands out ids, checks arguments, remembers
 * sizes and bounds, and holds a copy of the last frame submitted. Rendering records the frame, the
 * size each camera draws to and the quad batches, but leaves the per-camera planning for later.
 * That planning looks up mesh bounds, so it has to run before the set of meshes changes, and
 * creating or destroying a mesh triggers it first. Pixel reads are checked and then answered with
 * zeros.
 */
#include "engine/render/NullRenderer.h"

#include <string>

#include "engine/render/ResourceChecks.h"

namespace engine::render {

NullRenderer::NullRenderer(PixelSize screen) : screen_(screen) {}

MeshId NullRenderer::CreateMesh(const MeshData& mesh) {
  ValidateMesh(mesh, "new mesh");
  PlanLastFrame();  // the last frame's lookups must not find meshes made after it
  // Meshes, textures and targets draw on one counter, so a number is not shared between kinds or
  // reused after a destroy.
  const MeshId id{nextId_++};
  meshes_[id.value] = ComputeBounds(mesh);
  return id;
}

void NullRenderer::DestroyMesh(MeshId mesh) {
  PlanLastFrame();  // the last frame still had it
  meshes_.erase(mesh.value);
}

// The pointer refers to the stored entry and is good only until that mesh is destroyed.
const MeshBounds* NullRenderer::Bounds(MeshId mesh) const {
  auto it = meshes_.find(mesh.value);
  return it != meshes_.end() ? &it->second : nullptr;
}

TextureId NullRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba, TextureFilter filter) {
  CheckTextureSize(width, height, rgba, "texture");
  const TextureId id{nextId_++};
  textures_[id.value] = TextureInfo{PixelSize{width, height}, false, filter};
  return id;
}

// The pixels are checked against the region but not stored, so an update changes no state here.
void NullRenderer::UpdateTexture(TextureId texture, PixelRect region, std::span<const std::uint8_t> rgba) {
  auto it = textures_.find(texture.value);
  if (it == textures_.end()) throw RenderError("texture update: texture " + std::to_string(texture.value) + " does not exist");
  CheckRegion(region, it->second.size, "texture update");
  CheckTextureSize(region.width, region.height, rgba, "texture update");
}

void NullRenderer::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture.value);
  if (it == textures_.end()) return;
  // Such a texture goes away with its target in DestroyRenderTarget; erasing it here would leave
  // the target naming a missing texture.
  if (it->second.ownedByTarget) throw RenderError("texture " + std::to_string(texture.value) + " belongs to a render target");
  textures_.erase(it);
}

PixelSize NullRenderer::TextureSize(TextureId texture) const {
  auto it = textures_.find(texture.value);
  return it != textures_.end() ? it->second.size : PixelSize{};
}

RenderTargetId NullRenderer::CreateRenderTarget(int width, int height) {
  CheckTextureSize(width, height, {}, "render target");
  const RenderTargetId id{nextId_++};
  const TextureId texture{nextId_++};
  textures_[texture.value] = TextureInfo{PixelSize{width, height}, true};
  targets_[id.value] = TargetInfo{PixelSize{width, height}, texture};
  return id;
}

void NullRenderer::DestroyRenderTarget(RenderTargetId target) {
  auto it = targets_.find(target.value);
  if (it == targets_.end()) return;
  // The texture goes first because its id is read from the target's entry, which the next line
  // erases.
  textures_.erase(it->second.texture.value);
  targets_.erase(it);
}

TextureId NullRenderer::RenderTargetTexture(RenderTargetId target) const {
  auto it = targets_.find(target.value);
  return it != targets_.end() ? it->second.texture : TextureId{};
}

PixelSize NullRenderer::TargetSize(RenderTargetId target) const {
  if (!target) return screen_;
  auto it = targets_.find(target.value);
  return it != targets_.end() ? it->second.size : PixelSize{};
}

void NullRenderer::Render(const DrawList& list, RenderTargetId target) {
  if (target && !targets_.contains(target.value)) {
    throw RenderError("render: render target " + std::to_string(target.value) + " does not exist");
  }
  frame_.cameras = list.cameras;
  CopyMeshes(list);
  frame_.sun = list.sun;
  frame_.ambient = list.ambient;
  frame_.pointLights = list.pointLights;
  frame_.spotLights = list.spotLights;
  cameraTargets_.clear();
  for (const Camera& camera : list.cameras) {
    // A camera's own target wins if it still exists; otherwise the camera falls back to the target
    // given to this call.
    const RenderTargetId destination = camera.target && targets_.contains(camera.target.value) ? camera.target : target;
    // The size is stored now because the target may be destroyed before the frame is planned.
    cameraTargets_.push_back(TargetSize(destination));
  }
  // Starts the counts afresh; PlanLastFrame later adds to these same stats, so they are complete
  // only after it has run.
  stats_ = RenderStats{};
  stats_.instancesSubmitted = static_cast<int>(list.meshes.size());
  BuildQuadBatches(list.quads, batches_);
  stats_.quads = static_cast<int>(list.quads.size());
  stats_.quadBatches = static_cast<int>(batches_.size());
  // Must come after the frame and the camera sizes are in place. If the previous frame was never
  // planned, its planning is simply skipped.
  planned_ = false;
}

// Copies as few instances as the list's owner and edition allow. With edition 7 held from the same
// owner, 7 again copies nothing, 8 copies only the slots in `written`, and 9 copies everything,
// since `written` is applied only across a single step. Owner 0 marks a list that cannot be
// matched, so it is copied whole. An owner must therefore change the edition whenever its
// instances change.
void NullRenderer::CopyMeshes(const DrawList& list) {
  const KeptMeshes& kept = list.kept;
  const bool sameList = kept.owner != 0 && kept.owner == copiedOwner_;
  if (sameList && kept.edition == copiedEdition_) {
    // Given again unchanged.
  } else if (sameList && kept.edition == copiedEdition_ + 1) {
    // Resized first so that slots added at the end exist before they are written.
    frame_.meshes.resize(list.meshes.size());
    for (std::uint32_t slot : kept.written) frame_.meshes[slot] = list.meshes[slot];
  } else {
    frame_.meshes = list.meshes;
  }
  copiedOwner_ = kept.owner;
  copiedEdition_ = kept.edition;
}

// Runs at most once per Render, however often it is called. It is const because it only fills in
// results derived from the recorded frame.
void NullRenderer::PlanLastFrame() const {
  if (planned_) return;
  planned_ = true;
  plans_.resize(frame_.cameras.size());
  const BoundsLookup lookup = [this](MeshId id) { return Bounds(id); };
  // `cameraTargets_` runs parallel to the frame's cameras, one size for each, so the same index
  // serves both.
  for (std::size_t i = 0; i < frame_.cameras.size(); ++i)
    PlanCamera(frame_, frame_.cameras[i], cameraTargets_[i], lookup, plans_[i], stats_);
}

std::vector<std::uint8_t> NullRenderer::ReadPixels(RenderTargetId target, PixelRect rect) {
  // Tested before the region, because TargetSize answers an unknown target with an empty size and
  // the error would then blame the rectangle.
  if (target && !targets_.contains(target.value)) {
    throw RenderError("read pixels: render target " + std::to_string(target.value) + " does not exist");
  }
  CheckRegion(rect, TargetSize(target), "read pixels");
  return std::vector<std::uint8_t>(static_cast<std::size_t>(rect.width) * static_cast<std::size_t>(rect.height) * 4u, 0);
}

}  // namespace engine::render
